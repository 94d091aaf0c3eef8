// What players and coaches are worth: overall values, and wages in millions a year.
#pragma once

#include "league/coach.h"
#include "league/player.h"

namespace zelvor {

class Random;

inline constexpr double minimumWage = 0.28;
inline constexpr int maxContractYears = 5;

double pointsPerGame(const StatLine& line);

/// The three forms weigh `Flashiness` differently, and only `Live` is held within 10..100.
enum class ValueForm { Live, DefaultPlayer, DraftClass };

double PlayerValue(const PlayerRecord& player, ValueForm form = ValueForm::Live);

/// Sets a live player's `Overall`.
void calcPlayerStock(PlayerRecord& player);

/// The bare wage curve: unrounded, without a cap, and negative below an overall of about 36.
double PlayerSalary(double overall);

/// The curve cut down to cents, at least the minimum wage.
double PlayerAskingWage(double overall);

/// Sets a live player's `Salary` from his `Overall`: the asking wage, at most 25.8.
void calcPlayerValue(PlayerRecord& player);

/// A computer team's bid: 0.80 to 1.19 times the curve. Not yet raised to the minimum wage.
double CpuOfferWage(double overall, Random& random);

/// What the row at `index` of a draft class will earn, whichever pick takes him. Unrounded.
double rookieScaleWage(int index);

/// A whole number, up to 104: the weights add up to more than the divisor.
double CoachOverall(const CoachSkills& skills);

/// The wage at the start of a career. The curve is lowest at 45 and rises on both sides.
double CoachSalary(double overall);

/// What he asks of the user: the same curve around 40.
double CoachAskingWage(double overall);

/// What a computer team pays: `percent` of the curve around 45.
double CoachOfferWage(double overall, int percent);

} // namespace zelvor
