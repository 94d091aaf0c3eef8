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
            for (const std::string& held : c.held)
                EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(held))) << width;
        }
}

} // namespace
} // namespace zelvor::ui
