/*
 * Performs one random action at a time through the Driver and throws std::runtime_error when the
 * game shows or stores something wrong. Each act ends with a look at the stage, which checks the
 * texts and rebuilds the list of targets that the next tap draws from. After every fiftieth action
 * the tables are checked and the screen is painted as well. An action is named in lastAction_
 * before it is carried out, so a fault can be reported with its cause.
 */
#include "monkey/monkey.h"

#include "league/check.h"
#include "league/moves.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace zelvor {
namespace {

using namespace std::chrono_literals;

// Awkward input for parsers, formatters and layouts: 1e999 is beyond the range of a double, and %s
// {} would act as placeholders if the text were used as a format string.
constexpr std::string_view typedTexts[] = {
    "",
    "飞龙",
    "O'Neil",
    "7",
    "-3",
    "1e999",
    "0.5,2",
    " ",
    "%s {}",
    "🏀🏀",
    "ftp://localhost/x",
    "一个非常非常非常非常非常非常长的名字 with a very long tail indeed"};

// Finds the word only where no letter touches it, so that "finance" does not count as a "nan".
bool hasWord(std::string_view text, std::string_view word) {
    const auto isLetter = [&](std::size_t at) {
        // For a word at the very start, at - 1 wraps round to the largest size_t, which fails the
        // size test and so counts as no letter. The cast is needed because isalpha is undefined
        // for negative values, which UTF-8 bytes can have as plain char.
        return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]));
    };
    for (auto at = text.find(word); at != text.npos; at = text.find(word, at + 1))
        if (!isLetter(at - 1) && !isLetter(at + word.size()))
            return true;
    return false;
}

/// The path without its indexes, so that all rows of a list count as one control.
std::string kindOf(std::string path) {
    // In "List[12].Name" the bracket opens at 4 and closes at 7, so four characters go and
    // "List.Name" remains. The loop repeats for nested lists.
    for (auto open = path.find('['); open != path.npos; open = path.find('['))
        path.erase(open, path.find(']', open) - open + 1);
    return path;
}

// A null node gives false, as dynamic_cast passes null through.
bool isAccentButton(const ui::Node* node) {
    const auto* button = dynamic_cast<const ui::Button*>(node);
    return button && button->style().fill == theme::accent;
}

} // namespace

void Monkey::act() {
    if (targets_.empty())
        look();
    // The mood is drawn anew every hundred actions, the first included, so calm and hurried spells
    // alternate at random.
    if (actions_ % 100 == 0)
        hurried_ = random_.below(2) == 0;
    // Out of 10,000 draws, 78% tap a known target, 4% tap anywhere, 6% drag, about 12% wait, and a
    // single value restarts the game.
    const int kind = random_.below(10'000);
    if (kind < 7800) {
        tapATarget();
    } else if (kind < 8200) {
        const ui::Point at = pointIn(ui::canvas);
        lastAction_ = fmt::format("tap at {:.0f}, {:.0f}", at.x, at.y);
        game_.tapAt(at);
    } else if (kind < 8800) {
        stroke();
    } else if (kind < 9999) {
        lastAction_ = "wait";
        game_.wait(1ms * random_.pick(std::array{5, 20, 100, 1000, 4000, 20'000}));
    } else {
        lastAction_ = "restart";
        game_.restart();
    }
    look();
    if (++actions_ % 50 == 0) {
        // Comes before the check, so that the tables are also tested with the scout in place.
        lendAScout();
        checkTables();
        game_.paint();
    }
}

void Monkey::look() {
    ui::Stage& stage = game_.app().screen.stage;
    // A screen may have nothing to tap for a while, so it gets up to a hundred waits of one second
    // before it counts as a dead end.
    for (int patience = 0; patience < 100; ++patience) {
        const std::vector<Driver::Item> items = game_.items();
        checkTexts(items);
        targets_.clear();
        for (const Driver::Item& item : items) {
            if (item.path.find('.') == item.path.npos)
                symbolsSeen_.insert(kindOf(item.path));
            // A button is a target only if a touch at its centre finds a node with the same box.
            // One that is covered by something else is left out.
            const ui::Node* under = item.button ? stage.targetAt(item.box.centre()) : nullptr;
            if (under && under->boxOnCanvas() == item.box)
                targets_.push_back({item.path, item.box, isAccentButton(under)});
        }
        if (!targets_.empty())
            return;
        game_.wait(1s);
    }
    throw std::runtime_error("a screen without a way on");
}

// Gives the weight of a target in the draw. A kind never tapped weighs 21, after 19 taps it weighs
// 2, and it never sinks to 1, so rare controls get their turn and common ones stay possible.
double Monkey::appeal(const Target& target) {
    if (target.path == "HeaderDisplay.MainMenu") // gives up the career
        return 0.02;
    if (target.path.starts_with("DragListen")) // stands for all the rows of a list
        return 4;
    if (target.wayForward && hurried_)
        return 150;
    return 1 + 20.0 / (1 + timesTapped_[kindOf(target.path)]);
}

void Monkey::tapATarget() {
    // Running sums turn the weights into a draw: weights 21, 4 and 2 give 21, 25 and 27, and a
    // draw of 23 falls to the second target.
    std::vector<double> reach;
    double total = 0;
    for (const Target& target : targets_)
        reach.push_back(total += appeal(target));
    const Target target =
        targets_[std::ranges::upper_bound(reach, random_.real(0, total)) - reach.begin()];
    ++timesTapped_[kindOf(target.path)];

    lastAction_ = "tap " + target.path;
    if (target.path == "ImportTxt.SubmitBtn" && random_.below(2) == 0)
        return importRoster();
    game_.tapAt(pointIn(target.box));
    if (ui::TextInput* input = game_.app().screen.stage.focus())
        input->edit(random_.pick(typedTexts));
    if (hurried_)
        game_.settle();
}

void Monkey::importRoster() {
    game_.type("ImportTxt.URLVar", rosterAddress_);
    game_.tap("ImportTxt.SubmitBtn");
    // The text is asked for only once EditTeams is showing, as && stops at the first false.
    game_.waitUntil(
        [&] { return game_.shows("EditTeams") && !game_.text("ImportTxt.ImportRecords").empty(); });
}

void Monkey::stroke() {
    ui::Point at = pointIn(ui::canvas);
    lastAction_ = fmt::format("drag from {:.0f}, {:.0f}", at.x, at.y);
    game_.touchDown(at);
    // Drawn once for the whole stroke, so the finger moves steadily up or down while x jitters
    // from frame to frame.
    const double speed = random_.real(-120, 80);
    for (int frames = random_.between(1, 12); frames > 0; --frames) {
        at = at + ui::Point{random_.real(-9, 9), speed};
        game_.touchMove(at);
        game_.wait(frameTime);
    }
    game_.touchUp(at);
}

/// By itself the monkey hardly ever has a scout with hours to spend, and so would see no prospect.
void Monkey::lendAScout() {
    League& league = game_.app().league;
    if (!game_.shows("MainTeamMenu") || league.Unemployed.empty() || random_.below(4) > 0)
        return;
    league.vars.ScoutHours = 60;
    if (!league.userStaff(StaffRole::Scout)) {
        // The id is copied first, because the move takes this coach off the list.
        const CoachId scout = league.Unemployed.back();
        moveCoach(league, scout, league.vars.UserTeamId, StaffRole::Scout);
        league.coach(scout).ContractYears = 2;
    }
}

void Monkey::checkTexts(const std::vector<Driver::Item>& items) const {
    for (const Driver::Item& item : items) {
        for (const std::string_view word : {"nan", "NaN", "inf", "Infinity", "undefined"})
            if (hasWord(item.text, word))
                throw std::runtime_error(item.path + " reads " + item.text);
        if (item.text == "存档失败")
            throw std::runtime_error("a save failed");
    }
}

// Play must not damage the default tables either, so they are checked first and on every screen.
// Only the first fault is thrown.
void Monkey::checkTables() {
    const App& app = game_.app();
    std::vector<std::string> faults = checkLeague(app.defaults);
    // The chooser shows the default tables, before there is a career.
    const bool inCareer =
        app.league.vars.SaveSlotNumber != 0 && app.league.vars.ScreenMode != ScreenMode::TeamSelect;
    if (faults.empty() && inCareer)
        faults = checkLeague(app.league);
    if (!faults.empty())
        throw std::runtime_error(faults.front());
}

ui::Point Monkey::pointIn(ui::Rect box) {
    return {random_.real(box.x, box.right()), random_.real(box.y, box.bottom())};
}

} // namespace zelvor
