// Lays a roster file over the default league.
#pragma once

#include "editor/roster_file.h"
#include "editor/scoring.h"

namespace zelvor {

class Random;

/// The league that `file` makes of `defaults`, rebuilt and without the logos that the file names
/// anew. Rows past the file's last stay. Refused if a team would be left with too few players, or
/// a club that could hardly score.
Checked<DefaultLeague> importRoster(const RosterFile& file, const DefaultLeague& defaults,
                                    Random& random);

/// The refusal of a `league` that `file` made, for `fault`: each player or coach by the line that
/// wrote him, or as one whom the file left as he was.
NoWayToScore explained(const ScoringFault& fault, const RosterFile& file,
                       const DefaultLeague& league);

/// What the import page shows of a file that it has taken.
struct ImportedFile {
    std::optional<LinePlace> lastRecord;
};

/// A downloaded roster file, as the import page takes it: `defaults` becomes the league that it
/// makes, and `newFranchiseLogoUrl` the address that it gives for that logo, if it gives one.
/// If the file is refused, neither has changed.
Checked<ImportedFile> importRosterText(std::string_view text, DefaultLeague& defaults,
                                       std::string& newFranchiseLogoUrl, Random& random);

} // namespace zelvor
