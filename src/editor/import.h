// Lays a roster file over the default league.
#pragma once

#include "editor/roster_file.h"

namespace zelvor {

class Random;

/// The league that `file` makes of `defaults`, rebuilt and without the logos that the file names
/// anew. Rows past the file's last stay. Nothing if a team would be left with too few players.
std::optional<DefaultLeague> importRoster(const RosterFile& file, const DefaultLeague& defaults,
                                          Random& random);

} // namespace zelvor
