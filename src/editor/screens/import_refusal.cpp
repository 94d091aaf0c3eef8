/*
 * Words a refused import, or a roster that could not be downloaded, as one line of Chinese status
 * text. `refusalText` visits the refusal with `Cause`, which has a wording for each kind and
 * passes bad fields and leagues that cannot score on to `causeOf`. Those wordings draw on the
 * field tables, on `placeOf` for the row at fault and on `shortened` for text from the file. The
 * tables are indexed by field number, so their order must follow the order of the fields in a
 * roster line. Nothing is kept between calls.
 */
#include "editor/screens/import_refusal.h"

#include "data/numbers.h"
#include "editor/roster_file.h"
#include "league/coach.h"
#include "league/roster_order.h"

#include <fmt/format.h>

#include <array>

namespace zelvor {
namespace {

/// Names, texts and lists longer than this are cut, so that the status stays on the page.
constexpr std::size_t longestShown = 24;
/// So many people at most are named for a league in which a game could not end.
constexpr std::size_t mostCulpritsNamed = 10;

/// The fields of a "players" or "Rookies" line that can be wrong, by number.
constexpr std::array<std::string_view, 26> athleteFields{
    "",         "名",         "姓",       "位置",     "年龄",       "身高",     "体重",
    "球队编号", "防守",       "失误",     "罚球出手", "罚球命中率", "两分出手", "两分命中率",
    "三分出手", "三分命中率", "进攻篮板", "知名度",   "防守篮板",   "快攻",     "助攻",
    "人品",     "潜力",       "抢断",     "盖帽",     "体力"};

/// Those of a "Coaches" line before its skills, and after them.
constexpr std::array<std::string_view, 9> coachFields{"",     "球队编号", "名",   "姓",  "年龄",
                                                      "职务", "威望",     "期望", "人品"};
// Index 0 is an unnamed placeholder, so the eight names take fields 1 to 8 and the skills begin at
// 9.
constexpr std::size_t firstSkillField = coachFields.size();
constexpr std::array<std::string_view, 2> lastCoachFields{"签约意愿", "潜力"};

// An empty result means that the field has no name here, and `causeOf` then gives its number
// instead.
std::string_view nameOfField(LineKind kind, std::size_t field) {
    switch (kind) {
    case LineKind::Player:
    case LineKind::Rookie:
        return field < athleteFields.size() ? athleteFields[field] : "";
    case LineKind::Coach: {
        // The number of skills comes from the enum's texts, so adding one moves the last two
        // fields along without a change here.
        constexpr auto skills = textsOf(CoachSkill{});
        if (field < firstSkillField)
            return coachFields[field];
        // The subtraction is unsigned and cannot wrap, since smaller fields have already returned;
        // the one below relies on this test in the same way.
        if (field - firstSkillField < skills.size())
            return skills[field - firstSkillField];
        const std::size_t after = field - firstSkillField - skills.size();
        return after < lastCoachFields.size() ? lastCoachFields[after] : "";
    }
    case LineKind::Team:
        return field == 5 ? "座位数" : "";
    case LineKind::NewFranchiseLogo:
        break;
    }
    return "";
}

/// At most `longestShown` characters, which may take several bytes each.
std::string shortened(std::string_view text) {
    // Only bytes that begin a UTF-8 character are counted; continuation bytes fail the first test
    // and leave the count alone. The cut falls where the 25th character begins, so no character is
    // split: 25 Chinese characters of three bytes each are cut at byte 72, while exactly 24 come
    // back whole.
    std::size_t characters = 0, at = 0;
    for (; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && characters++ == longestShown)
            return std::string(text.substr(0, at)) + "…";
    return std::string(text);
}

/// "第 12 行（张三）", or "张三（文件未改动）" for a row that the file left as it was.
std::string placeOf(const FileRow& row) {
    const std::string name = shortened(row.name);
    if (!row.line)
        return fmt::format("{}（文件未改动）", name);
    // A name that is empty or all spaces would leave bare brackets, so the line number stands
    // alone.
    return name.find_first_not_of(' ') == std::string::npos
               ? fmt::format("第 {} 行", *row.line)
               : fmt::format("第 {} 行（{}）", *row.line, name);
}

/// "PG、SG、SF、PF 或 C".
std::string oneOf(std::span<const std::string_view> codes) {
    std::string text;
    // The first index is tested before the last, so a single code gets no separator at all.
    for (std::size_t index = 0; index < codes.size(); ++index)
        text += fmt::format("{}{}",
                            index == 0                  ? ""
                            : index + 1 == codes.size() ? " 或 "
                                                        : "、",
                            codes[index]);
    return text;
}

std::string causeOf(const BadField& bad) {
    const FieldError& error = bad.error;
    const std::string_view name = nameOfField(bad.row.kind, error.field);
    // A missing field has no text to quote, so it returns before the quoting below. It gives the
    // number even when the name is known, to help in counting along the line.
    if (error.fault == FieldFault::Missing)
        return name.empty() ? fmt::format("缺少第 {} 项", error.field)
                            : fmt::format("缺少第 {} 项（{}）", error.field, name);
    // "位置 F ", or "位置（空）".
    const std::string field =
        fmt::format("{}{}", name.empty() ? fmt::format("第 {} 项", error.field) : name,
                    bad.text.empty() ? "（空）" : fmt::format(" {} ", shortened(bad.text)));
    switch (error.fault) {
    case FieldFault::Missing:
    case FieldFault::NotANumber:
        return field + "不是数字";
    case FieldFault::TooLow:
        // With a lowest value of 5, a 3 reads as "小于 5"; with a lowest of 0 the message says that
        // the number is negative.
        return error.lowest == 0 ? field + "是负数"
                                 : fmt::format("{}小于 {}", field, plain(error.lowest));
    case FieldFault::TooHigh:
        return fmt::format("{}大于 {}", field, plain(error.highest));
    case FieldFault::Unknown:
        // A list of codes means the field takes one of them; without one, it takes a whole number
        // within the range.
        if (!error.codes.empty())
            return fmt::format("{}不是 {}", field, oneOf(error.codes));
        return fmt::format("{}不是 {} 到 {} 的整数", field, plain(error.lowest),
                           plain(error.highest));
    }
    return field;
}

std::string causeOf(const NoWayToScore& refusal) {
    std::string club = refusal.club ? shortened(*refusal.club) : "联盟里有";
    // Every byte of a multi-byte UTF-8 character is 0x80 or more, so a last byte below that is
    // ASCII. A name that was cut ends in "…" and gets no space.
    if (!club.empty() && static_cast<unsigned char>(club.back()) < 0x80)
        club += ' '; // Between a Latin name and the Chinese after it.
    std::string text = fmt::format("{}的五人阵容几乎得不了分，加时赛可能永远分不出胜负", club);
    for (std::size_t index = 0; index < refusal.culprits.size(); ++index) {
        // Reaching this index proves that more remain: 13 culprits give ten names and "另有 3 人",
        // while exactly ten end the loop with no such tail.
        if (index == mostCulpritsNamed) {
            text += fmt::format("；另有 {} 人", refusal.culprits.size() - index);
            break;
        }
        const Culprit& culprit = refusal.culprits[index];
        text += fmt::format("{}{}{}", index == 0 ? "：" : "；", placeOf(culprit.row), culprit.what);
    }
    return text;
}

// `std::visit` needs an overload for each alternative of `ImportRefusal`, so a new kind of refusal
// does not compile until it has its wording here.
struct Cause {
    std::string operator()(const TooFewLines& refusal) const {
        return fmt::format("文件只有 {} 行，至少要有 {} 行", refusal.count, fewestRosterLines);
    }
    std::string operator()(const NothingToImport&) const {
        return fmt::format("文件里没有可导入的行，每行第一项应为 {}", oneOf(textsOf(LineKind{})));
    }
    std::string operator()(const NotUtf8& refusal) const {
        return fmt::format("第 {} 行有不是 UTF-8 的字节，文件应以 UTF-8 保存", refusal.line);
    }
    std::string operator()(const BadField& refusal) const {
        return placeOf(refusal.row) + causeOf(refusal);
    }
    std::string operator()(const TooManyTeams& refusal) const {
        // The ordinal is always one past the limit, so the row passed in has to be the first one
        // in excess.
        return fmt::format("{}是第 {} 个 Team 行，最多 {} 支球队", placeOf(refusal.row),
                           defaultTeamCount + 1, defaultTeamCount);
    }
    std::string operator()(const TooFewPlayers& refusal) const {
        // The club may be a row that the file never touched, in which case `placeOf` gives its
        // name without a line number.
        return fmt::format("{}只剩 {} 名球员，每队至少要有 {} 名", placeOf(refusal.club),
                           refusal.players, minPlayersToOrder);
    }
    std::string operator()(const NoWayToScore& refusal) const { return causeOf(refusal); }
};

} // namespace

std::string refusalText(const ImportRefusal& refusal) {
    return "数据不完整：" + std::visit(Cause{}, refusal);
}

std::string addressRefusalText(DownloadStatus status, const DownloadLimits& limits) {
    switch (status) {
    case DownloadStatus::TimedOut:
        return "名单地址错误：下载超时";
    case DownloadStatus::TooLarge:
        // The shift turns bytes into whole megabytes, rounding down: a limit of `1 << 20` reads as
        // 1.
        return fmt::format("名单地址错误：文件大于 {} MB", limits.maxBytes >> 20);
    // These share the general text after the switch. Listing them instead of using a default lets
    // the compiler warn when a status is added.
    case DownloadStatus::Done:
    case DownloadStatus::Unreachable:
    case DownloadStatus::HttpError:
        break;
    }
    return "名单地址错误：无法从这个地址下载";
}

} // namespace zelvor
