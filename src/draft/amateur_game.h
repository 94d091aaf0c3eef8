// A young player's game: his position's typical stat line, shaken by chance and by his rank.
#pragma once

#include "league/player.h"

namespace zelvor {

class Random;

/// Draws `Defence`, `Position`, the stat line, `FastBreak` and `Stamina`. A higher `rank`, 0..69,
/// makes them worse. One in 30 of those who `mayBeStar` starts from a star's line.
void drawAmateurGame(PlayerRecord& player, Random& random, int rank, bool mayBeStar);

/// Draws a height and a weight that suit his position.
void drawBody(PlayerRecord& player, Random& random);

} // namespace zelvor
