// Lays a roster file over the default league.
#pragma once

#include "editor/roster_file.h"

namespace zelvor {

class Random;

/// The league that `file` makes of `defaults`, rebuilt and without the logos that the file names
/// anew. Rows past the file's last stay. Nothing if a team would be left with too few players, or
/// five players with no way to score.
std::optional<DefaultLeague> importRoster(const RosterFile& file, const DefaultLeague& defaults,
                                          Random& random);

/// What the import page shows of a file that it has taken.
struct ImportedFile {
    std::optional<LinePlace> lastRecord;
};

/// A downloaded roster file, as the import page takes it: `defaults` becomes the league that it
/// makes, and `newFranchiseLogoUrl` the address that it gives for that logo, if it gives one.
/// Nothing if the file is refused, and then neither has changed.
std::optional<ImportedFile> importRosterText(std::string_view text, DefaultLeague& defaults,
                                             std::string& newFranchiseLogoUrl, Random& random);

} // namespace zelvor
