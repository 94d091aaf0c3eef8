#include "shell/news_box.h"

#include "shell/app.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr int newsPerPage = 13;
constexpr ui::Color signedByUser{0x0099FF}, lostByUser{0xFF0000};

constexpr ui::Rect newsLineBox(int index) {
    return {10, 44 + 45 * index, 650, 41};
}

// The box closes onto the free-agent list or onto the hub, and a second tap where its button was
// must press nothing there. The menus fill the bottom's whole width and the header's buttons its
// right corner, so the button sits beside the lines, halfway between the arrows of the hub's side
// panel and its profile button.
constexpr ui::Rect sidePanel{670, 44, 280, 581};
constexpr ui::Rect doneBox{684, 270, 252, 56};

struct AlertList : ui::Symbol {
    AlertList() : Symbol("AlertList") {
        setBackground(theme::ground, 0);
        for (int index = 0; index < newsPerPage; ++index)
            plate(newsLineBox(index), theme::vacant, 6);
        addKey(0, signedByUser, "与你签约");
        addKey(1, lostByUser, "你的报价被超过");
    }

    void addKey(int index, ui::Color color, std::string_view meaning) {
        const double top = sidePanel.y + 20 + 34 * index;
        plate({sidePanel.x + 18, top + 6, 12, 12}, color, 6);
        label(meaning, {sidePanel.x + 40, top, 220, 24}, theme::caption.sized(15));
    }

    ui::Plate& band = headerBand(36);
    ui::Text& Title = text("Title", {24, 0, 400, 34}, theme::title.sized(21), "消息");
    ui::Plate& panel = plate(sidePanel, theme::panel, 6);
    ui::Button& Done = button("Done", doneBox, "确定", theme::accentButton);
};

struct TextLineMC : ui::Row {
    explicit TextLineMC(int index) : Row("TextLineMC", newsLineBox(index)) {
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
