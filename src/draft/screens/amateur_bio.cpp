/*
 * Builds the profile sheet and fills it from a player's record. The constructors lay out the fixed
 * parts once; `fill` can then run repeatedly and sets identity, bars, stat line and scouting
 * controls anew. Scouted figures show a placeholder until their flag in `Known` is set. The
 * sheet's `pool`, not the record, decides on scale and grade, so a prospect who has joined the
 * draft may look better on the rookie sheet than on the prospect sheet.
 */
#include "draft/screens/amateur_bio.h"

#include "data/numbers.h"
#include "draft/screens/rookie_rows.h"
#include "league/ratings.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

struct AmateurFigure {
    const char *name, *caption;
    double (*of)(const PlayerRecord&);
    int decimals;
    double rookieFactor; ///< The draft class is shown somewhat better than it is.
};

// Adds up the named parts of the stat line, so a figure can be a single value or, as for rebounds,
// the sum of two. Each instance is a plain function and fits the pointer `of`.
template <double StatLine::*... Parts>
double sumOf(const PlayerRecord& player) {
    return ((player.Statline.*Parts) + ...);
}

// The constructor of `AmateurStats` and `fillStats` walk this table in the same order, so a row
// finds its text field by position. A rookie's 10 rebounds show as 12.0, a prospect's as 10.0.
constexpr AmateurFigure amateurFigures[] = {
    {"PPG", "场均得分", [](const PlayerRecord& player) { return player.AmateurPoints; }, 1, 1},
    {"REB", "场均篮板", sumOf<&StatLine::OffensiveRebounds, &StatLine::DefensiveRebounds>, 1, 1.2},
    {"AST", "场均助攻", sumOf<&StatLine::Assists>, 1, 1.2},
    {"STL", "场均抢断", sumOf<&StatLine::Steals>, 1, 1.1},
    {"BLK", "场均盖帽", sumOf<&StatLine::Blocks>, 1, 1.1},
    {"TO", "场均失误", sumOf<&StatLine::Turnovers>, 1, 1},
    {"FGP", "投篮命中率", sumOf<&StatLine::TwoPointPct>, 3, 1.1},
    {"TPP", "三分命中率", sumOf<&StatLine::ThreePointPct>, 3, 1.1},
    {"FTP", "罚球命中率", sumOf<&StatLine::FreeThrowPct>, 3, 1},
};

/// Six averages in the upper row, three percentages in the lower.
constexpr ui::Rect tileOf(int index) {
    return index < 6 ? ui::Rect{14, 38, 568, 74}.column(index, 6, 8)
                     : ui::Rect{14, 120, 568, 74}.column(index - 6, 3, 8);
}

std::string leagueText(const PlayerRecord& player) {
    const bool atSchool = player.Vitals.Age < 19;
    const std::string& country = player.Origin.Country;
    // A record without a country is treated as American.
    if (country == "USA" || country.empty())
        return atSchool ? "高中统计" : "大学统计";
    return (atSchool ? "高中 (" : "大学统计 (") + country + ")";
}

} // namespace

AmateurStats::AmateurStats() : BioPanel("Stats") {
    heading("", 8);
    for (int index = 0; const AmateurFigure& shown : amateurFigures) {
        const ui::Rect tile = tileOf(index++);
        plate(tile, theme::ground);
        figures.push_back(
            &figure(shown.name, tile.inset(4, 9), shown.caption, theme::figure.sized(27)));
    }
    heading("球探报告", 206);
    grade.setBackground(theme::ground);
    report.setBackground(theme::ground);
}

JoinDraftPage::JoinDraftPage() : BioPanel("ContractPage") {
    heading("邀请他参加今年的选秀", 8);
    label(fmt::format("每次邀请花费1小时, 球探的说服力就是他答应的机会. "
                      "答应的球员会加入新秀名单, 每年最多{}人; 被拒绝后可以再次邀请.",
                      maxDraftInvites),
          {24, 44, 548, 80}, theme::body.in(theme::dim).wrapped());
    for (ui::Symbol* card : {&scout, &time, &invites})
        card->setBackground(theme::ground);
}

// `pool` must stay declared ahead of `Btn1` in the class, because that button's initializer reads
// it. The draft button starts hidden, and `fill` does not touch it.
AmateurBio::AmateurBio(Pool shownPool)
    : BioSheet(shownPool == Pool::Rookies ? "RookieBio" : "ProspectBio"), pool(shownPool) {
    crest.show({});
    contractCaption.hide();
    DraftBtn.hide();
    showJoinPage(false);
}

void AmateurBio::fill(const League& league, int id) {
    const PlayerRecord& player = youngPlayer(league, pool, id);
    showIdentity(player);
    // Appends to the text in `Height`, so `showIdentity` has to write the field anew first;
    // otherwise repeated fills would pile up units.
    Height.set(Height.content() + "磅");
    Team.set(hometownText(player.Origin));
    fillBars(player);
    fillStats(player);
    fillScouting(league);

    // Once he has joined, this tab disappears, and the sheet must go back to the statistics, or
    // the user would be left on a page without a tab.
    Btn5.show(pool == Pool::Prospects && !player.JoinedDraft);
    if (!Btn5.visible())
        showJoinPage(false);
}

void AmateurBio::showJoinPage(bool shown) {
    markBioTab(Btn1, !shown);
    markBioTab(Btn5, shown);
    Stats.show(!shown);
    ContractPage.show(shown);
}

void AmateurBio::fillBars(const PlayerRecord& player) {
    const auto reveal = [&](BioBar& bar, Scouted fact, double value) {
        if (!player.Known[fact])
            return bar.conceal("--");
        if (pool == Pool::Rookies) // Only a rookie's numbers stop at 100.
            bar.set(value);
        else
            bar.setInFull(value);
    };
    reveal(Value, Scouted::Overall, player.Overall);
    reveal(Expectation, Scouted::Expectation, player.Expectation);
    reveal(Personality, Scouted::Personality, player.Personality);
    // Morale and energy are shown without any scouting.
    Morale.set(player.Morale);
    Fatigue.set(pool == Pool::Rookies ? player.Energy : player.SecondEnergy);
    // `ratings` and `bioRatings` run in parallel: the bar at an index shows the rating at the same
    // index.
    for (int index = 0; const BioRating& row : bioRatings)
        reveal(*ratings[index++], row.fact, displayRating(player, row.rating));
}

void AmateurBio::fillStats(const PlayerRecord& player) {
    const bool isRookie = pool == Pool::Rookies;
    Stats.League.set(leagueText(player));
    for (int index = 0; const AmateurFigure& shown : amateurFigures) {
        ui::Text& field = *Stats.figures[index++];
        const double value = shown.of(player) * (isRookie ? shown.rookieFactor : 1);
        if (player.Known[Scouted::Stats])
            field.set(fixed(value, shown.decimals), theme::ink);
        else
            field.set("--", theme::dim);
    }

    if (player.Known[Scouted::Potential])
        Stats.Potential.set(PotentialGrade(player.Potential, pool), theme::gold);
    else
        Stats.Potential.set("未知", theme::dim);
    // A rookie's id is his place in the class, which is what the projection goes by.
    Stats.Projection.set(isRookie ? DraftProjection(player.PlayerId) : "未知");
    Stats.KnownCount.set(fmt::format("{} / {}", scoutingCount(player), fullScoutingCount));
    Stats.KnownBar.setShare(static_cast<double>(scoutingCount(player)) / fullScoutingCount);
}

void AmateurBio::fillScouting(const League& league) {
    const GameVariables& vars = league.vars;
    const CoachRecord* scout = league.userStaff(StaffRole::Scout);
    const bool inDraft = vars.ScreenMode == ScreenMode::DraftRoom;
    // In the draft room this line makes way for `DraftText`, which has the same box.
    Stats.ScoutingText.show(!inDraft);
    Stats.Offer.show(scout && !inDraft);
    if (!scout)
        return Stats.ScoutingText.set("你必须要有一个球探");
    Stats.ScoutingText.set(fmt::format("花费1小时的侦察时间- {}小时", vars.ScoutHours));

    const double persuasion = scout->Skills[CoachSkill::Persuasion];
    ContractPage.Bar1.setShare(persuasion / 100);
    ContractPage.Persuasion.set(fixed(roundHalfUp(persuasion), 0));
    ContractPage.Time.set(vars.ScoutHours);
    ContractPage.Adds.set(vars.DraftInvitesUsed);
    // Changes no more than style and opacity; the check that counts is the one in `inviteToDraft`.
    ContractPage.Offer.setStyle(mayInvite(league) ? theme::accentButton : theme::button);
    ContractPage.Offer.setAlpha(mayInvite(league) ? 1 : theme::inertAlpha);
}

} // namespace zelvor
