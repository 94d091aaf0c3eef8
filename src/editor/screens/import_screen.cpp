// The import page: downloads a roster file into the default league, and then its logos.
#include "editor/import.h"
#include "editor/screens/editor.h"
#include "editor/screens/import_refusal.h"
#include "platform/addresses.h"
#include "shell/app.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

// Counts the logo of each default team and, last, that of the new franchise.
constexpr int logoCount = defaultTeamCount + 1;

struct ImageImportMC : ui::Symbol {
    ImageImportMC() : Symbol("ImageImportMC", {editorPage.x + 134, 490, 431, 96}) {
        setBackground(theme::raised);
    }

    ui::Text& Display = text("Display", {24, 16, 383, 32}, theme::strong.centred());
    ui::Bar& ImageImportBar = bar("ImageImportBar", {24, 62, 383, 10}, theme::accent);
};

// The field initialisers below run before this constructor's body, so `URLVar` already exists when
// its default address is set here.
struct ImportTxt : ui::Symbol {
    ImportTxt() : Symbol("ImportTxt", editorPage) {
        setBackground(theme::panel);
        icon("", {322, 48, 56, 56}, "download", theme::accent);
        label("导入名单", {32, 114, 636, 40}, theme::title.centred());
        label("从网上下载名单文件，替换默认的球队、球员、新秀、教练和队徽。", {32, 164, 636, 26},
              hint);
        label("保存后对新游戏生效，已有的存档不受影响。", {32, 190, 636, 26}, hint);
        label("名单地址", {32, 246, 636, 22}, theme::caption.sized(14));
        URLVar.set(addresses::roster);
    }

    static constexpr ui::TextStyle hint = theme::body.in(theme::dim).centred();

    ui::TextInput& URLVar = input("URLVar", {32, 272, 636, 50});
    ui::Button& SubmitBtn =
        button("SubmitBtn", {240, 342, 220, 56}, "开始导入").withIcon("download");
    // Shares its box with `SubmitBtn`, so one must be hidden while the other shows.
    ui::Text& waiting = text("", {32, 342, 636, 56}, hint);
    ui::Text& ImportRecords = text("ImportRecords", {32, 414, 636, 40}, theme::strong.centred());

    /// Of the file or of a logo. It ends with the page, so leaving the page cancels it.
    Download download;
};

void showHeader(App& app, bool shown) {
    app.screen.MGImage.shown()->show(shown);
}

// Declared ahead because the two functions call each other: each logo that arrives starts the next
// download.
void NextLoadImage(App& app, ImportTxt& page, TeamId team);

// A logo that fails to arrive or cannot be turned into a PNG ends the run without a message; the
// logos stored before it stay.
void imageLoaded(App& app, ImportTxt& page, TeamId team, const DownloadResult& result) {
    std::optional<Bytes> png = result.ok() ? toPng(result.body, logoSide) : std::nullopt;
    if (!png)
        return showHeader(app, true);

    // The new franchise has no entry among the default teams, so its logo and its address are kept
    // apart from theirs.
    const bool last = team == newFranchiseId;
    (last ? app.defaults.NewFranchiseLogo : app.defaults.team(team).LogoImage) = std::move(png);
    auto& ImageMC = *app.screen.SplashPage4.shown<ImageImportMC>();
    ImageMC.Display.set(last ? "导入完成" : fmt::format("导入图片 {} of {}", team + 1, logoCount));
    // The `1.0` forces a fractional division; whole numbers would hold the bar at 0 until the end.
    // Team 0 gives a share of 0, so the first logo does not move it yet.
    ImageMC.ImageImportBar.setShare(team / (logoCount - 1.0));
    last ? showHeader(app, true) : NextLoadImage(app, page, team + 1);
}

/// The logos come one at a time, up to the first that has no address or does not arrive.
void NextLoadImage(App& app, ImportTxt& page, TeamId team) {
    const std::string& address = team == newFranchiseId ? app.editor->NewFrachinseLogoImporter
                                                        : app.defaults.team(team).LogoUrl;
    if (address.empty())
        return showHeader(app, true);
    // Put up once, for the first logo; `imageLoaded` then looks it up for each one. If team 0 has
    // no address, it never appears.
    if (team == 0)
        app.screen.SplashPage4.put<ImageImportMC>();
    page.download = app.downloads.get(
        address,
        [&app, &page, team](const DownloadResult& result) { imageLoaded(app, page, team, result); },
        app.editor->logoLimits);
}

/// On a fresh page, where nothing lies below the status: a refusal may take several lines.
void refuse(App& app, std::string_view reason) {
    // Replaces the page the caller was working on, which is why `rosterLoaded` returns at once and
    // leaves its `page` alone.
    LoadImportScreen(app);
    ui::Text& status = app.screen.SplashPage2.shown<ImportTxt>()->ImportRecords;
    status.setBox({32, 414, 636, 190});
    status.setStyle(status.style().wrapped());
    status.set(reason, theme::bad);
}

// The two wordings differ in spacing too: index 450 gives "450记录" for a player and "450 条记录" for
// other kinds.
std::string successText(LinePlace last) {
    return fmt::format("成功导入... {}{}", last.index,
                       last.kind == LineKind::Player ? "记录" : " 条记录");
}

void rosterLoaded(App& app, ImportTxt& page, const DownloadResult& result) {
    if (!result.ok())
        return refuse(app, addressRefusalText(result.status, app.editor->rosterLimits));
    const Checked<ImportedFile> imported = importRosterText(
        result.text(), app.defaults, app.editor->NewFrachinseLogoImporter, app.random);
    if (!imported)
        return refuse(app, refusalText(imported.refusal()));

    page.waiting.hide();
    // Without a last record the status stays empty, as `LoadImportURL` left it.
    if (imported->lastRecord)
        page.ImportRecords.set(successText(*imported->lastRecord), theme::good);
    // Must come before the first logo: if team 0 has no address, `NextLoadImage` shows the header
    // again at once, and hiding it afterwards would leave it hidden.
    showHeader(app, false);
    NextLoadImage(app, page, 0);
}

void LoadImportURL(App& app, ImportTxt& page) {
    // With the button gone, a second press cannot replace the running download. After a refusal
    // the fresh page brings it back.
    page.SubmitBtn.hide();
    page.waiting.set("正在下载…");
    page.ImportRecords.set("");
    page.download = app.downloads.get(
        page.URLVar.content(),
        [&app, &page](const DownloadResult& result) { rosterLoaded(app, page, result); },
        app.editor->rosterLimits);
}

} // namespace

void LoadImportScreen(App& app) {
    app.league.vars.ScreenMode = ScreenMode::Import;
    app.screen.ClearScreen();
    CustomizeMenu(app, EditorPage::Import);
    auto& page = app.screen.SplashPage2.put<ImportTxt>();
    page.SubmitBtn.onPress([&app, &page] { LoadImportURL(app, page); });
}

} // namespace zelvor
