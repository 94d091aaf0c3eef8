// Damages one stored value of a career at a time: it loads as a sound league, or nothing changes.
#include "fuzz/fuzzing.h"
#include "league/check.h"
#include "league/saves.h"
#include "league/store_keys.h"
#include "support/sample_league.h"
#include "support/temporary_folder.h"

namespace zelvor {
namespace {

using namespace std::string_view_literals;

constexpr int slot = 1;

constexpr std::array cborTokens{
    "\x00"sv,                                 // 0
    "\x20"sv,                                 // -1
    "\x18\x1E"sv,                             // 30
    "\x1A\x7F\xFF\xFF\xFF"sv,                 // the largest int
    "\x3B\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"sv, // -2^64
    "\xF9\x7E\x00"sv,                         // NaN
    "\xF9\x7C\x00"sv,                         // infinity
    "\xF9\x38\x00"sv,                         // 0.5
    "\xF5"sv,                                 // true
    "\xF7"sv,                                 // unset
    "\x60"sv,                                 // an empty text
    "\x80"sv,                                 // an empty list
    "\x9F"sv,                                 // a list without a length
    "\xFF"sv,                                 // its end
    "\x5B\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF"sv, // bytes of an absurd length
    "\x9B\x00\x00\x00\xFF\xFF\xFF\xFF\xFF"sv, // a list of an absurd length
    "\x81\x81\x81\x81\x81\x81\x81\x81\x81\x81\x81\x81\x81\x81\x81\x81\x81"sv, // too deep
};

/// Something under every key, and little of each, since every input decodes all of it.
League smallCareer() {
    League league = sampleLeague();
    league.vars.SaveSlotNumber = slot;
    league.players.resize(2);
    league.player(0).Career.resize(2);
    league.Rookies.resize(1);
    league.Coaches.resize(1);
    league.Schedule.resize(2);
    league.LeagueNews = {{"a", "b"}, {"c", "", 1, 2}};
    league.TeamHype = {{"a", "b", 1.5}};
    league.FreeAgents = league.Unemployed = {};
    for (TeamRecord& team : league.TeamInfo) {
        league.roster(team.TeamId).clear();
        team.HeadCoachId = team.AssistantCoachId = noCoach;
    }
    league.roster(0) = {0, 1};
    league.team(0).HeadCoachId = 0;

    league.playoffsStarted = PlayoffStage::NBAFinals;
    league.EastPlayoffs = {0, 1, 2, 3, 4, 5, 8, 11};
    league.WestPlayoffs = {6, 7, 9, 10, 12, 13, 14, 17};
    league.EastRoundPlayoffs = {0, 1, 2, 3};
    league.WestRoundPlayoffs = {6, 7, 9, 10};
    league.EastConfFinals = {0, 1};
    league.WestConfFinals = {6, 7};
    league.NBAFinals = {0, 6};
    return league;
}

class SlotLoader {
public:
    SlotLoader() {
        stored::PlayerRows playerRows;
        for (const auto& [key, value] : stored::encode(league_, playerRows)) {
            store_.write(key, value);
            entries_.push_back({key, {value.begin(), value.end()}});
        }
        fuzz::require(saves_.loadData(slot) == LoadResult::Loaded, "the sound slot is refused");
    }

    bool accepts(Random& random) {
        const auto& [key, sound] = random.pick(entries_);
        const std::string input = fuzz::mutated(sound, cborTokens, 2, random);
        store_.write(key, {input.begin(), input.end()});
        // A slot's card reads nothing but these two.
        if (key.starts_with("GameVariables") || key.starts_with("TeamInfo"))
            fuzz::require(saves_.summary(slot).state != SlotState::Empty, "the card shows empty");
        const LoadResult result = saves_.loadData(slot);
        store_.write(key, {sound.begin(), sound.end()});

        if (result == LoadResult::Loaded) {
            fuzz::require(checkLeague(league_).empty(), "an unsound league was loaded");
            before_ = league_;
            return true;
        }
        fuzz::require(result == LoadResult::Damaged, "a damaged slot counts as empty");
        fuzz::require(league_ == before_, "a refused slot changed the career");
        return false;
    }

private:
    TemporaryFolder folder_;
    Store store_{folder_.path()};
    League league_ = smallCareer(), before_ = league_;
    DefaultLeague defaults_;
    NamePools names_;
    Saves saves_{store_, league_, defaults_, names_};
    std::vector<std::pair<std::string, std::string>> entries_;
};

} // namespace
} // namespace zelvor

int main(int argc, char** argv) {
    return zelvor::fuzz::run<zelvor::SlotLoader>(argc, argv);
}
