/*
 * Moves the default league, the name pools and the careers between memory and the store. A save
 * checks each part, hands its entries to the store and flushes once at the end; a load decodes
 * into a temporary and replaces the live league only when that is sound. `stored_` mirrors what
 * the store was last given, which lets unchanged parts be skipped. `startUp` has to run before the
 * first save, because it fills that mirror, including the champion that each save writes again.
 */
#include "league/saves.h"

#include "league/check.h"
#include "league/factory.h"
#include "league/store_keys.h"

namespace zelvor {
namespace {

bool isSlot(int number) {
    return number >= 1 && number <= saveSlotCount;
}

bool isSound(const NamePools& names) {
    return !names.FirstNames.empty() && !names.lastnames.empty();
}

bool isSound(const auto& league) {
    return checkLeague(league).empty();
}

void hold(Store& store, Store::Entries&& entries) {
    for (auto& [key, value] : entries)
        store.write(key, std::move(value));
}

/// Hands `current` to the store unless it has it already. False if a load would refuse it.
template <class Part>
bool holdIfChanged(Store& store, const Part& current, std::optional<Part>& stored) {
    // Whatever `stored` holds passed the check when it was read or written, so an equal part needs
    // neither a check nor encoding.
    if (stored == current)
        return true;
    if (!isSound(current))
        return false;
    hold(store, stored::encode(current));
    // Set before the flush, so a retry after a failed one relies on the store still having these
    // entries.
    stored = current;
    return true;
}

// Turns a damaged part into a missing one, so `startUp` has a single case to rebuild.
template <class Part>
std::optional<Part> ifSound(std::optional<Part> part) {
    return part && isSound(*part) ? std::move(part) : std::nullopt;
}

/// All careers share the stored champion, so a career's own finals come first.
std::optional<TeamId> championOf(const League& league, std::optional<TeamId> shared) {
    for (const TeamRecord& team : league.TeamInfo)
        if (team.Finals.Wins >= winsToTakeSeries)
            return team.TeamId;
    // The shared champion may come from another career, so an id without a team in this one is
    // dropped.
    return shared && league.hasTeam(*shared) ? shared : std::nullopt;
}

} // namespace

struct Saves::Written {
    std::optional<DefaultLeague> defaults;
    std::optional<NamePools> names;
    std::optional<TeamId> champion;
    stored::PlayerRows playerRows;
};

Saves::Saves(Store& store, League& league, DefaultLeague& defaults, NamePools& names)
    : store_(store), league_(league), defaults_(defaults), names_(names),
      stored_(std::make_unique<Written>()) {}

Saves::~Saves() = default;

StartUpReport Saves::startUp(Random& random) {
    const bool ranBefore = stored::FirstRunThrough(store_);
    *stored_ = {.defaults = ifSound(stored::decodeDefaults(store_)),
                .names = ifSound(stored::decodeNames(store_)),
                .champion = stored::decodeChampion(store_)};
    names_ = stored_->names ? *stored_->names : builtInNames();
    // Needs `names_` to be filled already, since the factory league is built with them.
    defaults_ = stored_->defaults ? *stored_->defaults : LoadFactoryData(names_, random);

    // Worked out before `holdShared`, which fills the missing parts of `stored_` and would hide
    // that they were rebuilt.
    StartUpReport report{.opening = store_.opening(),
                         .defaultsRebuilt = ranBefore && !stored_->defaults,
                         .namesRebuilt = ranBefore && !stored_->names};
    if (!ranBefore || !stored_->defaults || !stored_->names) {
        // Unsound parts skip the flush, but their flags in `failure_` still make the report say
        // that saving failed.
        failure_.storeFailed = holdShared() && !store_.flush();
        report.saveFailed = failure_ != SaveFailure{};
    }
    return report;
}

bool Saves::saveData() {
    // A career without a champion leaves the shared one as it was.
    if (league_.NBAChampions)
        stored_->champion = league_.NBAChampions;
    // Cleared first because `holdCareer` returns early without a slot and would leave an old
    // `careerUnsound` standing.
    failure_ = {};
    holdShared();
    holdCareer();
    // Flushes even when a part was refused, so that the sound ones are still stored.
    failure_.storeFailed = !store_.flush();
    return failure_ == SaveFailure{};
}

bool Saves::holdShared() {
    hold(store_, stored::encodeMarks(stored_->champion));
    failure_.namesUnsound = !holdIfChanged(store_, names_, stored_->names);
    failure_.defaultsUnsound = !holdIfChanged(store_, defaults_, stored_->defaults);
    return !failure_.namesUnsound && !failure_.defaultsUnsound;
}

bool Saves::holdCareer() {
    // A league outside the slots has nothing to store, which is no failure.
    if (!isSlot(league_.vars.SaveSlotNumber))
        return true;
    failure_.careerUnsound = !isSound(league_);
    if (failure_.careerUnsound)
        return false;
    hold(store_, stored::encode(league_, stored_->playerRows));
    return true;
}

LoadResult Saves::loadData(int slot) {
    if (!isSlot(slot) || !stored::hasSlot(store_, slot))
        return LoadResult::Empty;
    std::optional<League> career = stored::decodeCareer(store_, slot);
    if (!career)
        return LoadResult::Damaged;
    career->vars.SaveSlotNumber = slot;
    // Set before the check below, so that the league is checked as it will be used.
    career->NBAChampions = championOf(*career, stored_->champion);
    if (!isSound(*career))
        return LoadResult::Damaged;
    // These belong to the program's run, not to the career.
    career->TradesPossible = league_.TradesPossible;
    career->FreeAgencyCounter = league_.FreeAgencyCounter;
    // The only change to the live league comes after the last possible failure.
    league_ = std::move(*career);
    return LoadResult::Loaded;
}

SlotSummary Saves::summary(int slot) const {
    if (!isSlot(slot) || !stored::hasSlot(store_, slot))
        return {};
    const std::optional<League> card = stored::decodeCard(store_, slot);
    // `userTeam` is used below, so the user's team must exist in the card.
    if (!card || !card->hasTeam(card->vars.UserTeamId))
        return {.state = SlotState::Damaged};
    const TeamRecord& team = card->userTeam();
    return {.state = SlotState::Used,
            .CityName = team.CityName,
            .ClubName = team.ClubName,
            .SeasonYear = card->vars.SeasonYear,
            .Wins = team.Wins,
            .Losses = team.Losses,
            .LogoImage = team.LogoImage};
}

bool Saves::FactoryReset(Random& random) {
    NamePools names = builtInNames();
    DefaultLeague defaults = LoadFactoryData(names, random);
    // The shared champion outlives the reset.
    Store::Entries entries = stored::encodeMarks(stored_->champion);
    entries.merge(stored::encode(names));
    entries.merge(stored::encode(defaults));
    if (!store_.replaceAll(entries))
        return false;
    // Memory follows only once the store has accepted everything; the live object is assigned
    // first, then copied into the mirror.
    stored_->names = names_ = std::move(names);
    stored_->defaults = defaults_ = std::move(defaults);
    league_ = {};
    return true;
}

} // namespace zelvor
