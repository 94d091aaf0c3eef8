/*
 * Draws round logos as PNG bytes, and fills an app's default league with them and with its pools'
 * longest names. The pools are cut before anyone is renamed, since the renaming draws from what is
 * left of them.
 */
#include "gallery/extremes.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace zelvor {

Bytes roundLogo(int hue) {
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 12));
    painter.setBrush(QColor::fromHsv(hue, 200, 190));
    painter.drawEllipse(8, 8, 184, 184);
    painter.drawEllipse(60, 60, 80, 80);
    painter.end();
    QBuffer file;
    image.save(&file, "png");
    return {file.data().begin(), file.data().end()};
}

void stretchDefaults(App& app) {
    constexpr int longestNames = 40;
    for (std::vector<std::string>* pool : {&app.names.FirstNames, &app.names.lastnames}) {
        // A stable sort keeps names of equal length in the pool's order. Each pool must hold at
        // least 40, or resize would pad it with empty names.
        std::ranges::stable_sort(*pool, std::greater(), &std::string::size);
        pool->resize(longestNames);
    }
    const auto rename = [&](auto& people) {
        for (auto& person : people) {
            person.FirstName = app.names.FirstNames[app.random.below(longestNames)];
            person.LastName = app.names.lastnames[app.random.below(longestNames)];
        }
    };
    rename(app.defaults.players);
    rename(app.defaults.Rookies);
    rename(app.defaults.Coaches);
    // Hues lie 12 degrees apart: club 7 gets 84, and ids up to 29 stay within Qt's limit of 359.
    for (TeamRecord& team : app.defaults.TeamInfo)
        team.LogoImage = roundLogo(12 * team.TeamId);
    app.defaults.NewFranchiseLogo = roundLogo(210);
}

} // namespace zelvor
