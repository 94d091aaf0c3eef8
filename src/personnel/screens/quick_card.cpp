/*
 * Shows a read-only card for one player on SplashPage3, with his identity, abilities, team,
 * contract and season line. LoadSimpleBio selects the player, puts up a new card and fills it in
 * one go, and a touch takes it away.
 */
#include "personnel/screens/quick_card.h"

#include "development/profile_text.h"
#include "shell/app.h"
#include "shell/season_line_panel.h"

namespace zelvor {
namespace {

constexpr SeasonLinePanel::Layout wholePage{
    .averages = {14, 38, 568, 260}, .averageRows = 2, .shooting = {14, 306, 568, 130}};

struct PlayerSimpleBio : BioSheet {
    PlayerSimpleBio() : BioSheet("PlayerSimpleBio") {
        // The members below are initialized before this body runs, so the button already exists.
        // It glows as the chosen tab and has no handler.
        StatsBtn.setGlow(true);
        // There is nothing to do on the card, so a touch anywhere puts it away.
        onClose([this] { remove(); });
        onRelease([this] { remove(); });
    }

    void UpdateSimpleBioDisplay(const League& league, const PlayerRecord& player) {
        const TeamRecord& team = league.team(player.TeamId);
        showIdentity(player);
        showAbilities(player);
        crest.show(team.LogoImage);
        Team.set(teamName(team));
        Contract.set(contractText(league, player));
        Stats.fill(player);
    }

    SeasonLinePanel& Stats = add<SeasonLinePanel>(wholePage);
    ui::Button& StatsBtn = button("StatsBtn", tabs, "数据", theme::selectedTab);
};

} // namespace

void LoadSimpleBio(App& app, PlayerId id) {
    // Nothing here puts the earlier PID back when the card closes.
    app.selection.PID = id;
    auto& card = app.screen.SplashPage3.put<PlayerSimpleBio>();
    card.UpdateSimpleBioDisplay(app.league, app.league.player(id));
}

} // namespace zelvor
