// What happened in one step of a game. A play becomes text only when somebody looks at it.
#pragma once

#include "match/game_clock.h"
#include "match/side.h"

#include <string>

namespace zelvor {

struct League;

enum class PlayKind : std::uint8_t {
    JumpBall,
    Timeout,

    Steal,
    BackCourt,
    DoubleDribble,
    OffensiveFoul,
    Travelling,
    ThreeSeconds,
    ShotClock,
    PassOutOfBounds,

    IntentionalFoul,
    FoulOnTheWayUp, ///< Two free throws, and no attempt.
    FoulBeforeShot,

    TwoMade,
    TwoMissed,
    TwoBlocked,
    ThreeMade,
    ThreeMissed,
    ThreeBlocked,
    FreeThrowMade,
    FreeThrowMissed,

    OffensiveRebound,
    DefensiveRebound,
    LooseBall,
};

struct Play {
    PlayKind kind = PlayKind::JumpBall;
    Side side = Side::Home;       ///< Of `player`; of the winner of a jump ball.
    PlayerId player = noPlayer;   ///< Who had the ball, or came up with a free one.
    PlayerId defender = noPlayer; ///< Who stole, blocked or fouled.
    PlayerId passer = noPlayer;   ///< Who assisted a basket.
    int teamFouls = 0;            ///< Of the fouling side in this period, this foul included.
    int throwNumber = 0, throwsAwarded = 0;

    bool operator==(const Play&) const = default;
};

/// A play with the score and the clock as it left them.
struct PlayByPlayRow {
    Play play;
    int HomeScoreAtPlay = 0, AwayScoreAtPlay = 0;
    GameClock clock; ///< For `ClockText`.
};

/// A play as the play-by-play page lists it.
std::string PlayText(const League& league, const Play& play);

} // namespace zelvor
