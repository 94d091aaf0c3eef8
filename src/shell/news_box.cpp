#include "shell/news_box.h"

#include "shell/app.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr int newsPerPage = 13;
constexpr ui::Color signedByUser{0x0099FF}, lostByUser{0xFF0000};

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

} // namespace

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

} // namespace zelvor
