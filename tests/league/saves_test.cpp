/*
 * Saves careers into numbered slots of an SQLite file, starts further sessions on that file and
 * compares what they load with what was saved. Values are stored as CBOR under keys: shared ones
 * for the factory tables and names, and ones ending in the slot number for each career. Saves and
 * loads act on game.league and game.defaults, so the tests copy a league before a load replaces
 * it. Damaged values and a full disk check that a failure leaves both memory and file as they
 * were.
 */
#include "league/check.h"
#include "league/moves.h"
#include "league/saves.h"
#include "platform/random.h"
#include "support/full_disk.h"
#include "support/sample_league.h"
#include "support/session.h"

#include <QCborArray>
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <set>

namespace zelvor {
namespace {

// Builds a season whose finals are over, with the champion from the East. The brackets must agree
// at each stage, eight teams, then four, then two per conference, and the two finals records
// mirror each other at 4-3. The champion must not be one of the other listed teams and must exist,
// so newFranchiseId works only if it is the user's team too.
League afterFinals(TeamId champion, TeamId userTeam = 0) {
    League league = sampleLeague({.userTeam = userTeam});
    league.playoffsStarted = PlayoffStage::EndOfYear;
    league.EastPlayoffs = {champion, 1, 2, 3, 4, 5, 8, 11};
    league.WestPlayoffs = {6, 7, 9, 10, 12, 13, 14, 17};
    league.EastRoundPlayoffs = {champion, 1, 2, 3};
    league.WestRoundPlayoffs = {6, 7, 9, 10};
    league.EastConfFinals = {champion, 1};
    league.WestConfFinals = {6, 7};
    league.NBAFinals = {champion, 6};
    league.team(champion).Finals = {.Wins = 4, .Losses = 3};
    league.team(6).Finals = {.Wins = 3, .Losses = 4};
    league.NBAChampions = champion;
    return league;
}

class Saving : public testing::Test {
protected:
    // Opens a connection of its own, so it sees what has reached the file and not what the session
    // still holds in memory.
    std::set<std::string> storedKeys() const {
        const SQLite::Database file((folder.path() / Store::fileName).string());
        std::set<std::string> keys;
        for (SQLite::Statement rows(file, "SELECT key FROM entries"); rows.executeStep();)
            keys.insert(rows.getColumn(0).getString());
        return keys;
    }

    /// The stored value with the element at `path` replaced.
    Bytes edited(const std::string& key, const std::vector<int>& path, const QCborValue& cell) {
        // The store is only read here. Callers write the result themselves, and so choose when the
        // damage takes effect.
        const Bytes bytes = game.store.read(key).value();
        const QCborValue whole = QCborValue::fromCbor(bytes.data(), std::ssize(bytes));
        const QByteArray result = replaced(whole, path, cell).toCbor();
        return {result.begin(), result.end()};
    }

    // Descends one index per call and rebuilds the lists on the way back: for the path {5, 3} it
    // replaces element 3 in a copy of row 5, then row 5 in a copy of the whole. An empty path
    // yields the cell itself, which replaces the entire value.
    static QCborValue replaced(const QCborValue& value, std::span<const int> path,
                               const QCborValue& cell) {
        if (path.empty())
            return cell;
        QCborArray list = value.toArray();
        list[path[0]] = replaced(list.at(path[0]), path.subspan(1), cell);
        return list;
    }

    // These twelve exist from the first start, whether or not a career was ever saved.
    const std::set<std::string> sharedKeys{
        "FirstRunThrough",   "NBAChampions",      "NewFranchiseLogo", "DefaultPlayers",
        "DefaultRookies",    "DefaultCoaches",    "DefaultTeam",      "DefaultRoster",
        "DefaultFreeAgents", "DefaultUnemployed", "lastnames",        "FirstNames"};
    // The folder has to be declared before the session, which is constructed from it and must be
    // destroyed first.
    TemporaryFolder folder;
    Session game{folder};
};

TEST_F(Saving, TheFirstStartStoresTheFactoryLeagueAndLaterOnesFindItAsEdited) {
    EXPECT_EQ(game.report, StartUpReport{});
    EXPECT_EQ(storedKeys(), sharedKeys);
    EXPECT_EQ(game.saves.summary(1).state, SlotState::Empty);
    EXPECT_EQ(game.saves.loadData(1), LoadResult::Empty);

    game.defaults.player(3).LastName = "Edited";
    game.defaults.NewFranchiseLogo = game.defaults.team(2).LogoImage = Bytes{1, 2};
    // No career is being played, so this stores the edited defaults and adds no key for any slot.
    ASSERT_TRUE(game.saves.saveData());
    EXPECT_EQ(storedKeys(), sharedKeys);

    const StoreOnDisk onDisk(folder);
    const Session later(onDisk, 2);
    EXPECT_EQ(later.report, StartUpReport{});
    EXPECT_TRUE(later.defaults == game.defaults);
    EXPECT_TRUE(later.names == builtInNames());
}

TEST_F(Saving, ThreeCareersComeBackEachAsItWas) {
    std::vector<League> careers;
    for (const SampleOptions options : {SampleOptions{.userTeam = 4, .gamesPerTeam = 30},
                                        {.userTeam = newFranchiseId, .gamesPerTeam = 60},
                                        {.userTeam = 29, .gamesPerTeam = 80}}) {
        League career = sampleLeague(options);
        career.userTeam().Wins = 7;
        career.userTeam().Losses = 2;
        career.userTeam().LogoImage = Bytes{9};
        ASSERT_TRUE(game.save(career, static_cast<int>(careers.size()) + 1));
        // The league is taken from the session after the save, because the loop below reads the
        // slot number from it.
        careers.push_back(game.league);
    }
    // A career before its playoffs takes twelve keys, so three make 36 beside the shared ones.
    EXPECT_EQ(storedKeys().size(), sharedKeys.size() + 3 * 12);

    const StoreOnDisk onDisk(folder);
    Session later(onDisk);
    for (const League& career : careers) {
        const int slot = career.vars.SaveSlotNumber;
        const SlotSummary card = later.saves.summary(slot);
        EXPECT_EQ(card.state, SlotState::Used);
        EXPECT_EQ(card.CityName + " " + card.ClubName, teamName(career.userTeam()));
        EXPECT_EQ(std::tuple(card.SeasonYear, card.Wins, card.Losses), std::tuple(2016, 7, 2));
        EXPECT_EQ(card.LogoImage, Bytes{9});

        // The flag and the counter belong to the program's run: a load keeps them.
        later.league.TradesPossible = true;
        later.league.FreeAgencyCounter = 3;
        // Unlike the two values above, the prospects are not carried over: the expected league
        // lacks this entry, so the load has to drop it.
        later.league.Prospects.emplace_back();
        ASSERT_EQ(later.saves.loadData(slot), LoadResult::Loaded);
        League expected = career;
        expected.TradesPossible = true;
        expected.FreeAgencyCounter = 3;
        EXPECT_TRUE(later.league == expected) << "slot " << slot;
    }
}

TEST_F(Saving, PlayersWhoLeftTheLeagueAreSavedAsTheyAreNow) {
    // Saves, then loads over the same league and expects no difference. A failed ASSERT leaves
    // only this lambda, so the steps after it still run.
    const auto expectToComeBack = [&] {
        ASSERT_TRUE(game.saves.saveData());
        const League saved = game.league;
        ASSERT_EQ(game.saves.loadData(1), LoadResult::Loaded);
        EXPECT_TRUE(game.league == saved);
    };
    ASSERT_TRUE(game.save(sampleLeague(), 1));
    movePlayer(game.league, 7, outOfLeague);
    // Adds a second person who is already out of the league when he first appears.
    addPlayer(game.league, game.league.player(7));
    expectToComeBack();
    // Saving again without any change covers the case in which the departed players are in the
    // store already.
    expectToComeBack();
    // A change to someone long gone must be saved too; a store that wrote departed players only
    // once would bring back the old age.
    ++game.league.player(7).Vitals.Age;
    expectToComeBack();

    const League older = game.league;
    // Another career takes over the slot, and then the older one returns to it. Departed players
    // stored for one must not turn up in the other.
    ASSERT_TRUE(game.save(sampleLeague({.seed = 2}), 1));
    expectToComeBack();
    game.league = older;
    expectToComeBack();
}

TEST_F(Saving, ACareerCrownsItsOwnChampion) {
    ASSERT_TRUE(game.save(afterFinals(0), 1));
    const League first = game.league;
    ASSERT_TRUE(game.save(afterFinals(newFranchiseId, newFranchiseId), 2));
    ASSERT_TRUE(game.save(sampleLeague(), 3));
    // There is one champion entry for all slots, and the third career, which has no champion,
    // leaves the second one's in place. CBOR writes numbers from 24 to 255 as the byte 0x18
    // followed by the number.
    EXPECT_EQ(game.store.read("NBAChampions"), (Bytes{0x18, newFranchiseId}));

    std::set<std::string> keys = storedKeys();
    // Nineteen names, seven of them playoff brackets, which a career before its playoffs has no
    // need to store.
    for (const std::string name :
         {"GameVariables", "players", "Coaches", "TeamInfo", "Rookies", "TeamHype", "Roster",
          "LeagueNews", "Schedule", "FreeAgents", "Unemployed", "playoffsStarted", "NBAFinals",
          "EastRoundPlayoffs", "WestRoundPlayoffs", "EastPlayoffs", "WestPlayoffs",
          "EastConfFinals", "WestConfFinals"})
        EXPECT_TRUE(keys.contains(name + "2")) << name;

    const StoreOnDisk onDisk(folder);
    Session later(onDisk);
    ASSERT_EQ(later.saves.loadData(1), LoadResult::Loaded);
    // The shared entry names team 30, yet the first career must come back with champion 0, which
    // can only come from its own finals.
    EXPECT_TRUE(later.league == first);
    ASSERT_EQ(later.saves.loadData(3), LoadResult::Loaded);
    EXPECT_EQ(later.league.NBAChampions, std::nullopt) << "this league has no team 30";
}

TEST_F(Saving, ADamagedSlotIsRefusedAndNothingChanges) {
    ASSERT_TRUE(game.save(afterFinals(0), 1));
    ASSERT_TRUE(game.save(sampleLeague({.seed = 2}), 2));
    const League playing = game.league;
    struct Damage {
        const char* key;
        std::vector<int> path;
        QCborValue cell;
    };
    // The cases go from the whole value down to single cells: wrong types, a short row, a missing
    // or non-finite number, one of 1e18, and a player id that nobody has. An empty path replaces
    // the whole entry.
    for (const auto& [key, path, cell] : std::vector<Damage>{
             {"players1", {}, "no list"},
             {"players1", {5}, QCborArray{"a", "short row"}},
             {"players1", {5, 3}, "no position"},
             {"players1", {5, 27}, QCborValue()},
             {"players1", {5, 27}, qQNaN()},
             {"players1", {5, 29}, 1e18},
             {"players1", {5, 170}, QCborArray{1}},
             {"Roster1", {0, 0}, 9999},
             {"Schedule1", {0, 2}, "no score"},
             {"GameVariables1", {0}, 30},
             {"NBAFinals1", {0}, 0.5},
         }) {
        // The sound bytes are kept and written back after each case, so that every load meets
        // exactly one damaged value.
        const Bytes sound = game.store.read(key).value(), damaged = edited(key, path, cell);
        game.store.write(key, damaged);
        EXPECT_EQ(game.saves.loadData(1), LoadResult::Damaged)
            << key << cell.toDiagnosticNotation().toStdString();
        EXPECT_TRUE(game.league == playing);
        // The load must not repair or erase the entry it refuses.
        EXPECT_TRUE(game.store.read(key) == damaged);
        game.store.write(key, sound);
    }
    // Shows that the entries were restored, so the refusals above came from the damage alone.
    EXPECT_EQ(game.saves.loadData(1), LoadResult::Loaded);

    game.store.write("GameVariables1", edited("GameVariables1", {0}, 30));
    EXPECT_EQ(game.saves.summary(1).state, SlotState::Damaged);
    // The damage in slot 1 has no effect on slot 2.
    EXPECT_EQ(game.saves.loadData(2), LoadResult::Loaded);
}

TEST_F(Saving, DamagedSharedTablesAreRebuiltAndTheCareersKept) {
    game.defaults.player(3).LastName = "Edited";
    ASSERT_TRUE(game.save(sampleLeague(), 1));

    // The byte 0x80 is an empty CBOR list: well formed, but not acceptable as a list of names.
    game.store.write("lastnames", {0x80});
    ASSERT_TRUE(game.store.flush());
    // Taken while the stored roster is still sound, and written only by the second of the sessions
    // below.
    const Bytes damagedRoster = edited("DefaultRoster", {0, 0}, 9999);
    // The store as this game leaves it, which the starts below take in turn.
    const StoreOnDisk onDisk(folder);
    {
        const Session second(onDisk);
        EXPECT_EQ(second.report, StartUpReport{.namesRebuilt = true});
        EXPECT_TRUE(second.names == game.names);
        // Names and defaults are rebuilt separately, so the edited player survives the loss of the
        // names.
        EXPECT_TRUE(second.defaults == game.defaults);
    }
    {
        Session damaging(onDisk);
        damaging.store.write("DefaultRoster", damagedRoster);
        ASSERT_TRUE(damaging.store.flush());
    }
    {
        Session third(onDisk);
        EXPECT_EQ(third.report, StartUpReport{.defaultsRebuilt = true});
        // One bad roster entry costs all the edited defaults: the tables refer to each other and
        // are replaced together. The career has its own tables and still loads.
        EXPECT_EQ(third.defaults.player(3).LastName, sampleDefaults().player(3).LastName);
        ASSERT_EQ(third.saves.loadData(1), LoadResult::Loaded);
        EXPECT_TRUE(third.league == game.league);
    }
    // The rebuilt tables were stored as well, so the next start has nothing to report.
    EXPECT_EQ(Session(onDisk).report, StartUpReport{});
}

TEST_F(Saving, AFailedSaveIsReportedAndKeepsTheLastGoodOne) {
    ASSERT_TRUE(game.save(sampleLeague(), 1));
    game.league.userTeam().Wins = 1;
    game.defaults.player(3).LastName = "Edited";
    {
        // The disk is full only within this block; the same save succeeds after it without a new
        // session.
        const FullDisk full;
        EXPECT_FALSE(game.saves.saveData());
        EXPECT_EQ(game.saves.lastFailure(), SaveFailure{.storeFailed = true});
    }
    // The file still holds the last good save, with no wins, although memory already says 1.
    EXPECT_EQ(Session(StoreOnDisk(folder)).saves.summary(1).Wins, 0);
    ASSERT_TRUE(game.saves.saveData());
    EXPECT_EQ(game.saves.lastFailure(), SaveFailure{});

    game.league.userTeam().Wins = 2;
    // A free agent who does not exist makes the league unsound. The save is refused before it can
    // replace the good one, so the slot keeps 1 win and not 2.
    game.league.FreeAgents.push_back(9999);
    EXPECT_FALSE(game.saves.saveData()) << "no load would take this league";
    EXPECT_EQ(game.saves.lastFailure(), SaveFailure{.careerUnsound = true});

    const StoreOnDisk onDisk(folder);
    Session later(onDisk);
    ASSERT_EQ(later.saves.loadData(1), LoadResult::Loaded);
    EXPECT_EQ(later.league.userTeam().Wins, 1);
    // The edit comes from the save that succeeded, made before the league became unsound.
    EXPECT_EQ(later.defaults.player(3).LastName, "Edited");
}

TEST_F(Saving, TheFactoryResetErasesEverythingOrNothing) {
    game.defaults.player(3).LastName = "Edited";
    game.defaults.NewFranchiseLogo = Bytes{1};
    ASSERT_TRUE(game.save(sampleLeague(), 2));
    const DefaultLeague before = game.defaults;
    {
        const FullDisk full;
        // The failed reset must leave the edited defaults in memory and the career in its slot,
        // both checked below.
        EXPECT_FALSE(game.saves.FactoryReset(game.random));
    }
    EXPECT_TRUE(game.defaults == before);
    ASSERT_TRUE(game.saves.saveData());
    EXPECT_EQ(Session(StoreOnDisk(folder)).saves.loadData(2), LoadResult::Loaded);

    ASSERT_TRUE(game.saves.FactoryReset(game.random));
    EXPECT_EQ(game.defaults.player(3).LastName, sampleDefaults().player(3).LastName);
    EXPECT_EQ(game.defaults.NewFranchiseLogo, std::nullopt);
    // The reset has reached the file by itself; the save comes only afterwards.
    EXPECT_TRUE(Session(StoreOnDisk(folder), 2).defaults == game.defaults);
    // The career from slot 2 was still being played at the reset. Saving now must not bring its
    // keys back.
    ASSERT_TRUE(game.saves.saveData());
    EXPECT_EQ(storedKeys(), sharedKeys);
}

} // namespace
} // namespace zelvor
