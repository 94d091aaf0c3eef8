/*
 * Adds people to the main list one row at a time. Each Display function looks up a record by id,
 * appends a row to `ArrayDisp1` at the place given by the number of rows already there, fills the
 * shared columns and then picks the text of the contract column. Callers therefore add people in
 * the order they should appear. Players go through `addRow`; coaches use the same row class,
 * filled field by field.
 */
#include "shell/person_rows.h"

#include "data/numbers.h"
#include "development/profile_text.h"
#include "league/person_text.h"
#include "shell/app.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelvor {
namespace {

constexpr double firstHistoryRowY = 150;

/// The morale from which each face is shown, best first.
constexpr int moodBands[] = {95, 90, 85, 80, 70, 60, 50, 40, 30, 20, 10};

// The first match wins: retirement hides an open offer, and an offer hides the contract that still
// runs. Team indexes start at 0, so `releasedWithoutOffer` is reached only as a negative value. A
// coach with less than one contract year and no offer reads as unemployed.
std::string coachContractText(const League& league, const CoachRecord& coach) {
    if (coach.TeamId == justRetired)
        return "Coach Retired";
    if (coach.OfferTeam >= 0)
        return league.team(coach.OfferTeam).CityName + " " +
               termsText(coach.OfferYears, coach.OfferSalary);
    if (coach.OfferTeam == releasedWithoutOffer)
        return "合同到期";
    return coach.ContractYears >= 1 ? termsText(coach.ContractYears, coach.Salary) : "失业者";
}

// The trait alone is not enough, because an active player can already carry it. Only a `TeamId`
// below `noTeam` marks someone who has stopped playing.
bool entersHallOfFame(const PlayerRecord& player) {
    return player.TeamId < noTeam && player.has(Trait::FutureHallOfFamer);
}

RosterPlayerDisp& addRow(App& app, const PlayerRecord& player, double top) {
    // The size is read before the row is added, so it is the new row's own index: with three rows
    // present, the fourth gets index 3 and stands 180 below `top`.
    auto& row = app.screen.ArrayDisp1.add<RosterPlayerDisp>(app.screen.ArrayDisp1.size(), top);
    row.showPlayer(player);
    row.Rookie.set(app.league.isRookie(player) ? "R" : "");
    return row;
}

} // namespace

void showMood(ui::Picture& face, double morale, bool injured) {
    // The bands fall, so the first one that morale reaches is the highest: 83 skips 95, 90 and 85
    // and stops at 80. Below 10 none matches and the face of band 0 is used.
    const int* band = std::ranges::find_if(moodBands, [&](int from) { return morale >= from; });
    face.setAsset(
        injured ? "faces/injured.svg"
                : fmt::format("faces/morale-{}.svg", band == std::end(moodBands) ? 0 : *band));
}

// A row is 54 high on a pitch of 60, which leaves a gap of 6 between neighbours.
RosterPlayerDisp::RosterPlayerDisp(int index, double top, std::string name)
    : Row(std::move(name), {10, top + rowPitch * index, 650, 54}) {
    setBackground(theme::panel);
}

void RosterPlayerDisp::showPlayer(const PlayerRecord& player) {
    Ident = player.PlayerId;
    Position.set(textOf(player.Position));
    Name.set(shortName(player));
    PlusSign.set(player.NewTraitCount == 1 ? "+" : "");
    Age.set(player.Vitals.Age);
    showMood(Smiley, player.Morale, player.InjuryGames > 0);
    // The bar is 200 wide, so two units a point let an overall of 100 fill it.
    Value.setLength(player.Overall * 2);
}

// Reuses the text already in the chip, so `showPlayer` has to run first.
void RosterPlayerDisp::markStarter() {
    showChip(Position, Position.content());
}

// The offsets follow the fields of `RosterPlayerDisp` and must move with them. Centred captions
// share their column's middle: the age caption, 208 plus half of 40, and the age field, 212 plus
// half of 32, both centre on 228.
void addRowCaptions(App& app, Listed listed, double top) {
    auto& captions = app.screen.stage.add<ui::Symbol>("", ui::Rect{10, top - 30, 650, 20});
    captions.label("位置", {10, 0, 44, 20}, theme::caption.centred());
    captions.label("球员", {66, 0, 122, 20});
    captions.label("年龄", {208, 0, 40, 20}, theme::caption.centred());
    captions.label("士气", {245, 0, 40, 20}, theme::caption.centred());
    captions.label("总评", {292, 0, 200, 20});
    captions.label(listed == Listed::Retired ? "去向" : "合同", {500, 0, 140, 20},
                   theme::caption.right());
}

void addCoachRowCaptions(App& app) {
    auto& captions = app.screen.stage.add<ui::Symbol>("", ui::Rect{10, firstRowY - 30, 650, 20});
    captions.label("职位", {10, 0, 44, 20}, theme::caption.centred());
    captions.label("教练", {66, 0, 122, 20});
    captions.label("总评", {292, 0, 200, 20});
    captions.label("合同", {500, 0, 140, 20}, theme::caption.right());
}

void addEmptyListNote(App& app, std::string_view note) {
    app.screen.stage.add<ui::Text>("", ui::Rect{10, 280, 650, 40},
                                   theme::strong.in(theme::dim).centred(), note);
}

RosterPlayerDisp& DisplayPlayer(App& app, PlayerId id) {
    const PlayerRecord& player = app.league.player(id);
    auto& row = addRow(app, player, firstRowY);
    // An option status takes the column before anything else. The Hall of Fame comes ahead of the
    // retirement marks because its members have such a `TeamId` too, and would otherwise read as
    // plain retirements.
    if (player.OptionStatus != OptionStatus::None)
        row.Contract.set(textOf(player.OptionStatus));
    else if (entersHallOfFame(player))
        row.Contract.set("进入名人堂", theme::gold);
    else if (player.TeamId == retiredToStaff)
        row.Contract.set("加入工作人员");
    else if (player.TeamId == justRetired)
        row.Contract.set("退役球员");
    else
        row.Contract.set(contractText(app.league, player));
    return row;
}

RosterPlayerDisp& DisplayPlayerHistory(App& app, PlayerId id) {
    const PlayerRecord& player = app.league.player(id);
    auto& row = addRow(app, player, firstHistoryRowY);
    const std::string year = fixed(player.RetiredYear, 0);
    if (entersHallOfFame(player))
        row.Contract.set("进入名人堂", theme::gold);
    else if (player.TeamId == retiredToStaff)
        row.Contract.set("加入工作人员 " + year);
    else if (player.TeamId < noTeam)
        row.Contract.set("退役球员 " + year);
    else
        row.Contract.set(contractText(app.league, player));
    return row;
}

RosterPlayerDisp& DisplayStaffStats(App& app, CoachId id) {
    const CoachRecord& coach = app.league.coach(id);
    ui::RowList& rows = app.screen.ArrayDisp1;
    auto& row = rows.add<RosterPlayerDisp>(rows.size(), firstRowY, "CoachDisp");
    row.Ident = id;
    // `isStaffRow` later tells a coach's row by this text.
    row.Position.set(textOf(coach.StaffRole));
    row.Name.set(shortName(coach));
    row.Age.setBox({204, 0, 80, 54}); // A coach's row has no face.
    row.Age.set(fmt::format("年龄: {}", coach.Age));
    row.Value.setLength(coach.Overall * 2);
    row.Contract.set(coachContractText(app.league, coach));
    return row;
}

// Judges by the text on show, so it works only once the row is filled, and only while no position
// is spelt like a staff role. Rows of another class give false.
bool isStaffRow(const ui::Row& row) {
    const auto* person = dynamic_cast<const RosterPlayerDisp*>(&row);
    return person && enumFrom<StaffRole>(person->Position.content());
}

} // namespace zelvor
