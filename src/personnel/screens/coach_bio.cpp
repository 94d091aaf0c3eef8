/*
 * Fills the biography sheet of a coach: his details, skill ratings, career figures and contract
 * pages. The constructors lay out the tiles and captions once, and `fill` then only replaces the
 * values, so the same sheet serves one coach after another. Coaches and scouts have separate
 * career panels; both are filled, and the post decides which is shown. `showContractPanel`
 * switches between the career side and the contract side and marks the tab to match.
 */
#include "personnel/screens/coach_bio.h"

#include "league/person_text.h"
#include "personnel/staff.h"

namespace zelvor {
namespace {

constexpr ui::Rect careerArea{14, 42, 568, 340};

// One cell of a grid of three rows by three columns; the row is cut out first, then the column
// within it.
ui::Rect careerCell(int row, int column) {
    return careerArea.row(row, 3, 8).column(column, 3, 8);
}

// Returns the figure and not the plate, because the figure is what the panels keep and set for
// each coach.
ui::Text& addTile(ui::Symbol& panel, std::string name, ui::Rect box, std::string_view caption,
                  ui::Color color = theme::ink) {
    panel.plate(box, theme::ground);
    return panel.figure(std::move(name), box.inset(8, 20), caption,
                        theme::figure.sized(32).in(color));
}

ui::Button& addTab(ui::Symbol& bio, int index, std::string name, std::string label,
                   std::string_view caption) {
    return bio.add<ui::Button>(std::move(name), BioSheet::tabs.column(index, 2, 6), caption,
                               theme::button, std::move(label));
}

/// The post in which a skill counts.
StaffRole postUsing(CoachSkill skill) {
    // Relies on the order of `CoachSkill`: head-coach skills first, then the assistant's from
    // `ShootingDevelopment`, then the scout's from `TalentFinding`. A skill inserted in the wrong
    // group would be captioned with the wrong post.
    if (skill >= CoachSkill::TalentFinding)
        return StaffRole::Scout;
    return skill >= CoachSkill::ShootingDevelopment ? StaffRole::AssistantCoach
                                                    : StaffRole::HeadCoach;
}

std::string teamText(const League& league, const CoachRecord& coach) {
    // Only ids from 0 up stand for a team. The negative ones are markers and must not reach
    // `league.team`.
    if (coach.TeamId >= 0)
        return teamName(league.team(coach.TeamId));
    return coach.TeamId == noTeam ? "失业者" : "Retired Player";
}

std::string contractText(const CoachRecord& coach) {
    // Comes first so that years left on the contract of a coach who has just retired are not shown
    // as terms.
    if (coach.TeamId == justRetired)
        return "Coach Retired";
    return coach.ContractYears >= 1 ? termsText(coach.ContractYears, coach.Salary) : "合同到期";
}

} // namespace

CoachStats::CoachStats()
    : BioPanel("coachstats"),
      experience(addTile(*this, "experience", careerCell(0, 0), "常规赛场次")),
      wins(addTile(*this, "wins", careerCell(0, 1), "常规赛胜")),
      loss(addTile(*this, "loss", careerCell(0, 2), "常规赛负")),
      playoffexp(addTile(*this, "playoffexp", careerCell(1, 0), "季后赛场次")),
      playoffwins(addTile(*this, "playoffwins", careerCell(1, 1), "季后赛胜")),
      playoffloss(addTile(*this, "playoffloss", careerCell(1, 2), "季后赛负")),
      championships(addTile(*this, "championships", careerCell(2, 0), "总冠军", theme::gold)),
      confchamps(addTile(*this, "confchamps", careerCell(2, 1), "分区冠军")),
      streak(addTile(*this, "streak", careerCell(2, 2), "最长连胜")) {
    // Left empty here because the title depends on the post; `fill` supplies it.
    heading("", 8);
}

void CoachStats::fill(const CoachRecord& coach) {
    // Every post but the assistant's reads the head-coach record. That includes scouts, for whom
    // `CoachBio::fill` hides this panel.
    const bool assists = coach.StaffRole == StaffRole::AssistantCoach;
    const CoachCareer& career = assists ? coach.Assistant : coach.HeadCoach;
    role.set(assists ? "助理教练职业生涯" : "主教练职业生涯");
    // Games are not read from a field of their own but added up: 50 wins and 32 losses show as 82.
    experience.set(career.Wins + career.Losses);
    wins.set(career.Wins);
    loss.set(career.Losses);
    playoffexp.set(career.PlayoffWins + career.PlayoffLosses);
    playoffwins.set(career.PlayoffWins);
    playoffloss.set(career.PlayoffLosses);
    championships.set(career.Championships);
    confchamps.set(career.ConferenceTitles);
    streak.set(career.BestWinStreak);
}

ScoutStats::ScoutStats()
    : BioPanel("scoutstats"),
      experience(addTile(*this, "experience", careerArea.row(0, 3, 8), "常规赛场次")),
      playoffexp(addTile(*this, "playoffexp", careerArea.row(1, 3, 8), "季后赛场次")),
      scouthours(addTile(*this, "scouthours", careerArea.row(2, 3, 8), "可用的球探时间 (小时)")) {
    heading("球探职业生涯", 8);
}

void ScoutStats::fill(const League& league, const CoachRecord& scout) {
    experience.set(scout.ScoutGames);
    playoffexp.set(scout.ScoutPlayoffGames);
    // The hours are kept once, for the user's team, so the scout of any other team gets dashes.
    scouthours.set(league.isUser(scout.TeamId) ? std::to_string(league.vars.ScoutHours) : "--");
}

CoachBio::CoachBio()
    : BioSheet("CoachBio"), Btn1(addTab(*this, 0, "Btn1", "StatsBtn", "数据")),
      Btn5(addTab(*this, 1, "Btn5", "ContractBtn", "合同")) {
    Fatigue.caption.set("威望");
    // Ratings are matched to skills by position alone. `fill` walks `allOf<CoachSkill>()` in the
    // same order, and the two loops must stay alike or values would appear under the wrong
    // captions.
    for (int index = 0; CoachSkill skill : allOf<CoachSkill>())
        ratings[index++]->caption.set(std::string(textOf(postRoles[postUsing(skill)])) + " · " +
                                      std::string(textOf(skill)));
    choice.DropCost.set("解约没有任何费用，\n已付的薪水不会退还");
}

void CoachBio::fill(const League& league, const CoachRecord& coach) {
    // A coach without a team passes an empty image, which replaces the crest of the coach shown
    // before.
    crest.show(coach.TeamId >= 0 ? league.team(coach.TeamId).LogoImage : std::nullopt);
    Name.set(fullName(coach));
    Age.set(coach.Age);
    Position.set(textOf(coach.StaffRole));
    Team.set(teamText(league, coach));
    Contract.set(contractText(coach));
    Value.setInFull(coach.Overall);
    Morale.setInFull(coach.Morale);
    Fatigue.setInFull(coach.Prestige);
    Expectation.setInFull(coach.Expectation);
    Personality.setInFull(coach.Personality);
    for (int index = 0; CoachSkill skill : allOf<CoachSkill>())
        ratings[index++]->setInFull(coach.Skills[skill]);

    // Both panels are refilled whatever the post, so neither keeps figures from the previous
    // coach.
    coachstats.fill(coach);
    scoutstats.fill(league, coach);
    coachstats.show(coach.StaffRole != StaffRole::Scout);
    scoutstats.show(coach.StaffRole == StaffRole::Scout);
}

// Null means the career side: `CoachCycle` is shown and `Btn1` marked. Otherwise `shown` should
// point to `offerPage` or `choice` of this same sheet, as the panels are compared by address; the
// other one is hidden and `Btn5` is marked.
void CoachBio::showContractPanel(const BioPanel* shown) {
    offerPage.show(shown == &offerPage);
    choice.show(shown == &choice);
    CoachCycle.show(!shown);
    markBioTab(Btn1, !shown);
    markBioTab(Btn5, shown != nullptr);
}

} // namespace zelvor
