/*
 * Operates the app by touches and reads back what its stage shows. Nodes are addressed by dotted
 * names with an optional index: resolve() walks such a path from the stage down, and
 * collectItems() writes paths that follow the same rules. Touches go to the stage at a point,
 * while wait(), settle() and waitUntil() move the app's scheduler. Node pointers belong to the
 * stage's tree, so paths are looked up anew for each action.
 */
#include "driver/driver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace zelvor {
namespace {

using namespace std::chrono_literals;

[[noreturn]] void fail(std::string_view path, std::string_view why) {
    throw std::runtime_error(fmt::format("{}: {}", path, why));
}

/// A named node, and what the nameless ones above it do to it.
struct Member {
    ui::Node* node;
    bool visible;
    ui::Rect view; ///< the masks' common area, on the canvas
};

void collectMembers(const Member& parent, std::vector<Member>& members) {
    const ui::Point origin = parent.node->boxOnCanvas().origin();
    for (const auto& child : parent.node->children()) {
        // A mask is given relative to the parent's origin and clips the child itself as well as
        // what lies below it.
        const Member member{child.get(), parent.visible && child->visible(),
                            child->mask() ? parent.view & child->mask()->moved(origin)
                                          : parent.view};
        // Nameless nodes are passed through, so their children count as members of the nearest
        // named node above.
        if (child->name().empty())
            collectMembers(member, members);
        else
            members.push_back(member);
    }
}

std::vector<Member> membersOf(const Member& parent) {
    std::vector<Member> members;
    collectMembers(parent, members);
    return members;
}

Member rootOf(ui::Stage& stage) {
    return {&stage, true, ui::canvas};
}

std::optional<Member> resolve(const Member& parent, std::string_view path) {
    const std::string_view step = path.substr(0, path.find('.'));
    const std::size_t bracket = step.find('[');
    const bool indexed = bracket != std::string_view::npos;
    int toSkip = indexed ? std::stoi(std::string(step.substr(bracket + 1))) : 0;
    for (const Member& member : membersOf(parent)) {
        // With an index, hidden nodes count too: [1] skips one match and takes the second. Without
        // one, hidden matches are passed over. The name is tested first, so other nodes don't use
        // up the count.
        if (member.node->name() != step.substr(0, bracket) ||
            (indexed ? toSkip-- > 0 : !member.visible))
            continue;
        // Reached just by an indexed match: a hidden one ends the search, and no later node steps
        // in for it.
        if (!member.visible)
            break;
        // The first match is final; if the rest of the path fails below it, its namesakes are not
        // tried.
        return step.size() == path.size() ? member : resolve(member, path.substr(step.size() + 1));
    }
    return std::nullopt;
}

Member locate(ui::Stage& stage, std::string_view path) {
    const auto member = resolve(rootOf(stage), path);
    if (!member) {
        std::string shown;
        for (const auto& symbol : stage.children())
            if (shown.find(" " + symbol->name()) == std::string::npos)
                shown += " " + symbol->name();
        fail(path, "not on display, which holds" + shown);
    }
    return *member;
}

void collectItems(const Member& parent, const std::string& prefix,
                  std::vector<Driver::Item>& items) {
    const std::vector<Member> members = membersOf(parent);
    std::map<std::string_view, int> total, seen;
    for (const Member& member : members)
        ++total[member.node->name()];
    for (const Member& member : members) {
        const ui::Node& node = *member.node;
        // Counted before hidden nodes are left out, to agree with how resolve() counts.
        const int index = seen[node.name()]++;
        const ui::Rect box = node.boxOnCanvas();
        // The half unit on each side lets a box without width or height pass. A node left out here
        // takes its children with it.
        if (!member.visible || (member.view & box.inset(-0.5, -0.5)).empty())
            continue;
        const std::string path =
            prefix + node.name() + (total[node.name()] > 1 ? fmt::format("[{}]", index) : "");
        items.push_back({path, box, node.content(), node.interactive()});
        collectItems(member, path + ".", items);
    }
}

} // namespace

Driver::Driver(std::filesystem::path storeFolder, std::uint64_t seed)
    : storeFolder_(std::move(storeFolder)), seed_(seed) {
    restart();
}

void Driver::restart() {
    // The old app goes first, so that two don't hold the same store at once. The seed moves on
    // with each start: from 1, the first app gets 1 and the next 2.
    app_.reset();
    app_ = std::make_unique<App>(storeFolder_, Random(seed_++));
    app_->linkOpener = [this](std::string_view url) { openedLinks.emplace_back(url); };
}

ui::Rect Driver::inSight(std::string_view path) {
    const Member member = locate(stage(), path);
    const ui::Rect seen = member.node->boxOnCanvas() & member.view;
    return seen.empty() ? ui::Rect{} : seen;
}

void Driver::tap(std::string_view path) {
    const Member member = locate(stage(), path);
    const ui::Rect inSight = member.node->boxOnCanvas() & member.view;
    if (inSight.empty())
        fail(path, "out of sight");
    // A node that isn't interactive isn't checked, and the touch goes to whatever lies at that
    // point.
    if (member.node->interactive() && stage().targetAt(inSight.centre()) != member.node)
        fail(path, "covered by something else");
    const auto pressed = std::chrono::steady_clock::now();
    tapAt(inSight.centre());
    if (afterTap)
        afterTap(path, duration_cast<Duration>(std::chrono::steady_clock::now() - pressed));
}

void Driver::tapAt(ui::Point at) {
    touchDown(at);
    touchUp(at);
}

void Driver::drag(ui::Point from, double distance) {
    constexpr int steps = 6;
    constexpr auto slowestTick = 90ms;
    touchDown(from);
    // Six even moves, 80 apart for a distance of 480, then a rest before letting go.
    for (int step = 1; step <= steps; ++step) {
        touchMove(from + ui::Point{0, distance * step / steps});
        wait(slowestTick);
    }
    wait(slowestTick);
    touchUp(from + ui::Point{0, distance});
    wait(slowestTick);
}

void Driver::scrollTo(std::string_view path) {
    for (int tries = 0; tries < 200; ++tries) {
        const auto [row, visible, view] = locate(stage(), path);
        const ui::Rect box = row->boxOnCanvas();
        const double bottom = std::min(view.bottom(), bands::menuTop - 19);
        // Positive drags down, negative up, and 0 means in view. A row at 40 in a view from 100
        // gives 100 + 4 - 40 = 64; a row that ends 60 below the bottom gives -60.
        const double distance =
            box.y < view.y ? view.y + 4 - box.y : std::min(0.0, bottom - box.bottom());
        if (distance == 0)
            return;
        drag({box.x + 20, view.centre().y}, std::clamp(distance, -480.0, 480.0));
        // Nothing moved, so more drags would not help.
        if (node(path).boxOnCanvas() == box)
            return;
    }
}

void Driver::type(std::string_view path, std::string_view text) {
    tap(path);
    // The tap may have removed the node; find() would then give null and equal an empty focus,
    // hence the second test.
    if (stage().focus() != find(path) || !stage().focus())
        fail(path, "not a text box");
    stage().focus()->edit(text);
}

void Driver::wait(Duration span) {
    app_->scheduler.advance(span);
    QCoreApplication::processEvents();
}

void Driver::settle() {
    for (int ticks = 0; app_->scheduler.handOver(); ++ticks)
        if (ticks > 1'000'000)
            fail("settle", "the hand-overs never end");
}

void Driver::waitUntil(const std::function<bool()>& done) {
    // Patience is measured in real time, and the loop sleeps as well as advancing the scheduler,
    // so work outside the scheduler gets time to finish.
    const QDeadlineTimer patience(60s);
    while (!done()) {
        if (patience.hasExpired())
            fail("waitUntil", "it never happened");
        wait(1ms);
        QThread::msleep(1);
    }
}

ui::Node* Driver::find(std::string_view path) {
    const auto member = resolve(rootOf(stage()), path);
    return member ? member->node : nullptr;
}

ui::Node& Driver::node(std::string_view path) {
    return *locate(stage(), path).node;
}

int Driver::count(std::string_view name) {
    // Looks at the stage's own children, hidden ones included, and not deeper.
    return static_cast<int>(std::ranges::count_if(
        stage().children(), [&](const auto& child) { return child->name() == name; }));
}

std::vector<Driver::Item> Driver::items() {
    std::vector<Item> found;
    collectItems(rootOf(stage()), "", found);
    return found;
}

const ui::Snapshot& Driver::paint() {
    snapshot_.paint(stage());
    return snapshot_;
}

void Driver::shot(const std::filesystem::path& file) {
    if (!paint().savePng(file))
        fail(file.string(), "cannot be written");
}

} // namespace zelvor
