/*
 * Saves the game and words what the player reads when saving, or opening the store, goes wrong.
 * `saveData` asks the save manager and, on failure, builds the warning from its `lastFailure`;
 * `reportStartUp` tells of rebuilt data and of the file's state, and falls back on the same
 * warning. Failed saves are shown in `saveWarning`, a slot that `Screen::ClearScreen` carries
 * over, while trouble with the file goes to `SplashAlert`.
 */
#include "shell/saving.h"

#include "shell/app.h"
#include "shell/message_box.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace zelvor {
namespace {

/// Why no save of this run can work, for a store that cannot save.
std::string_view whyNoSave(const Store& store) {
    switch (store.opening()) {
    case Store::Opening::MovedAside:
        return "修复后的存档文件无法打开";
    case Store::Opening::Unrepaired:
        return "存档文件已损坏，本次启动时未能修复";
    case Store::Opening::Locked:
        return "存档文件正被另一个运行中的游戏或程序使用";
    case Store::Opening::NewerVersion:
        return "存档文件来自更新版本的游戏";
    case Store::Opening::CannotCreate:
        return "无法创建存档文件";
    case Store::Opening::ReadOnly:
        switch (store.whyReadOnly()) {
        case Store::Refusal::ReadOnlyDisk:
            return "存档文件所在的磁盘是只读的";
        case Store::Refusal::FullDisk:
            return "磁盘已满，存档文件旁边放不下保存所需的文件";
        // A read-only store with no known reason is worded like one that lacks permission.
        case Store::Refusal::Permissions:
        case Store::Refusal::None:
            break;
        }
        return "存档文件或它所在的文件夹没有写入权限";
    case Store::Opening::Fine:
        break;
    }
    return {};
}

std::string readOnlyTrouble(const Store& store) {
    std::string told =
        std::string(whyNoSave(store)) + "。存档仍可打开和游玩，但本次无法保存任何进度。";
    // Advice follows only where the player can act and then restart. For a read-only disk or an
    // unknown reason the text ends after the statement above.
    switch (store.whyReadOnly()) {
    case Store::Refusal::FullDisk:
        return told + "请腾出磁盘空间之后重新启动游戏。";
    case Store::Refusal::Permissions:
        return told + "请检查权限之后重新启动游戏。";
    case Store::Refusal::ReadOnlyDisk:
    case Store::Refusal::None:
        break;
    }
    return told;
}

std::string openingTrouble(const Store& store) {
    switch (store.opening()) {
    case Store::Opening::MovedAside:
        return "存档文件已损坏。能读出的存档都已保留，原文件另存在存档文件夹中，没有删除。";
    case Store::Opening::Unrepaired:
        return "存档文件已损坏，能读出的存档却无法写到磁盘上。原文件原样留在原处；本次能读出的存档"
               "仍可打开，但无法保存任何进度。请检查磁盘空间和权限，之后重新启动游戏，就会再次修复"
               "。";
    case Store::Opening::Locked:
        return "存档文件正被另一个运行中的游戏或程序使用，本次无法读取或保存。请关闭它之后重新启动"
               "游戏。";
    case Store::Opening::NewerVersion:
        return "存档文件来自更新版本的游戏，没有被改动。本次无法读取或保存。";
    case Store::Opening::CannotCreate:
        return "无法创建存档文件，本次的进度不会被保存。请检查磁盘空间和权限。";
    case Store::Opening::ReadOnly:
        return readOnlyTrouble(store);
    case Store::Opening::Fine:
        break;
    }
    return {};
}

/// What a save held back because no load would take it back, and what that costs; no later save
/// stores it while it stays so.
std::string unsoundTrouble(const SaveFailure& failure) {
    // Both lists grow together, so each part that was held back has its matching loss. With the
    // defaults and the career unsound, the first list reads "默认名单和本存档的进度" and the second
    // "对名单的改动和新的进度". At least one flag must be set, or both places in the sentence stay empty.
    std::vector<std::string_view> parts, since;
    const auto held = [&](bool unsound, std::string_view part, std::string_view changes) {
        if (unsound) {
            parts.push_back(part);
            since.push_back(changes);
        }
    };
    held(failure.defaultsUnsound, "默认名单", "对名单的改动");
    held(failure.namesUnsound, "姓名库", "对姓名库的改动");
    held(failure.careerUnsound, "本存档的进度", "新的进度");
    return fmt::format("{}没有保存：游戏中的这些数据出了差错，存下来就再也读不出来，所以存档里仍是"
                       "上次保存的样子。上次保存之后{}只在本次运行中有效，退出游戏后就会丢失，"
                       "再次存档也存不下来。",
                       fmt::join(parts, "和"), fmt::join(since, "和"));
}

void warnOfFailedSave(App& app) {
    const SaveFailure& failure = app.saves.lastFailure();
    std::string told;
    if (failure.anyUnsound())
        told = unsoundTrouble(failure);
    // One save can fail in both ways. The unsound parts are then told first, and this sentence
    // speaks of the rest of the progress instead of the whole.
    if (failure.storeFailed) {
        const std::string what = failure.anyUnsound() ? "其余的进度也" : "进度";
        // Only where the store can save may a later save overcome what stopped this one.
        told += app.Quarnet.canSave()
                    ? what + "没有保存，之前的存档完好。请检查磁盘空间，下次存档时会再试一次。"
                    : what + "没有保存：" + std::string(whyNoSave(app.Quarnet)) +
                          "，本次无法保存任何进度。";
    }
    app.screen.saveWarning.put<AlertPage>("存档失败", told);
}

} // namespace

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
    // Trouble with the file takes precedence: a save that also failed at the start gets no box of
    // its own.
    if (report.opening != Store::Opening::Fine) {
        auto& box = app.screen.SplashAlert.putOver<AlertPage>("存档文件有问题",
                                                              openingTrouble(app.Quarnet));
        // A repair is told again at each start until the player has read of it.
        box.Done.onPress([&app, &box] {
            // Removal comes last, since it may take down the box whose handler is still running,
            // along with the references captured here.
            app.Quarnet.repairTold();
            box.remove();
        });
    } else if (report.saveFailed)
        warnOfFailedSave(app);
}

} // namespace zelvor
