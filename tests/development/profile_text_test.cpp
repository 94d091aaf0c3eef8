/*
 * Checks the exact wording of the profile's lines on awards, contract, team and past seasons. The
 * tests fill in just the fields a line depends on and compare whole strings, so spaces, full stops
 * and units count. The contract test keeps changing a single player, which also shows which state
 * wins when several apply.
 */
#include "development/profile_text.h"
#include "support/sample_league.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

TEST(ProfileText, TheAwardsLineTellsOfTheDraftAsFarAsItIsKnown) {
    // An unknown round and pick leave just the year, and no year at all gives the word for none.
    // 13 takes th although 3 takes rd, while 22 and 31 follow their last digit.
    const std::tuple<int, int, int, std::string> cases[] = {
        {0, 0, 0, "没有"},
        {2015, 0, 0, "Drafted 2015"},
        {2016, 0, 0, "选秀 2016"},
        {2017, 2, 1, "选秀 2017 2nd 轮, 1st 顺位."},
        {2017, 1, 13, "选秀 2017 1st 轮, 13th 顺位."},
        {2017, 1, 22, "选秀 2017 1st 轮, 22nd 顺位."},
        {2017, 1, 31, "选秀 2017 1st 轮, 31st 顺位."},
    };
    PlayerRecord player;
    for (const auto& [year, round, pick, text] : cases) {
        player.DraftYear = year;
        player.DraftRound = round;
        player.DraftPick = pick;
        EXPECT_EQ(awardsText(player), text);
    }
}

TEST(ProfileText, AnAwardWonOnceHasItsYearAndOneWonOftenItsCount) {
    PlayerRecord player;
    player.AwardYears[Award::Championship] = {2017};
    player.AwardYears[Award::AllStar] = {2016, 2018};
    // The awards come out in a fixed order, not in the order they were filled in above. The
    // leading space belongs to the text.
    EXPECT_EQ(awardsText(player), " 2 x 全明星. 2017 总冠军.");
}

TEST(ProfileText, TheContractLineFollowsHimFromClubToRetirement) {
    League league = sampleLeague();
    league.team(2).CityName = "城";
    PlayerRecord player;
    player.TeamId = 2;
    player.ContractYears = 2;
    player.Salary = 4.2;
    EXPECT_EQ(profileContractText(league, player), "2 年, 4.20百万");
    player.ContractYears = 0;
    player.TeamId = noTeam;
    EXPECT_EQ(profileContractText(league, player), "合同到期");
    // An offer takes the place of the expired contract and names the club that made it.
    player.OfferTeam = 2;
    player.OfferYears = 3;
    player.OfferSalary = 1.5;
    EXPECT_EQ(profileContractText(league, player), "城 3 年, 1.50百万");
    // The offer is still set, yet retirement takes precedence over it.
    player.TeamId = outOfLeague;
    player.RetiredYear = 2020;
    EXPECT_EQ(profileTeamText(league, player), "Retired Player 2020");
    EXPECT_EQ(profileContractText(league, player), "退役球员 2020");
    player.Traits[Trait::FutureHallOfFamer] = 1;
    EXPECT_EQ(profileContractText(league, player), "进入名人堂 2020");
}

TEST(ProfileText, ASeasonEndedWithoutATeamNamesNoCity) {
    // The league is a default one, so the line has to come from the year alone, without a club's
    // city.
    EXPECT_EQ(careerSeasonText(League{}, {.TeamId = noTeam, .Year = 2018}), "2018 自由球员");
}

} // namespace
} // namespace zelvor
