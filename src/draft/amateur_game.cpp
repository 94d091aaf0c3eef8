/*
 * Makes an amateur's figures in stages: a position, that position's template or the star's, and
 * then random changes that a high rank pulls down. `drawBody` reads the position, so it has to run
 * after `drawAmateurGame`. The ranges rely on a rank of 0..69: a much higher one would leave some
 * draws without an outcome and could push percentages below zero.
 */
#include "draft/amateur_game.h"

#include "data/numbers.h"
#include "platform/random.h"

#include <algorithm>

namespace zelvor {
namespace {

struct GameTemplate {
    StatLine line;
    double FastBreak, Stamina;
};

// clang-format off
constexpr EnumArray<CourtPosition, GameTemplate> positionTemplates{{{
    // G  min  TO   FTA FT%   2PA 2P%   3PA   3P%   OREB DREB AST  STL   BLK    break stamina
    {{1,  30,  2,    3, 0.62,  6, 0.40, 1,    0.24, 0.5, 2,   3,   0.60, 0.10}, 65,   60},
    {{1,  30,  1.5,  4, 0.60,  7, 0.44, 1,    0.24, 0.6, 2.5, 1.5, 0.55, 0.25}, 60,   55},
    {{1,  30,  1.5,  3, 0.58,  6, 0.44, 0.7,  0.22, 0.7, 3,   1.5, 0.45, 0.30}, 50,   50},
    {{1,  30,  1.5,  4, 0.50,  6, 0.46, 0.4,  0.18, 1.1, 4.2, 1,   0.25, 0.60}, 42,   45},
    {{1,  30,  1.25, 5, 0.46,  6, 0.46, 0.05, 0.15, 1.3, 4.6, 0.5, 0.25, 0.90}, 30,   40},
}}};
// One line for all positions, so a star centre starts with the same figures as a star guard.
constexpr GameTemplate starTemplate
    {{1,  30,  1.2,  5, 0.62, 12, 0.46, 1.3,  0.22, 1,   3,   1.5, 0.80, 0.40}, 80,   80};
// clang-format on

struct Span {
    int low, high;
};

struct Build {
    Span heightCm, weightLb;
};

constexpr EnumArray<CourtPosition, Build> builds{{{
    {{177, 190}, {150, 219}},
    {{180, 199}, {170, 229}},
    {{192, 210}, {175, 244}},
    {{195, 213}, {185, 274}},
    {{205, 215}, {200, 329}},
}}};
constexpr Span tinyGuardCm{159, 176}, tallGuardCm{192, 208}, giantCenterCm{215, 233};

int drawFrom(Span span, Random& random) {
    return random.between(span.low, span.high);
}

/// Rounds to tenths and keeps five sixths: amateurs get fewer shots and rebounds.
double scaledDown(double value) {
    // An attempt figure of 6 becomes 60 / 12 = 5.
    return roundHalfUp(value * 10) / 12;
}

GameTemplate drawTemplate(CourtPosition position, Random& random, bool mayBeStar) {
    GameTemplate start = positionTemplates[position];
    // One in ten of the power forwards and centres gets a real three-point shot. Other positions
    // skip this draw.
    const bool stretchBig = position >= CourtPosition::PF && random.below(100) >= 90;
    if (stretchBig) {
        start.line.ThreePointAttempts = 1;
        start.line.ThreePointPct = 0.22;
    }
    // Any one fixed value out of 30 gives the same odds. The star's template replaces the whole
    // line, including a big man's three-point shot.
    const bool star = random.below(30) == 23;
    return star && mayBeStar ? starTemplate : start;
}

// `rank` is a double here so that its halves and quarters keep their fractions.
void adjustScoring(StatLine& line, Random& random, double rank) {
    line.Turnovers = roundToTenths(line.Turnovers + (random.below(100) + rank / 2) / 50);
    line.FreeThrowAttempts =
        std::max(0.0, scaledDown(line.FreeThrowAttempts + (random.below(50) - rank / 2) / 10));
    // At rank 0 this adds 0.040 to 0.379, so even the best template's 0.62 stays below 1.
    line.FreeThrowPct += (40 + random.below(340) - 2 * rank) / 1000;
    line.TwoPointAttempts = scaledDown(line.TwoPointAttempts + (15 + random.below(70) - rank) / 10);
    line.TwoPointPct += (random.below(90) - rank) / 1000;
    // The factor runs from 0 to 5.9 at rank 0 and can turn negative for later ranks: at rank 40 it
    // starts at -1. The floor of 0.05 catches both.
    line.ThreePointAttempts =
        std::max(0.05, scaledDown(line.ThreePointAttempts * (random.below(60) - rank / 4) / 10));
    // The worst case, a centre's 0.15 at rank 69, still leaves 0.012.
    line.ThreePointPct += (random.below(260) - 2 * rank) / 1000;
}

void adjustFloorGame(PlayerRecord& player, Random& random, int rank) {
    // A draw of 40 leaves a figure as it is; a late rank shortens the draw's upper end.
    const auto shaken = [&](double figure, int lowest, int spread) {
        // The smallest spread is 90, so rank 69 still leaves 21 outcomes. At rank 50, 3 assists
        // become 3 to 5.9 before rounding, because their lowest draw is 40.
        return figure * (lowest + random.below(spread - rank)) / 40;
    };
    const auto shifted = [&](double rating, int spread) {
        return roundHalfUp(rating + random.below(spread) - rank / 4.0);
    };
    StatLine& line = player.Statline;
    line.OffensiveRebounds = std::max(0.3, scaledDown(shaken(line.OffensiveRebounds, 20, 90)));
    line.DefensiveRebounds = std::max(1.5, scaledDown(shaken(line.DefensiveRebounds, 20, 110)));
    // No lower limit is needed: the smallest template value, 30, loses at most 17.25.
    player.FastBreak = std::min(100.0, shifted(player.FastBreak, 35));
    line.Assists = std::max(0.5, roundToTenths(shaken(line.Assists, 40, 90)));
    line.Steals = std::max(0.3, roundToTenths(shaken(line.Steals, 10, 110)));
    line.Blocks = std::max(0.1, roundToTenths(shaken(line.Blocks, 10, 110)));
    player.Stamina = std::clamp(shifted(player.Stamina, 40), 15.0, 100.0);
}

} // namespace

void drawAmateurGame(PlayerRecord& player, Random& random, int rank, bool mayBeStar) {
    // A draw of 200 at rank 50 gives 50.
    player.Defence = (random.between(80, 299) - rank) / 3.0;
    // Dividing 0..99 by 20 gives 0..4, so the five positions are equally likely.
    player.Position = allOf<CourtPosition>()[random.below(100) / 20];

    const GameTemplate start = drawTemplate(player.Position, random, mayBeStar);
    player.Statline = start.line;
    player.FastBreak = start.FastBreak;
    player.Stamina = start.Stamina;
    adjustScoring(player.Statline, random, rank);
    adjustFloorGame(player, random, rank);
}

void drawBody(PlayerRecord& player, Random& random) {
    AgeAndBody& body = player.Vitals;
    body.HeightCm = drawFrom(builds[player.Position].heightCm, random);
    body.WeightLb = drawFrom(builds[player.Position].weightLb, random);

    // Nine draws in 100 pass. Only point guards and centres use the result, and their weight stays
    // as drawn above.
    const bool outlier = random.below(100) > 90;
    if (outlier && player.Position == CourtPosition::PG)
        body.HeightCm = drawFrom(random.below(100) > 50 ? tinyGuardCm : tallGuardCm, random);
    if (outlier && player.Position == CourtPosition::C)
        body.HeightCm = drawFrom(giantCenterCm, random);
}

} // namespace zelvor
