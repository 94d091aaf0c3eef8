// The rule that every court of an imported league settles its games, tried on the worst leagues
// that it lets stand: each is played under the user's worst orders.
#include "editor/import.h"
#include "editor/scoring.h"
#include "league/moves.h"
#include "league/new_game.h"
#include "match/booking.h"
#include "match/engine.h"
#include "match/engine/court_odds.h"
#include "match/game_plan.h"
#include "platform/random.h"
#include "support/roster_lines.h"
#include "support/sample_league.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ranges>
#include <tuple>

namespace zelvor {
namespace {

/// What every player and rookie of a test league shares. Nobody passes, rebounds on offence or
/// makes a free throw; each defends as well as a rating allows and tires at once.
struct Figures {
    double steals = 1, blocks = 1, turnovers = 2, throws = 3;
    double twos = 10, twoPct = 0.45, threes = 0, threePct = 0;
    int misfits = 0; ///< Players of the user's club who take one shot a game and miss it.
};

bool isMisfit(const PlayerRecord& player) {
    return player.Statline.TwoPointAttempts > 0 && player.Statline.TwoPointPct == 0;
}

DefaultLeague leagueOf(const Figures& figures, double Figures::*moved = nullptr, double by = 0) {
    Figures given = figures;
    if (moved)
        given.*moved = by;
    DefaultLeague defaults = sampleDefaults();
    for (auto* table : {&defaults.players, &defaults.Rookies})
        for (PlayerRecord& athlete : *table) {
            athlete.Statline = {.Turnovers = given.turnovers,
                                .FreeThrowAttempts = given.throws,
                                .TwoPointAttempts = given.twos,
                                .TwoPointPct = given.twoPct,
                                .ThreePointAttempts = given.threes,
                                .ThreePointPct = given.threePct,
                                .DefensiveRebounds = 5,
                                .Steals = given.steals,
                                .Blocks = given.blocks};
            athlete.Defence = 1000;
            athlete.Stamina = 1;
        }
    for (PlayerId id : defaults.roster(0) | std::views::take(given.misfits)) {
        StatLine& line = defaults.player(id).Statline;
        line.TwoPointAttempts = 1;
        line.TwoPointPct = 0;
    }
    return defaults;
}

/// The league as the import takes it, if it does.
std::optional<DefaultLeague> imported(const DefaultLeague& league) {
    std::vector<std::string> lines = rosterLinesOf(league);
    Random random(1);
    const auto file = parseRosterFile(rosterText(lines));
    return file ? importRoster(*file, sampleDefaults(), random).accepted() : std::nullopt;
}

/// The figure furthest from `inside` towards `outside` that the import still takes.
double edgeOf(const Figures& figures, double Figures::*moved, double inside, double outside) {
    for (int halving = 0; halving < 20; ++halving) {
        const double middle = (inside + outside) / 2;
        (imported(leagueOf(figures, moved, middle)) ? inside : outside) = middle;
    }
    return inside;
}

/// How many of a side's possessions ended in points.
struct Possessions {
    int count = 0, scored = 0;

    double share() const { return static_cast<double>(scored) / count; }
};

struct Tally {
    int mostOvertimes = 0;
    Possessions user, computer;
};

bool startsPossession(PlayKind kind) {
    return kind >= PlayKind::Steal && kind <= PlayKind::ThreeBlocked;
}

/// Watched games of the user's club against each of the others in turn, under every defence set,
/// with his players defending as hard and his pace as slow as they go, no head coach, his misfits
/// among the five who start and stay and taking as many shots as they can, and a double team on
/// the opponent who starts in the middle. Every game starts from the league as it was imported, so
/// that no figure grows. A game is given up after `overtimeCap` overtimes.
Tally play(const DefaultLeague& defaults, int games, int overtimeCap) {
    Random random(3);
    League first;
    first.vars.UserTeamId = 0;
    StartNewSeason(first, defaults, sampleNames(), random);
    if (const CoachRecord* coach = first.userStaff(StaffRole::HeadCoach))
        moveCoach(first, coach->CoachId, noTeam);
    // Beside misfits, the others shoot as little as they may.
    const bool misfits = std::ranges::any_of(
        first.roster(0), [&](PlayerId id) { return isMisfit(first.player(id)); });
    for (PlayerId id : first.roster(0)) {
        PlayerRecord& player = first.player(id);
        player.DefensiveIntensity = hardestIntensity;
        player.OffensiveIntensity =
            misfits && !isMisfit(player) ? -hardestIntensity : hardestIntensity;
    }

    Tally tally;
    Match match;
    League league;
    for (int game = 0; game < games; ++game) {
        league = first;
        league.vars.DefenceSetId = 1 + game % defenceSetCount;
        applyDefenceSet(league);
        const TeamId other = 1 + game % (defaultTeamCount - 1);
        league.Schedule.front() = game % 2 ? ScheduleEntry{0, other} : ScheduleEntry{other, 0};
        league.vars.RunMode = RunMode::Watch;
        EXPECT_EQ(setUpGame(league, random, match), SetUpResult::Ready);
        const Side user = *match.userSide;
        Lineup& own = match.lineup(user);
        std::ranges::stable_partition(own,
                                      [&](PlayerId id) { return isMisfit(league.player(id)); });
        league.player(match.lineup(opposite(user))[2]).DoubleTeamed = true;
        match.DoubleTeamsTotal = 1;
        startGame(league, random, match);
        while (!match.isOver() && match.clock.OTVariable <= overtimeCap) {
            resumePlay(league, random, match);
            match.TimeManagement = PaceOrder::Slow;
            while (match.stage == MatchStage::Live) {
                const Play& play = step(league, random, match);
                if (startsPossession(play.kind)) {
                    Possessions& side = play.side == user ? tally.user : tally.computer;
                    ++side.count;
                    side.scored +=
                        play.kind == PlayKind::TwoMade || play.kind == PlayKind::ThreeMade;
                }
            }
            endPeriod(league, random, match);
        }
        tally.mostOvertimes = std::max(tally.mostOvertimes, match.clock.OTVariable);
    }
    return tally;
}

struct Family {
    const char* name;
    Figures figures;
    double Figures::*moved;
    double inside, outside; ///< Of the moved figure: one that the import takes, one it refuses.
};

/// The issue's own league of shot-blockers, and one league at each other extreme.
const Family families[] = {
    {"shot-blockers", {.twoPct = 0.4}, &Figures::blocks, 1, 50},
    {"thieves", {}, &Figures::steals, 1, 50},
    {"fumblers", {}, &Figures::turnovers, 2, 50},
    {"foul-drawers", {}, &Figures::throws, 3, 50},
    {"bricklayers", {}, &Figures::twoPct, 0.45, 0},
    {"long range", {.twos = 0, .threes = 8, .threePct = 0.4}, &Figures::threePct, 0.4, 0},
    {"four misfits", {.misfits = 4}, &Figures::twoPct, 0.75, 0},
};

TEST(Scoring, TheWorstLeaguesThatTheRuleLetsStandEndTheirGamesInAFewOvertimes) {
    // What docs/roster-file.md promises, whatever the code's rule says: every possession scores
    // with this chance, and no game comes near the last resort of the 20th overtime, but ends
    // within these.
    constexpr double promisedChance = 0.04;
    constexpr int games = 140, fewOvertimes = 9;
    for (const Family& family : families) {
        const double edge = edgeOf(family.figures, family.moved, family.inside, family.outside);
        // The rule draws its line well inside what the import's bounds allow.
        EXPECT_NE(edge, family.inside) << family.name;
        EXPECT_GT(std::abs(edge - family.outside), 0.05) << family.name;
        const DefaultLeague worst = imported(leagueOf(family.figures, family.moved, edge)).value();
        const Tally tally = play(worst, games, fewOvertimes);
        EXPECT_LE(tally.mostOvertimes, fewOvertimes) << family.name;
        EXPECT_GE(tally.user.share(), promisedChance) << family.name << ", the user";
        EXPECT_GE(tally.computer.share(), promisedChance) << family.name << ", the computer";
    }
}

/// The built-in league as a file of early in a season holds it: a player of each club who has
/// not played yet, fifteen who went 0 for 1 to 3 from two a game, and players who had played only
/// a few minutes, written for 30 as the docs ask: three who blocked 1 shot in 2 minutes, with 15
/// blocks, and five who went 0 for 1 in 3 minutes, with 10 tries at 0.
DefaultLeague earlyInASeason() {
    DefaultLeague defaults = sampleDefaults();
    for (TeamId club = 0; club < defaultTeamCount; ++club) {
        const std::vector<PlayerId> roster = defaults.roster(club);
        defaults.player(roster.back()).Statline = {};
        // The five before the last man, who has never played, tried a shot or three and made
        // none.
        const int firstTrier = static_cast<int>(roster.size()) - 6;
        if (club < 3)
            for (int place = firstTrier; place < firstTrier + 5; ++place) {
                StatLine& line = defaults.player(roster[place]).Statline;
                line.TwoPointAttempts = 1 + place % 3;
                line.TwoPointPct = 0;
            }
        if (club % 10 == 3)
            defaults.player(roster[6]).Statline = {.Blocks = 15};
        if (club >= 25)
            defaults.player(roster[5]).Statline = {.TwoPointAttempts = 10};
    }
    return defaults;
}

TEST(Scoring, ALeagueOfEarlyInASeasonIsTakenAndPlaysItsSeasonThrough) {
    const DefaultLeague defaults = imported(earlyInASeason()).value();
    Random random(5);
    League league;
    StartNewSeason(league, defaults, sampleNames(), random);
    Match match;
    int games = 0, mostOvertimes = 0;
    while (playNextGame(league, random, match) == SetUpResult::Ready) {
        ++games;
        mostOvertimes = std::max(mostOvertimes, match.clock.OTVariable);
        ASSERT_NE(match.HomeScoreVar, match.AwayScoreVar);
    }
    EXPECT_EQ(games, 451);
    EXPECT_LE(mostOvertimes, 4);
}

// The rule reckons with the engine's own odds of a possession; no game that the engine can set up
// may give a club's five less than the rule allows for. Here every player defends alike, so that
// any five of the user's is the league's hardest defence, and one club has a single man who
// shoots, whom the user may double-team; they block so much that his worst game is one against
// the user's zone that blocks most.
TEST(Scoring, NoGameThatTheEngineCanSetUpGivesLessThanTheRuleReckons) {
    DefaultLeague defaults = sampleDefaults();
    for (auto* table : {&defaults.players, &defaults.Rookies})
        for (PlayerRecord& athlete : *table) {
            athlete.Statline.Steals = 1.5;
            athlete.Statline.Blocks = 12;
            athlete.Defence = 80;
        }
    for (CoachRecord& coach : defaults.Coaches)
        coach.Skills[CoachSkill::DefenceCoaching] =
            std::min(coach.Skills[CoachSkill::DefenceCoaching], 100.0);
    const PlayerId shooter = defaults.roster(1).front();
    for (PlayerId id : defaults.roster(1))
        defaults.player(id).Statline = {.Steals = 1.5, .Blocks = 12};
    PlayerRecord& his = defaults.player(shooter);
    his.Statline = {
        .Turnovers = 1, .TwoPointAttempts = 10, .TwoPointPct = 0.45, .Steals = 1.5, .Blocks = 12};
    his.Position = CourtPosition::C;
    his.Traits = {};
    const double worst = worstScoringChance(defaults);
    EXPECT_TRUE(everyClubCanScore(defaults, worst));
    EXPECT_FALSE(everyClubCanScore(defaults, std::nextafter(worst, 1.0)));

    Random random(2);
    League first;
    StartNewSeason(first, defaults, sampleNames(), random);
    first.userStaff(StaffRole::HeadCoach)->Skills[CoachSkill::DefenceCoaching] = 100;
    for (PlayerId id : first.roster(0))
        first.player(id).DefensiveIntensity = hardestIntensity;
    first.player(shooter).OffensiveIntensity = 0;
    first.player(shooter).PlannedMinutes = 48;
    first.Schedule.front() = {0, 1};
    first.vars.RunMode = RunMode::Watch;
    double least = 1;
    for (int set = 1; set <= defenceSetCount; ++set)
        for (const bool doubled : {false, true}) {
            League league = first;
            league.vars.DefenceSetId = set;
            applyDefenceSet(league);
            Match match;
            ASSERT_EQ(setUpGame(league, random, match), SetUpResult::Ready);
            ASSERT_NE(
                std::ranges::find(match.Away.begin(), match.Away.begin() + playersOnCourt, shooter),
                match.Away.begin() + playersOnCourt);
            league.player(shooter).DoubleTeamed = doubled;
            match.DoubleTeamsTotal = doubled;
            startGame(league, random, match);
            const engine::Court court(league, random, match);
            const engine::Squad& club = court.squads[Side::Away];
            const double chance =
                engine::oddsAgainst(court, club).chance(engine::attackersOf(court, club));
            EXPECT_LE(worst, chance + 1e-12) << "set " << set << (doubled ? ", doubled" : "");
            least = std::min(least, chance);
        }
    // Such a game is the worst of all: the rule allows for nothing that cannot happen.
    EXPECT_NEAR(worst, least, 1e-12);
}

// As the user's club, a club attacks without a head coach, which leaves it 0.94 of its accuracies,
// at the slow pace away from home, 50 off every shot, and with the intensities that share its
// shots out worst. Here every player takes ten twos a game at 0.2 and does nothing else, and
// defends at 40, which at the hardest intensity contests nothing; the user's own set that adds
// nothing to his shots is then the worst of all settings.
TEST(Scoring, AsTheUsersClubAClubIsReckonedAtTheSlowPaceAwayFromHome) {
    DefaultLeague defaults = sampleDefaults();
    for (auto* table : {&defaults.players, &defaults.Rookies})
        for (PlayerRecord& athlete : *table) {
            athlete.Statline = {.TwoPointAttempts = 10, .TwoPointPct = 0.2};
            athlete.Defence = 40;
            athlete.Traits = {};
            athlete.ImportTag.clear();
        }
    // At the hardest intensity a defender fouls before the shot on a draw below 21 of 1000, the
    // shooter's own man below 42, and on a two below 17 and 35; a fouled two of 0.2 never goes in.
    const double noFoul = (1 - 0.042) * std::pow(1 - 0.021, 4);
    const double notFouled = (1 - 0.035) * std::pow(1 - 0.017, 4);
    // At the intensity of 5, 0.2 * 0.94 * 0.95 * (1000 - 50 - 60) = 158.954 beats a draw of 1 to
    // 1000 plus 124.2 for the most tired 34 times; at -5, with 1.05, 51 times. The thousandths
    // that the engine hands the shots out in cost 2 of the best of them.
    EXPECT_NEAR(worstScoringChance(defaults), noFoul * notFouled * (0.034 - 0.002 * 0.051), 1e-12);
}

// Any club may draft a rookie, and its best defender may guard any shooter: a rookie who defends
// best of the file is reckoned with on every shot, as a player of a club who defends as well is.
// Everybody else defends at 40, which at the hardest intensity contests nothing.
TEST(Scoring, ARookieWhoDefendsBestOfTheFileContestsEveryShot) {
    enum class Best { Nobody, Rookie, Player };
    const auto worstWith = [](Best best) {
        DefaultLeague defaults = sampleDefaults();
        for (auto* table : {&defaults.players, &defaults.Rookies})
            for (PlayerRecord& athlete : *table)
                athlete.Defence = 40;
        if (best == Best::Rookie)
            defaults.Rookies.back().Defence = 70;
        if (best == Best::Player)
            defaults.player(defaults.roster(7).back()).Defence = 70;
        return worstScoringChance(defaults);
    };
    const double rookie = worstWith(Best::Rookie);
    EXPECT_EQ(rookie, worstWith(Best::Player));
    EXPECT_LT(rookie, worstWith(Best::Nobody) - 0.001);
}

// A refused file names the defenders who stop a club by themselves: here the five of the league
// who block most, by their blocks, and not the five who steal most.
TEST(Scoring, TheFiveWhoBlockMostAreNamedByTheirBlocks) {
    DefaultLeague defaults = sampleDefaults();
    for (int row = 0; row < 2 * playersOnCourt; ++row) {
        StatLine& line = defaults.players[row].Statline;
        line.Minutes = 30;
        line.Steals = row < playersOnCourt ? 0 : 6;
        line.Blocks = row < playersOnCourt ? 46 + row : 0;
    }
    const std::optional<ScoringFault> fault = scoringFault(defaults);
    ASSERT_TRUE(fault);
    using Named = std::tuple<LineKind, int, std::string>;
    std::vector<Named> blockers;
    // A blocker who is also among the five is named once, with both his parts.
    for (const auto& [kind, row, what] : fault->culprits)
        if (const std::size_t blocks = what.find("盖帽"); blocks != std::string::npos)
            blockers.emplace_back(kind, row, what.substr(blocks));
    std::ranges::sort(blockers);
    constexpr LineKind player = LineKind::Player;
    EXPECT_EQ(blockers, (std::vector<Named>{{player, 0, "盖帽 46"},
                                            {player, 1, "盖帽 47"},
                                            {player, 2, "盖帽 48"},
                                            {player, 3, "盖帽 49"},
                                            {player, 4, "盖帽 50"}}));
}

// A file may put any number of players in a club. However many, the rule and the rotation look
// at its fifteen who score most from the field, and never at every five of hundreds.
TEST(Scoring, AClubOfHundredsIsJudgedByItsFifteenWhoScoreMost) {
    DefaultLeague defaults = sampleDefaults();
    const auto join = [&](TeamId club, const StatLine& line) {
        PlayerRecord player = defaults.players.front();
        player.PlayerId = static_cast<PlayerId>(defaults.players.size());
        player.TeamId = club;
        player.Statline = line;
        defaults.roster(club).push_back(player.PlayerId);
        defaults.players.push_back(std::move(player));
    };
    for (int count = 0; count < 400; ++count)
        join(1, {.TwoPointAttempts = 1, .TwoPointPct = 0.01});
    EXPECT_TRUE(everyClubCanScore(defaults));
    for (PlayerId id : defaults.roster(1))
        defaults.player(id).Statline = {.TwoPointAttempts = 1, .TwoPointPct = 0.01};
    const std::optional<ScoringFault> fault = scoringFault(defaults);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->club, 1);
}

// A file makes a player explosive by his tag, which a career turns into the trait; his cold night
// counts either way, also for a five of whom nobody takes a shot, where the last man shoots.
TEST(Scoring, AnExplosivePlayerIsReckonedOnHisColdNight) {
    const auto worstOf = [](bool shooters, auto mark) {
        DefaultLeague defaults = sampleDefaults();
        for (PlayerRecord& player : defaults.players) {
            if (!shooters)
                player.Statline = {.TwoPointPct = 0.6, .Steals = 1, .Blocks = 1};
            mark(player);
        }
        return worstScoringChance(defaults);
    };
    const auto plain = [](PlayerRecord&) {};
    const auto tagged = [](PlayerRecord& player) { player.ImportTag = "EX"; };
    const auto marked = [](PlayerRecord& player) { player.Traits[Trait::Explosive] = 1; };
    for (const bool shooters : {true, false}) {
        const double cold = worstOf(shooters, tagged);
        EXPECT_LT(cold, worstOf(shooters, plain) * 0.95) << shooters;
        EXPECT_EQ(cold, worstOf(shooters, marked)) << shooters;
    }
}

TEST(Scoring, EveryHeadCoachWhomTheUserCanHireCounts) {
    const double plain = worstScoringChance(sampleDefaults());
    EXPECT_GE(plain, 0.05); // The built-in league, with room to spare.
    for (CoachSkill skill : {CoachSkill::BallMovementCoaching, CoachSkill::DefenceCoaching}) {
        DefaultLeague defaults = sampleDefaults();
        // No coach of a career teaches better than 100, so one of 100 changes nothing.
        defaults.Coaches.back().Skills[skill] = 100;
        EXPECT_EQ(worstScoringChance(defaults), plain);
        // An imported one may: his players lose the ball, or block and steal, more than ever.
        defaults.Coaches.back().Skills[skill] = 1000;
        EXPECT_LT(worstScoringChance(defaults), plain - 0.003) << textOf(skill);
    }
}

// A coach is named where his teaching beyond a career's tips the league: taught as a career's
// coach at most teaches, it would keep to the rule. Where only both together would, both are.
TEST(Scoring, ACoachIsNamedWhereHisTeachingTipsTheLeague) {
    const struct {
        double steals, turnovers;
        std::vector<int> named;
    } cases[] = {
        {8, 4, {0}},    // Thieves, whom the coach of defence makes stop every club.
        {4, 8, {0, 1}}, // Thieves and fumblers, whom only both together make so.
        // Each coach tips it by himself: the league keeps to the rule only with neither.
        {6, 10, {0, 1}},
    };
    for (const auto& [steals, turnovers, named] : cases) {
        DefaultLeague defaults = leagueOf({.steals = steals, .turnovers = turnovers});
        ASSERT_TRUE(everyClubCanScore(defaults));
        defaults.Coaches[0].Skills[CoachSkill::DefenceCoaching] = 1000;
        defaults.Coaches[1].Skills[CoachSkill::BallMovementCoaching] = 1000;
        const std::optional<ScoringFault> fault = scoringFault(defaults);
        ASSERT_TRUE(fault);
        std::vector<int> coaches;
        for (const ScoringCulprit& culprit : fault->culprits)
            if (culprit.kind == LineKind::Coach)
                coaches.push_back(culprit.row);
        EXPECT_EQ(coaches, named) << steals << " steals, " << turnovers << " turnovers";
    }
}

} // namespace
} // namespace zelvor
