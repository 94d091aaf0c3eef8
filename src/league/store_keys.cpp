/*
 * Turns a league, the default league and the name pools into CBOR entries by key, and back. Each
 * `keys` overload lists the keys of one of them, and the visitor passed as `key` sets the
 * direction: `KeyWriter` fills `entries`, `KeyReader` fills the fields from the store.
 * `encodeKeys` and `decodeKeys` run such a list, and a failure raised as `Damaged` while reading
 * ends there as an empty result. A key added to a list is therefore both saved and demanded on
 * loading.
 */
#include "league/store_keys.h"

#include "league/columns/career_columns.h"
#include "league/columns/coach_columns.h"
#include "league/columns/player_columns.h"
#include "league/columns/team_columns.h"

namespace zelvor::stored {
namespace {

constexpr const char* firstRunKey = "FirstRunThrough";
constexpr const char* championKey = "NBAChampions";
constexpr const char* variablesKey = "GameVariables";
constexpr const char* teamsKey = "TeamInfo";

constexpr auto usualRows = [](auto& row, auto& record) { columns(row, record); };
constexpr auto draftClassRows = [](auto& row, auto& rookie) { draftClassColumns(row, rookie); };
constexpr auto defaultTeamRows = [](auto& row, auto& team) { defaultTeamColumns(row, team); };

/// With `KeyReader`, lets one list of keys serve both saving and loading. The keys of a slot end
/// in its digit.
struct KeyWriter {
    // Empty for the keys that all slots share; with "2", the name "players" becomes "players2".
    std::string digit;
    // Set only when a league is encoded. `players` follows it unchecked, and only the league's
    // list of keys calls `players`.
    PlayerRows* playerRows = nullptr;
    Store::Entries entries;

    void operator()(const char* name, const auto& field) {
        cbor::Writer out;
        write(out, field);
        entries[name + digit] = std::move(out).finish();
    }

    void table(const char* name, const auto& records, auto layout) {
        cbor::Writer out;
        out.beginList(records.size());
        for (const auto& record : records) {
            RowWriter row(out);
            layout(row, record);
            row.finish();
        }
        out.endList();
        entries[name + digit] = std::move(out).finish();
    }

    void players(const char* name, const std::vector<PlayerRecord>& records) {
        entries[name + digit] = playerRows->encode(records);
    }

    // Takes the lists by value because it changes them: the league's own empty rosters stay empty
    // while the copy gets its placeholder.
    void rosters(const char* name, std::vector<std::vector<PlayerId>> lists) {
        for (auto& roster : lists)
            if (roster.empty())
                roster = {noPlayer};
        (*this)(name, lists);
    }
};

struct KeyReader {
    const Store& store;
    std::string digit;

    // An absent key reads as no bytes, which is not a CBOR item, so it fails in the decoder just
    // as a malformed one does.
    Bytes bytesOf(const char* name) const { return store.read(name + digit).value_or(Bytes()); }

    void operator()(const char* name, auto& field) const {
        const auto value = cbor::decode(bytesOf(name));
        require(value.has_value());
        read(*value, field);
    }

    void table(const char* name, auto& records, auto layout) const {
        // Rows are appended, so `records` has to start empty, as it does in the fresh object that
        // `decodeKeys` makes. A row is added before its cells are read; if one of them fails, the
        // half-filled record goes down with the whole object.
        require(cbor::decodeEach(bytesOf(name), [&](const cbor::Value& cells) {
            RowReader row(cells);
            layout(row, records.emplace_back());
        }));
    }

    // These rows were written by `PlayerRows::encode` and not by `KeyWriter::table`, so the form
    // that `write` gives a player must stay the one that `usualRows` reads.
    void players(const char* name, std::vector<PlayerRecord>& records) const {
        table(name, records, usualRows);
    }

    /// A team without players is stored with one entry, which is no player.
    void rosters(const char* name, std::vector<std::vector<PlayerId>>& lists) const {
        (*this)(name, lists);
        // Undoes the placeholder of `KeyWriter::rosters`, so that code which walks a roster does
        // not meet `noPlayer` in it.
        for (auto& roster : lists)
            if (roster == std::vector{noPlayer})
                roster.clear();
    }
};

// Kept apart from the full list so that `decodeCard` can read a slot's two main keys without
// decoding its players, news and schedule.
void cardKeys(auto& key, Is<League> auto& league) {
    key(variablesKey, league.vars);
    key.table(teamsKey, league.TeamInfo, usualRows);
}

void keys(auto& key, Is<League> auto& league) {
    cardKeys(key, league);
    key.players("players", league.players);
    key.table("Coaches", league.Coaches, usualRows);
    key.table("Rookies", league.Rookies, draftClassRows);
    key.table("TeamHype", league.TeamHype, usualRows);
    key.table("LeagueNews", league.LeagueNews, usualRows);
    key.table("Schedule", league.Schedule, usualRows);
    key.rosters("Roster", league.Roster);
    key("FreeAgents", league.FreeAgents);
    key("Unemployed", league.Unemployed);
    key("playoffsStarted", league.playoffsStarted);
    // The playoff keys are written only during the playoffs, so demanding them at other times
    // would make a good slot look damaged. On loading, this asks the league as filled so far, and
    // so must stay below the keys above, `playoffsStarted` among them.
    if (!league.inPlayoffs())
        return;
    key("EastPlayoffs", league.EastPlayoffs);
    key("WestPlayoffs", league.WestPlayoffs);
    key("EastRoundPlayoffs", league.EastRoundPlayoffs);
    key("WestRoundPlayoffs", league.WestRoundPlayoffs);
    key("EastConfFinals", league.EastConfFinals);
    key("WestConfFinals", league.WestConfFinals);
    key("NBAFinals", league.NBAFinals);
}

void keys(auto& key, Is<DefaultLeague> auto& defaults) {
    key.table("DefaultPlayers", defaults.players, usualRows);
    key.table("DefaultRookies", defaults.Rookies, draftClassRows);
    key.table("DefaultCoaches", defaults.Coaches, usualRows);
    key.table("DefaultTeam", defaults.TeamInfo, defaultTeamRows);
    key.rosters("DefaultRoster", defaults.Roster);
    key("DefaultFreeAgents", defaults.FreeAgents);
    key("DefaultUnemployed", defaults.Unemployed);
    key("NewFranchiseLogo", defaults.NewFranchiseLogo);
}

void keys(auto& key, Is<NamePools> auto& names) {
    key("FirstNames", names.FirstNames);
    key("lastnames", names.lastnames);
}

// An overloaded name cannot be passed as an argument; this wrapper leaves the choice of `keys` to
// the call.
constexpr auto allKeys = [](auto& key, auto& whole) { keys(key, whole); };

Store::Entries encodeKeys(const auto& whole, KeyWriter key = {}) {
    keys(key, whole);
    return std::move(key.entries);
}

// `list` is called with the reader and a new `Whole`. Nothing half-read gets out: the object is
// returned complete or dropped.
template <class Whole>
std::optional<Whole> decodeKeys(const KeyReader& key, auto list) {
    try {
        Whole whole{};
        list(key, whole);
        return whole;
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

} // namespace

Bytes PlayerRows::encode(const std::vector<PlayerRecord>& players) {
    // Both vectors are indexed by player id. New ids start with an empty row and no kept copy, so
    // they are encoded below.
    rows_.resize(players.size());
    departed_.resize(players.size());
    for (std::size_t id = 0; id < players.size(); ++id) {
        const PlayerRecord& player = players[id];
        // An empty optional equals no player, so anyone without a kept copy is encoded on every
        // save. A departed player is skipped once his copy matches.
        if (departed_[id] == player)
            continue;
        cbor::Writer out(rows_[id].size());
        write(out, player);
        rows_[id] = std::move(out).finish();
        // A `TeamId` below `noTeam` marks a player who has left. Only his record is worth a copy;
        // for the others the old copy is cleared, so a stale row cannot be taken for a current
        // one.
        departed_[id] = player.TeamId < noTeam ? std::optional(player) : std::nullopt;
    }
    return cbor::listOf(rows_);
}

Store::Entries encode(const League& league, PlayerRows& playerRows) {
    return encodeKeys(league, {std::to_string(league.vars.SaveSlotNumber), &playerRows});
}

Store::Entries encode(const DefaultLeague& defaults) {
    return encodeKeys(defaults);
}

Store::Entries encode(const NamePools& names) {
    return encodeKeys(names);
}

// The writer has no digit here, so these marks belong to the whole store and not to a slot.
Store::Entries encodeMarks(std::optional<TeamId> NBAChampions) {
    KeyWriter key;
    key(firstRunKey, true);
    key(championKey, NBAChampions);
    return std::move(key.entries);
}

bool hasSlot(const Store& store, int slot) {
    // A slot that has lost one key is damaged, not empty.
    const std::string digit = std::to_string(slot);
    return store.read(variablesKey + digit) || store.read(teamsKey + digit);
}

bool FirstRunThrough(const Store& store) {
    // Only the presence of the key counts; its value is not looked at.
    return store.read(firstRunKey).has_value();
}

std::optional<League> decodeCareer(const Store& store, int slot) {
    return decodeKeys<League>({store, std::to_string(slot)}, allKeys);
}

std::optional<League> decodeCard(const Store& store, int slot) {
    // The rest of the returned league keeps its default values, so it must not be used as a
    // career.
    return decodeKeys<League>({store, std::to_string(slot)},
                              [](auto& key, League& league) { cardKeys(key, league); });
}

std::optional<DefaultLeague> decodeDefaults(const Store& store) {
    return decodeKeys<DefaultLeague>({store}, allKeys);
}

std::optional<NamePools> decodeNames(const Store& store) {
    return decodeKeys<NamePools>({store}, allKeys);
}

std::optional<TeamId> decodeChampion(const Store& store) {
    return decodeKeys<TeamId>({store}, [](auto& key, TeamId& team) { key(championKey, team); });
}

} // namespace zelvor::stored
