/*
 * Sends each purchase through one payment helper and hands over the goods only once that has
 * succeeded. Facilities share their code through a table of level fields and prices.
 */
#include "season/purchases.h"

namespace zelvor {
namespace {

constexpr int seatsPerArenaLevel = 20'000;

struct FacilityTerms {
    // A pointer to member, so one table entry serves both to read the level and to raise it.
    int GameVariables::*level;
    double feePerLevel; ///< Millions, for each level that it already has.
};

// Entries must keep the order of `Facility`, which indexes them.
constexpr EnumArray<Facility, FacilityTerms> terms{{{
    {&GameVariables::ArenaLevel, 4},
    {&GameVariables::MedicalLevel, 1.5},
    {&GameVariables::TrainingLevel, 3},
}}};

bool pay(League& league, double fee) {
    // A fee equal to the funds is accepted and leaves 0.
    if (league.vars.TeamFunds < fee)
        return false;
    league.vars.TeamFunds -= fee;
    return true;
}

} // namespace

int facilityLevel(const League& league, Facility facility) {
    return league.vars.*terms[facility].level;
}

std::optional<double> upgradeFee(const League& league, Facility facility) {
    const int level = facilityLevel(league, facility);
    if (level >= topFacilityLevel)
        return std::nullopt;
    // An arena at level 3 costs 3 * 4 = 12 million to raise; the last paid step is from level 9.
    return level * terms[facility].feePerLevel;
}

UpgradeResult upgradeFacility(League& league, Facility facility) {
    const std::optional<double> fee = upgradeFee(league, facility);
    if (!fee)
        return UpgradeResult::AtTopLevel;
    if (!pay(league, *fee))
        return UpgradeResult::NoFunds;
    ++(league.vars.*terms[facility].level);
    if (facility == Facility::Arena)
        league.userTeam().ArenaCapacity += seatsPerArenaLevel;
    return UpgradeResult::Upgraded;
}

bool printJerseys(League& league, PlayerId id) {
    if (!pay(league, jerseyBatchFee))
        return false;
    league.player(id).MerchStock += jerseysPerBatch;
    return true;
}

} // namespace zelvor
