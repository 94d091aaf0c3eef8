#include "shell/message_box.h"

#include "shell/app.h"
#include "ui/controls.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr int newsPerPage = 13;
constexpr ui::Color signedByUser{0x0099FF}, lostByUser{0xFF0000};

struct AlertPage : ui::Dialog {
    AlertPage(std::string_view title, std::string_view message) : Dialog("AlertPage", 520, 290) {
        Title.set(title);
        Alert.set(message);
        sheet.plate({230, 72, 60, 3}, theme::accent);
        Done.onPress([this] { remove(); });
    }

    ui::Text& Title = sheet.text("Title", {24, 22, 472, 42}, theme::title.centred());
    ui::Text& Alert =
        sheet.text("Alert", {32, 86, 456, 120}, theme::body.sized(18).centred().wrapped());
    ui::Button& Done = sheet.button("Done", {160, 218, 200, 52}, "确定", theme::accentButton);
};

struct AlertList : ui::Symbol {
    AlertList() : Symbol("AlertList") { setBackground(theme::ground, 0); }

    ui::Picture& mark = icon("", {20, 8, 24, 24}, "news", theme::accent);
    ui::Text& Title = text("Title", {54, 2, 400, 36}, theme::title.sized(23), "消息");
    ui::Button& Done = button("Done", {730, 574, 220, 56}, "确定", theme::accentButton);
};

struct TextLineMC : ui::Row {
    explicit TextLineMC(int index) : Row("TextLineMC", {10, 40 + 40 * index, 940, 36}) {
        setBackground(theme::panel, 6);
    }

    ui::Text& Headline = text("Headline", area().inset(14, 0), theme::body.sized(17));
};

void FncCloseAlert2(App& app, AlertList& box, std::size_t itemsAtOpening) {
    auto& news = app.league.LeagueNews;
    box.remove();
    app.screen.ClearDisplayArray2();
    if (itemsAtOpening <= newsPerPage || news.size() <= newsPerPage)
        return news.clear();
    news.erase(news.begin(), news.begin() + newsPerPage);
    AddAlertList(app);
}

std::string_view openingTrouble(Store::Opening opening) {
    switch (opening) {
    case Store::Opening::MovedAside:
        return "存档文件已损坏。能读出的存档都已保留，原文件另存在存档文件夹中，没有删除。";
    case Store::Opening::Locked:
        return "存档文件正被另一个程序使用，本次无法读取或保存。请关闭它之后重新启动游戏。";
    case Store::Opening::NewerVersion:
        return "存档文件来自更新版本的游戏，没有被改动。本次无法读取或保存。";
    case Store::Opening::CannotCreate:
        return "无法创建存档文件，本次的进度不会被保存。请检查磁盘空间和权限。";
    case Store::Opening::Fine:
        break;
    }
    return {};
}

void warnOfFailedSave(App& app) {
    app.screen.saveWarning.put<AlertPage>(
        "存档失败", "进度没有保存，之前的存档完好。请检查磁盘空间，下次存档时会再试一次。");
}

} // namespace

void AddAlertPage(App& app, std::string_view title, std::string_view message) {
    app.screen.SplashAlert.putOver<AlertPage>(title, message);
}

void AddAlertList(App& app) {
    const auto& news = app.league.LeagueNews;
    auto& box = app.screen.SplashAlert.putOver<AlertList>();
    box.Done.onPress([&app, &box, items = news.size()] { FncCloseAlert2(app, box, items); });
    if (news.size() > newsPerPage)
        box.Done.caption().set("下一页");

    for (int index = 0; index < std::min<int>(newsPerPage, std::ssize(news)); ++index) {
        const NewsItem& item = news[index];
        auto& line = app.screen.ArrayDisp2.add<TextLineMC>(index);
        line.Headline.set(item.Headline);
        if (item.ActingTeamId == app.league.vars.UserTeamId)
            line.Headline.setColor(item.PlayerTeamId == item.ActingTeamId ? signedByUser
                                                                          : lostByUser);
    }
}

bool saveData(App& app) {
    const bool saved = app.saves.saveData();
    if (!saved)
        warnOfFailedSave(app);
    return saved;
}

void reportStartUp(App& app, const StartUpReport& report) {
    // Damage to the file itself may have cost careers too.
    const std::string careers =
        report.opening == Store::Opening::Fine ? "你的存档没有受到影响。" : "";
    if (report.namesRebuilt)
        AddAlertPage(app, "数据已修复", "姓名库已损坏，已恢复为出厂数据。" + careers);
    if (report.defaultsRebuilt)
        AddAlertPage(app, "数据已修复", "默认名单已损坏，已恢复为出厂数据。" + careers);
    if (report.opening != Store::Opening::Fine)
        AddAlertPage(app, "存档文件有问题", openingTrouble(report.opening));
    else if (report.saveFailed)
        warnOfFailedSave(app);
}

} // namespace zelvor
