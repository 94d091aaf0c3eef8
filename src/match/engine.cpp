#include "match/engine.h"

#include "development/game_modifiers.h"
#include "match/booking.h"
#include "match/engine/steps.h"

namespace zelvor {
namespace {

/// Room for the plays of a long game, so that no step has to allocate.
constexpr std::size_t expectedPlays = 512;

void jumpball(League& league, Random& random, Match& match) {
    match.possesion = random.between(1, 100) > 50 ? Side::Home : Side::Away;
    match.NextGamePlay = EngineStep::StartPossesion;
    match.Skiptime = false;
    for (Side side : bothSides)
        league.team(match.todaysGames[side]).WonJumpBall = side == match.possesion;

    match.PlayByPlay.clear();
    match.PlayByPlay.reserve(expectedPlays);
    match.post({.kind = PlayKind::JumpBall, .side = match.possesion});
}

bool playRuns(const Match& match) {
    return match.stage == MatchStage::Live && !match.TimeOutActive;
}

} // namespace

void startGame(League& league, Random& random, Match& match) {
    if (match.stage != MatchStage::BeforeTipOff)
        return;
    for (Side side : bothSides)
        for (PlayerId id : match.lineup(side))
            applyGameModifiers(league, random, id);
    jumpball(league, random, match);
    match.stage = MatchStage::Live;
}

const Play& step(League& league, Random& random, Match& match) {
    if (playRuns(match)) {
        engine::Court court(league, random, match);
        engine::MoveTime(court);
    }
    return match.lastPlay;
}

void playPeriod(League& league, Random& random, Match& match) {
    if (!playRuns(match))
        return;
    engine::Court court(league, random, match);
    while (match.stage == MatchStage::Live)
        engine::MoveTime(court);
}

void resumePlay(League& league, Random& random, Match& match) {
    // Play that runs may still have been held before a quarter's first step, by the lineup.
    const bool held = match.stage == MatchStage::Break || match.TimeOutActive;
    if (!held && match.stage != MatchStage::Live)
        return;
    const GameClock& clock = match.clock;
    // A watched quarter's page lists its own plays only.
    if (!clock.inOvertime() && clock.atPeriodStart() && league.vars.RunMode == RunMode::Watch)
        match.PlayByPlay.clear();
    if (!held)
        return;
    // Also after a time-out called before the overtime's first step, which jumps it again.
    if (clock.inOvertime() && clock.atPeriodStart())
        jumpball(league, random, match);
    match.TimeOutActive = false;
    match.stage = MatchStage::Live;
}

void playToBuzzer(League& league, Random& random, Match& match) {
    startGame(league, random, match);
    while (match.stage != MatchStage::NotSetUp && !match.isOver()) {
        resumePlay(league, random, match);
        playPeriod(league, random, match);
        endPeriod(league, random, match);
    }
}

SetUpResult playNextGame(League& league, Random& random, Match& match) {
    const SetUpResult result = setUpGame(league, random, match);
    if (result == SetUpResult::Ready) {
        playToBuzzer(league, random, match);
        bookGame(league, random, match);
    }
    return result;
}

} // namespace zelvor
