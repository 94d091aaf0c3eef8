// Which key of the store holds which part of the game. Decoding checks form, not sense.
#pragma once

#include "data/names.h"
#include "league/league.h"
#include "platform/store.h"

#include <optional>

namespace zelvor::stored {

/// Encodes the table of players, save after save. In a long career most of it is people who have
/// left the league, and the row of such a one is encoded again only when he has changed.
class PlayerRows {
public:
    Bytes encode(const std::vector<PlayerRecord>& players);

private:
    std::vector<Bytes> rows_;
    std::vector<std::optional<PlayerRecord>> departed_; ///< What each such row was made from.
};

/// The keys of the slot that `SaveSlotNumber` names. `playerRows` only saves time: any will do.
Store::Entries encode(const League& league, PlayerRows& playerRows);
Store::Entries encode(const DefaultLeague& defaults);
Store::Entries encode(const NamePools& names);
/// The two shared keys that are single values: the mark of the first run and the last champion.
Store::Entries encodeMarks(std::optional<TeamId> NBAChampions);

bool hasSlot(const Store& store, int slot);
bool FirstRunThrough(const Store& store);

// Each gives nothing if one of its keys is absent or malformed.
std::optional<League> decodeCareer(const Store& store, int slot);
/// Only `vars` and `TeamInfo`.
std::optional<League> decodeCard(const Store& store, int slot);
std::optional<DefaultLeague> decodeDefaults(const Store& store);
std::optional<NamePools> decodeNames(const Store& store);
std::optional<TeamId> decodeChampion(const Store& store);

} // namespace zelvor::stored
