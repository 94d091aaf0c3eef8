/*
 * Turns the text of a roster file into tables, or stops at the first thing that refuses it. The
 * text is checked as a whole, cut into lines, and each line is sent by its first field to a reader
 * that takes the other fields by fixed position. Readers do not stop at a bad field; the line's
 * error is looked at once it has been read. Rows get their position in their table as id, and a
 * parallel list remembers which line each came from.
 */
#include "editor/roster_file.h"

#include "editor/fields.h"

#include <algorithm>
#include <tuple>

namespace zelvor {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Generous: they only keep out what the game's arithmetic could not bear.
constexpr double highestMeasure = 1000, mostSeats = 1'000'000;

/// An age, a height, a weight or a rating.
double measure(Fields& line, std::size_t field) {
    // A blank field gives 0 here, but a line that ends before the field is unsound.
    return line.number(field, 0, highestMeasure);
}

TeamId teamId(Fields& line, std::size_t field) {
    // The lower bound lets a person be without a team.
    return line.wholeNumber(field, noTeam, defaultTeamCount - 1);
}

TeamLine teamFrom(Fields& line) {
    // Only the capacity can make a team line unsound, since absent texts come out empty and an
    // unknown division as none. The line must therefore reach field 5.
    return {.ClubName = line.text(1),
            .CityName = line.text(2),
            .Country = line.text(3),
            .LocationText = line.text(8) + ", " + line.text(9),
            .ArenaName = line.text(4),
            .ArenaCapacity = static_cast<int>(line.number(5, 0, mostSeats)),
            .LogoUrl = line.text(6),
            .Division = enumFrom<Division>(line.view(7))};
}

StatLine statLineFrom(Fields& line) {
    const auto figure = [&](std::size_t field) { return line.number(field, 0, highestStatFigure); };
    const auto accuracy = [&](std::size_t field) { return line.number(field, 0, highestAccuracy); };
    // The gaps in the numbering, such as 17 and 19, are fields that athleteFrom reads itself.
    return {.Turnovers = figure(9),
            .FreeThrowAttempts = figure(10),
            .FreeThrowPct = accuracy(11),
            .TwoPointAttempts = figure(12),
            .TwoPointPct = accuracy(13),
            .ThreePointAttempts = figure(14),
            .ThreePointPct = accuracy(15),
            .OffensiveRebounds = figure(16),
            .DefensiveRebounds = figure(18),
            .Assists = figure(20),
            .Steals = figure(23),
            .Blocks = figure(24)};
}

PlayerRecord athleteFrom(Fields& line, int id) {
    return {.PlayerId = id,
            .FirstName = line.text(1),
            .LastName = line.text(2),
            .Position = line.code<CourtPosition>(3),
            .Vitals = {static_cast<int>(measure(line, 4)), measure(line, 5), measure(line, 6)},
            .Statline = statLineFrom(line),
            .Defence = measure(line, 8),
            .Flashiness = measure(line, 17),
            .FastBreak = measure(line, 19),
            .Personality = measure(line, 21),
            .Potential = measure(line, 22),
            .Stamina = measure(line, 25)};
}

PlayerRecord playerFrom(Fields& line, int id) {
    PlayerRecord player = athleteFrom(line, id);
    // Read after field 25 although it stands before it. If both are bad, field 7 is still the one
    // reported.
    player.TeamId = teamId(line, 7);
    // The tag "R" stands for the year before the first season: with a first season of 2020 it
    // would be stored as "2019". Other tags are kept as they are, and an absent one is empty
    // without making the line unsound.
    player.ImportTag = line.view(26) == "R" ? std::to_string(firstSeasonYear - 1) : line.text(26);
    return player;
}

PlayerRecord rookieFrom(Fields& line, int id) {
    PlayerRecord rookie = athleteFrom(line, id);
    // These three may be absent, and no team is read for a rookie.
    rookie.OriginTriple = {line.text(26), line.text(27), line.text(28)};
    return rookie;
}

CoachRecord coachFrom(Fields& line, int id) {
    CoachRecord coach{.CoachId = id,
                      .TeamId = teamId(line, 1),
                      .FirstName = line.text(2),
                      .LastName = line.text(3),
                      .Age = static_cast<int>(measure(line, 4)),
                      .StaffRole = line.code<StaffRole>(5),
                      .Prestige = measure(line, 6),
                      .Personality = measure(line, 8),
                      .SignDesire = measure(line, 23),
                      .Potential = measure(line, 24)};
    // Skills take consecutive fields from 9 in the order of the array, so that order is part of
    // the file format. A fifteenth skill would read field 23, which the desire to sign already
    // uses.
    for (std::size_t field = 9; double& skill : coach.Skills)
        skill = measure(line, field++);
    return coach;
}

/// Where well-formed UTF-8 ends, if it does before the end: at a stray, overlong or surrogate
/// sequence, or one past U+10FFFF.
std::optional<std::size_t> endOfUtf8(std::string_view text) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons below.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    for (std::size_t at = 0; at < text.size();) {
        // The tests run upwards, so 0xE0, 0xED, 0xF0 and 0xF4 must be picked out before the wider
        // range that would take them in. Length 0 marks a byte that cannot start a sequence: 0x80
        // to 0xC1, or 0xF5 and above.
        const unsigned char lead = byte(at);
        // The length of the sequence, and the range of its second byte.
        const auto [length, low, high] = lead < 0x80    ? std::tuple(1, 0x80, 0xBF)
                                         : lead < 0xC2  ? std::tuple(0, 0, 0)
                                         : lead < 0xE0  ? std::tuple(2, 0x80, 0xBF)
                                         : lead == 0xE0 ? std::tuple(3, 0xA0, 0xBF)
                                         : lead == 0xED ? std::tuple(3, 0x80, 0x9F)
                                         : lead < 0xF0  ? std::tuple(3, 0x80, 0xBF)
                                         : lead == 0xF0 ? std::tuple(4, 0x90, 0xBF)
                                         : lead < 0xF4  ? std::tuple(4, 0x80, 0xBF)
                                         : lead == 0xF4 ? std::tuple(4, 0x80, 0x8F)
                                                        : std::tuple(0, 0, 0);
        // A sequence cut short by the end of the text is reported at its first byte: 0xE4 0xBD
        // alone leaves 2 bytes where 3 are needed.
        if (length == 0 || text.size() - at < static_cast<std::size_t>(length))
            return at;
        for (int next = 1; next < length; ++next) {
            const unsigned char follower = byte(at + next);
            // Only the second byte has a range that depends on the lead; later ones just need the
            // top bits 10.
            if (next == 1 ? follower < low || follower > high : (follower & 0xC0) != 0x80)
                return at;
        }
        at += length;
    }
    return std::nullopt;
}

/// Whom a line gives, as far as it gives a name.
std::string nameOn(LineKind kind, const Fields& line) {
    const auto joined = [&](std::size_t first) {
        std::string name = line.text(first);
        // The space goes in only between two names that are both there, so one name alone has none
        // at its end.
        if (!name.empty() && !line.view(first + 1).empty())
            name += ' ';
        return name.append(line.view(first + 1));
    };
    switch (kind) {
    case LineKind::Team:
        return line.text(1);
    case LineKind::Player:
    case LineKind::Rookie:
        return joined(1);
    case LineKind::Coach:
        return joined(2);
    case LineKind::NewFranchiseLogo:
        break;
    }
    return {};
}

template <class Record>
void append(std::vector<Record>& table, Record (*from)(Fields&, int), Fields& line) {
    // The size before the push is the new row's index, so ids run 0, 1, 2 within each table.
    table.push_back(from(line, static_cast<int>(table.size())));
}

void readLine(RosterFile& file, LinePlace place, Fields& line) {
    switch (place.kind) {
    case LineKind::NewFranchiseLogo:
        // The address stands in the same field as a team's logo. A later line of this kind
        // replaces an earlier one, and returning here keeps it from counting as a record.
        file.newFranchiseLogoUrl = line.text(6);
        return;
    case LineKind::Team:
        file.teams.push_back(teamFrom(line));
        break;
    case LineKind::Player:
        append(file.players, playerFrom, line);
        break;
    case LineKind::Rookie:
        append(file.rookies, rookieFrom, line);
        break;
    case LineKind::Coach:
        append(file.coaches, coachFrom, line);
        break;
    }
    file.lastRecord = place;
    // Pushed once for each row added above, so that this list and the table keep the same
    // positions.
    file.linesOf[place.kind].push_back(place.index);
}

} // namespace

Checked<RosterFile> parseRosterFile(std::string_view text) {
    // Left in place, the mark would become part of the first line's kind, which would then not be
    // recognised.
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    if (const std::optional<std::size_t> end = endOfUtf8(text))
        return NotUtf8{static_cast<int>(std::count(text.begin(), text.begin() + *end, '\n')) + 1};
    const std::vector<std::string_view> lines = split(text, '\n');
    // The empty piece after a final line feed counts: 99 lines that each end in one make 100.
    if (std::ssize(lines) < fewestRosterLines)
        return TooFewLines{static_cast<int>(lines.size())};

    RosterFile file;
    for (int index = 0; index < std::ssize(lines); ++index) {
        std::string_view line = lines[index];
        // With Windows line ends, the last field would otherwise keep the carriage return, and a
        // tag "R" would not match.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Without a comma, find gives npos and the whole line is taken as the kind.
        const auto kind = enumFrom<LineKind>(line.substr(0, line.find(',')));
        // Blank lines, headings and other unknown kinds are passed over, but they still count in
        // the index.
        if (!kind)
            continue;
        Fields fields(line);
        readLine(file, {*kind, index}, fields);
        // Called only on a refusal, so names are not put together for sound lines.
        const auto row = [&] { return FileRow{*kind, nameOn(*kind, fields), index + 1}; };
        if (const std::optional<FieldError>& error = fields.error())
            return BadField{row(), *error, fields.text(error->field)};
        // Tested after the field check, so a bad field in the surplus line is reported first.
        if (file.teams.size() > defaultTeamCount)
            return TooManyTeams{row()};
    }
    // A logo line is enough by itself, even with no team or person.
    if (!file.lastRecord && !file.newFranchiseLogoUrl)
        return NothingToImport{};
    return file;
}

} // namespace zelvor
