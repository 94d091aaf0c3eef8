/*
 * Builds the lines of text on a player's profile from his record. Negative team ids are codes and
 * must be told apart before a team is looked up: `noTeam` marks a free agent, and the other
 * negative values are worded as retirement. Missing facts shorten a text or empty it, while
 * contract and awards have a wording of their own for having nothing to show.
 */
#include "development/profile_text.h"

#include "league/person_text.h"

#include <fmt/format.h>

namespace zelvor {
namespace {

/// The draft before the first season: only its year is known.
constexpr int factoryDraftYear = firstSeasonYear - 1;

/// A player who went unsigned leaves the league without a year of retirement.
std::string withRetiredYear(std::string_view text, const PlayerRecord& player) {
    return std::string(text) + (player.RetiredYear ? std::to_string(*player.RetiredYear) : "");
}

std::string ordinal(int number) {
    constexpr std::string_view endings[] = {"th", "st", "nd", "rd"};
    // The tens digit decides first, so 11, 12 and 13 take "th", as does 112, while 21 takes "st".
    const bool teen = number / 10 % 10 == 1;
    // Last digits above 3 share entry 0 with the digit 0 itself.
    return fmt::format("{}{}", number, endings[teen || number % 10 > 3 ? 0 : number % 10]);
}

std::string draftText(const PlayerRecord& player) {
    if (player.DraftYear < factoryDraftYear)
        return {};
    if (player.DraftYear == factoryDraftYear)
        return "Drafted 2015";
    // Year 2020, round 1 and pick 3 give "选秀 2020 1st 轮, 3rd 顺位."; without a round the year stands
    // alone, even if a pick is set.
    std::string text = fmt::format("选秀 {}", player.DraftYear);
    if (player.DraftRound > 0)
        text += player.DraftRound == 1 ? " 1st 轮," : " 2nd 轮,";
    if (player.DraftRound > 0 && player.DraftPick > 0)
        text += fmt::format(" {} 顺位.", ordinal(player.DraftPick));
    return text;
}

} // namespace

std::string profileTeamText(const League& league, const PlayerRecord& player) {
    // Only ids from 0 up may index the league's teams.
    if (player.TeamId >= 0)
        return teamName(league.team(player.TeamId));
    if (player.TeamId == noTeam)
        return "自由球员";
    return withRetiredYear(player.TeamId == retiredToStaff ? "加入工作人员 " : "Retired Player ",
                           player);
}

std::string contractText(const League& league, const PlayerRecord& player) {
    if (player.ContractYears >= 1)
        return termsText(player.ContractYears, player.Salary);
    // An offer shows only while the player is a free agent without a contract; a negative
    // `OfferTeam` means that there is none.
    if (player.TeamId == noTeam && player.OfferTeam >= 0)
        return league.team(player.OfferTeam).CityName + " " +
               termsText(player.OfferYears, player.OfferSalary);
    return "合同到期";
}

std::string profileContractText(const League& league, const PlayerRecord& player) {
    // Retirement is settled before the contract, because `contractText` does not look for it and
    // would show years left over or an expired contract.
    if (player.TeamId < noTeam)
        return withRetiredYear(player.has(Trait::FutureHallOfFamer) ? "进入名人堂 " : "退役球员 ",
                               player);
    return contractText(league, player);
}

std::string injuryText(const PlayerRecord& player) {
    if (player.InjuryGames <= 0)
        return {};
    return fmt::format("{}, {} 场比赛", player.InjuryName, player.InjuryGames);
}

std::string originText(const Hometown& origin) {
    // Without a town nothing is shown, even if the country is known.
    if (origin.Town.empty())
        return {};
    // An empty region takes its comma with it: "Lyon, France".
    return origin.Town + ", " + (origin.Region.empty() ? "" : origin.Region + ", ") +
           origin.Country;
}

std::string careerSeasonText(const League& league, const CareerSeason& season) {
    return fmt::format("{} {}", season.Year,
                       season.TeamId >= 0 ? league.team(season.TeamId).CityName : "自由球员");
}

std::string awardsText(const PlayerRecord& player) {
    std::string text = draftText(player);
    for (Award award : allOf<Award>()) {
        const std::vector<int>& years = player.AwardYears[award];
        // Repeated awards show their count, a single one its year. Rookie of the Year is never
        // counted; its first year is shown.
        if (years.size() > 1 && award != Award::RookieOfYear)
            text += fmt::format(" {} x {}.", years.size(), textOf(award));
        else if (!years.empty())
            text += fmt::format(" {} {}.", years.front(), textOf(award));
    }
    // A draft text alone is enough to keep this from reading "没有".
    return text.empty() ? "没有" : text;
}

} // namespace zelvor
