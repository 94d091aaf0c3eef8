// The editor's header: the page's title, a team's club name, and the ways to the other pages.
#include "editor/edits.h"
#include "editor/screens/editor.h"
#include "shell/app.h"
#include "shell/routes.h"
#include "shell/saving.h"

namespace zelvor {
namespace {

constexpr ui::Rect emblemBox{72, 52, 96, 96}, clubBox{16, 232, 208, 46};

// The header beside each page. Its title and buttons are member initialisers, so they are made
// after the `Symbol` base and before the constructor's body adds the panel and the plates.
// `CustomizeMenu` then calls either `showPage` or `showTeam` to fill in the rest.
struct EditTeams : ui::Symbol {
    EditTeams() : Symbol("EditTeams", {720, 0, 240, ui::canvas.h}) {
        setBackground(theme::panel, 0);
        plate({0, 0, 2, ui::canvas.h}, theme::accent, 0);
        label("自定义", {16, 14, 208, 26}, theme::body.in(theme::dim).centred());
        plate(emblemBox, theme::raised, 12);
        rule({16, 402}, 208);
    }

    /// A page that is no team's has a fixed text in place of the club name.
    void showPage(std::string_view title, std::string_view subtitle, std::string_view emblem) {
        CustCityName.set(title);
        // The subtitle moves up from 232 to 200, just below the title, which ends at 158 + 40 =
        // 198.
        text("CustTeamName", clubBox.moved({0, -32}), theme::strong.centred(), subtitle);
        icon("", emblemBox.inset(20, 20), emblem, theme::accent);
    }

    /// The name is stored as it is typed, so that no way of leaving the page can lose it.
    void showTeam(App& app, TeamId id) {
        const TeamRecord& team = app.defaults.team(id);
        CustCityName.set(team.CityName);
        auto& logo = picture("LogoMC1", emblemBox.inset(4, 4));
        logo.setPng(team.LogoImage);
        // A logo that gives no visible picture leaves the frame empty, so the shirt stands in for
        // it.
        if (!logo.visible())
            icon("", emblemBox.inset(20, 20), "shirt", theme::accent);

        label("队名（点按可修改）", {clubBox.x, clubBox.y - 24, clubBox.w, 20});
        auto& CustTeamName = input("CustTeamName", clubBox, theme::strong);
        CustTeamName.set(team.ClubName);
        // The capture refers to the input itself, not to the local reference, so it stays good
        // after `showTeam` returns. The team is looked up by `id` at each edit, and the name goes
        // into `app.defaults`; Done is what calls `saveData`.
        CustTeamName.onEdit(
            [&app, &CustTeamName, id] { app.defaults.team(id).ClubName = CustTeamName.content(); });
    }

    ui::Text& CustCityName = text("CustCityName", {16, 158, 208, 40}, theme::title.centred());
    ui::Button& Prev = button("Prev", {16, 310, 100, 76}, "上一队").withIcon("left");
    ui::Button& Next = button("Next", {124, 310, 100, 76}, "下一队").withIcon("right");
    ui::Button& Draft = button("Draft", {16, 418, 208, 56}, "新秀名单").withIcon("rookie");
    ui::Button& Import = button("Import", {16, 482, 208, 56}, "导入名单").withIcon("download");
    ui::Button& Done =
        button("Done", {16, 568, 208, 60}, "保存并返回", theme::accentButton).withIcon("check");
};

void turnPage(App& app, int step) {
    // The page must change before the redraw, which reads it to choose both the players and the
    // header.
    app.editor->page = steppedTeam(app.editor->page, step);
    CustomizeHomeScreen(app);
}

void PlayerCustomDone(App& app) {
    saveData(app);
    MainMenu(app);
}

} // namespace

void CustomizeMenu(App& app, EditorPage page) {
    auto& header = app.screen.MGImage.put<EditTeams>();
    // The kind of page is tested before `Editor::page`, which still holds the last team while the
    // draft class or the import page is on show. Tested first, it would put that team's header
    // there.
    if (page == EditorPage::DraftClass) {
        header.showPage("2016", "新秀", "rookie");
        header.Draft.setStyle(theme::selectedTab);
    } else if (page == EditorPage::Import) {
        header.showPage("导入", "", "download");
        header.Import.setStyle(theme::selectedTab);
    } else if (app.editor->page == noTeam) {
        header.showPage("自由球员", "", "free-agent");
    } else {
        // Only a real team id gets this far, as `showTeam` looks the team up at once.
        header.showTeam(app, app.editor->page);
    }
    header.Prev.onPress([&app] { turnPage(app, -1); });
    header.Next.onPress([&app] { turnPage(app, +1); });
    header.Draft.onPress([&app] { DraftClassCustom(app); });
    header.Import.onPress([&app] { LoadImportScreen(app); });
    header.Done.onPress([&app] { PlayerCustomDone(app); });
}

} // namespace zelvor
