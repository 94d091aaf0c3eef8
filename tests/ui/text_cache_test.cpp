/*
 * Lays out wrapped text over a sweep of box widths and checks the text of the resulting lines, so
 * that a bad break shows up at whichever width causes it.
 */
#include "ui/text_cache.h"

#include <gmock/gmock.h>

namespace zelvor::ui {
namespace {

TEST(TextLayout, ANumberStaysOnTheLineOfItsUnitAtEveryWidth) {
    struct Case {
        std::string text;
        std::vector<std::string> held; ///< each a number with its unit
    };
    const Case cases[] = {
        {"Rancho Cucamonga 5 年, 23.81百万", {"5 年,", "23.81百万"}},
        {"合同会支付 Smith 总数为 8.40百万共 2 年.", {"8.40百万", "2 年."}},
        {"本赛季已经打了 17 场比赛，其中赢了 9次", {"17 场", "9次"}},
    };
    for (const Case& c : cases)
        for (double width = 90; width <= 320; width += 2) {
            const std::vector<std::string> lines =
                lineTexts(c.text, {0, 0, width, 400}, theme::body.wrapped());
            // Each piece must lie whole within one line: were "23.81" to end a line and "百万" to
            // start the next, no line would contain "23.81百万".
            for (const std::string& held : c.held)
                EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(held))) << width;
        }
}

TEST(TextLayout, ALatinWordShrinksOrIsElidedButIsNeverCut) {
    // The first check wants the whole word on a single line; the sweep below also accepts an
    // ellipsis.
    const TextStyle name = theme::title.sized(24).wrapped();
    EXPECT_THAT(lineTexts("Mountaineers", {0, 0, 124, 68}, name),
                testing::ElementsAre("Mountaineers"));

    for (const std::string text : {"Mountaineers", "Colorado Springs Mountaineers!"}) {
        const QStringList words = QString::fromStdString(text).split(u' ');
        // A word shows whole, or its start before an ellipsis.
        const auto shows = [&words](QString word) {
            // Without an ellipsis only a full word will do, so "Mountain" fails, and so does a
            // tail such as "eers".
            if (!word.endsWith(u'…'))
                return words.contains(word);
            // "Mount…" becomes "Mount", which starts "Mountaineers". A lone ellipsis leaves an
            // empty string, which passes as the start of any word.
            word.chop(1);
            return std::ranges::any_of(
                words, [&](const QString& whole) { return whole.startsWith(word); });
        };
        // Source and lines are split at the same spaces, so "Mountaineers!" keeps its mark as part
        // of the word.
        for (double width = 30; width <= 200; width += 2)
            for (const std::string& line : lineTexts(text, {0, 0, width, 68}, name))
                for (const QString& word : QString::fromStdString(line).split(u' '))
                    EXPECT_TRUE(shows(word)) << line << " at " << width;
    }
}

} // namespace
} // namespace zelvor::ui
