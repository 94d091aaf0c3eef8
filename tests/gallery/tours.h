// The walks that between them pass every screen, tab and box.
#pragma once

#include "gallery/album.h"
#include "journeys/career_player.h"

namespace zelvor {

// From the main menu, and back to it.
void tourMainMenu(Album& album);
void tourEditor(Album& album);

/// From the main menu into a new career, with the longest names that the chooser offers.
void tourChooser(Album& album, bool newFranchise);

/// From the hub before a season's first game, round the year to the same place.
void tourYear(Album& album, CareerPlayer& player);

} // namespace zelvor
