// The symbol of the coach profile: the shared sheet, a career tab and a contract tab.
#pragma once

#include "league/league.h"
#include "personnel/screens/contract_panels.h"

namespace zelvor {

/// The career of a head coach or an assistant.
struct CoachStats : BioPanel {
    CoachStats();

    void fill(const CoachRecord& coach);

    ui::Text& role = text("role", {24, 8, 300, 24}, theme::body.sized(15).bold());
    ui::Text &experience, &wins, &loss;
    ui::Text &playoffexp, &playoffwins, &playoffloss;
    ui::Text &championships, &confchamps, &streak;
};

struct ScoutStats : BioPanel {
    ScoutStats();

    void fill(const League& league, const CoachRecord& scout);

    ui::Text &experience, &playoffexp, &scouthours;
};

struct CoachBio : BioSheet {
    CoachBio();

    /// Everything but the contract page.
    void fill(const League& league, const CoachRecord& coach);
    /// Null shows the career.
    void showContractPanel(const BioPanel* shown);

    ui::Button &Btn1, &Btn5;
    CoachStats& coachstats = add<CoachStats>();
    ScoutStats& scoutstats = add<ScoutStats>();
    ui::Symbol& CoachCycle = group("CoachCycle", {page.x + 14, page.y + 394, 568, 46});
    ui::Button& CyclePlayersMinus =
        CoachCycle.button("CyclePlayersMinus", {0, 0, 280, 46}, "上一名教练").withIcon("left");
    ui::Button& CyclePlayersPlus =
        CoachCycle.button("CyclePlayersPlus", {288, 0, 280, 46}, "下一名教练").withIcon("right");
    ContractPage& offerPage = add<ContractPage>(PersonKind::Coach);
    SignOrDrop& choice = add<SignOrDrop>();
};

} // namespace zelvor
