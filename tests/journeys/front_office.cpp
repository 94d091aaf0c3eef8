/*
 * Turns a manager's decisions into taps. Each dealing reads the league to choose a person, finds
 * the row in the list on the screen, opens the profile and works the contract page until the offer
 * looks good enough. It then closes the boxes that the answer brings and returns to the list. The
 * league and the offer are read anew between taps, because the taps change them. The caller must
 * have opened the right menu or list first.
 */
#include "journeys/front_office.h"

#include "draft/draft.h"
#include "league/check.h"
#include "league/values.h"
#include "personnel/staff.h"
#include "personnel/standing_offer.h"
#include "season/purchases.h"
#include "season/turnover.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace zelvor {
namespace {

constexpr int wantedRosterSize = 12;
constexpr double sureInterest = 82; ///< Above any player's reluctance.
constexpr int mostRaises = 16;      ///< A fifth of the asking wage.
constexpr double overallWorthKeeping = 55;
constexpr double ampleFunds = 150;

bool holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

void dismissBoxes(Driver& game) {
    // Comes before any box is closed, and adds what checkLeague finds, as a hint at why the save
    // failed.
    if (game.app().screen.saveWarning.shown())
        throw std::runtime_error(
            fmt::format("a save failed: {}", fmt::join(checkLeague(game.app().league), " ")));
    while (game.shows("AlertList"))
        game.tap("AlertList.Done");
    // Closes the box with the highest index first, so of three boxes AlertPage[2] goes first.
    // Counting again each time also catches a box that opens when another closes.
    while (const int boxes = game.count("AlertPage"))
        game.tap(fmt::format("AlertPage[{}].Done", boxes - 1));
}

void FrontOffice::openProfile(int ident) {
    const ui::RowList& rows = game_.app().screen.ArrayDisp1;
    const auto row =
        std::ranges::find_if(rows, [ident](const auto& row) { return row->Ident == ident; });
    if (row == rows.end())
        throw std::runtime_error(fmt::format("the list has no row for {}", ident));
    // The position in the list doubles as the index on the screen, so the third row is addressed
    // with [2].
    const std::string path = fmt::format("{}[{}]", (*row)->name(), row - rows.begin());
    game_.scrollTo(path);
    game_.tap(path);
    // Without this check, a tap that went astray would have the rest of the dealing done with
    // somebody else.
    if (game_.app().selection.PID != ident)
        throw std::runtime_error(path + ": the tap did not select it");
    game_.tap("PlayerBioSideScreen.Presentation1.BioBtn");
}

void FrontOffice::offerContract(PlayerId id, bool mayRaiseWage) {
    openProfile(id);
    game_.tap("PlayerBio.Btn5");
    if (game_.shows("PlayerBio.SignOrDrop"))
        game_.tap("PlayerBio.SignOrDrop.Resign");
    const PlayerRecord& player = league().player(id);
    // A reference to the live offer, so the loops below see what each tap has changed.
    const ContractOffer& offer = league().vars;
    // With no rival, interest alone decides. Once a team has made an offer, this one has to beat
    // it in wage and years.
    const auto tempts = [&] {
        return player.OfferTeam == noTeam
                   ? offer.OfferInterest > sureInterest
                   : beatsOffer(player, offer.OfferedWage, offer.OfferedYears);
    };
    // The role is raised before the wage, so that money is added only if the promise is not
    // enough.
    while (offer.OfferInterest <= sureInterest && offer.OfferedRoleText < OfferRole::Franchise)
        game_.tap("PlayerBio.ContractPage.RolePlus");
    for (int raises = 0; mayRaiseWage && raises < mostRaises && !tempts(); ++raises)
        game_.tap("PlayerBio.ContractPage.WagePlus");
    // Offered even when the raises have run out, so the answer may be a refusal, and callers must
    // not count on a signing.
    game_.tap("PlayerBio.ContractPage.Offer");
    dismissBoxes(game_);
    game_.tap("PlayerBio.Close");
}

double FrontOffice::spendable() {
    const GameVariables& vars = league().vars;
    // Wages in offers still open count as spent: cap room of 30, funds of 50 and open offers of 10
    // leave 20. The result can be negative.
    return std::min(capRoom(league(), vars.UserTeamId), vars.TeamFunds) - vars.PendingOfferWages;
}

std::optional<PlayerId> FrontOffice::bestFreeAgent(double budget,
                                                   const std::vector<PlayerId>& passedOver) {
    std::optional<PlayerId> best;
    for (const PlayerId id : league().FreeAgents) {
        const double overall = league().player(id).Overall;
        // Equal players leave the earlier one in place, because only a higher overall replaces
        // him.
        if (PlayerAskingWage(overall) <= budget && !holds(passedOver, id) &&
            (!best || overall > league().player(*best).Overall))
            best = id;
    }
    return best;
}

void FrontOffice::fillRoster() {
    const auto missing = [&](int size) { return size - std::ssize(league().userRoster()); };
    std::vector<PlayerId> asked;
    game_.tap("MainMenuPersonel.Btn4");
    while (missing(wantedRosterSize) > 0) {
        // An even share for each empty place, less room for the raises: 60 to spend on 5 places
        // gives 12 each, and 12 / 1.2 lets him ask 10 and still be raised by a fifth.
        const auto id = bestFreeAgent(spendable() / missing(wantedRosterSize) / 1.2, asked);
        if (!id)
            break;
        // Noted before the answer is known. Somebody who refuses is not asked again, so the loop
        // ends even if nobody signs.
        asked.push_back(*id);
        offerContract(*id, true);
    }

    // Whatever its money, a team too small to play may have the cheapest at their price.
    for (int offers = 0; missing(minPlayersToPlay) > 0; ++offers) {
        if (league().FreeAgents.empty() || offers > 200)
            throw std::runtime_error("the team cannot get the players to go on");
        // Pairs compare by price first. The minus sign makes the keener of two equally cheap
        // players the smaller, and so the first to be asked.
        const auto priceThenDesire = [&](PlayerId id) {
            const PlayerRecord& player = league().player(id);
            return std::pair(PlayerAskingWage(player.Overall), -player.SignDesire);
        };
        offerContract(std::ranges::min(league().FreeAgents, {}, priceThenDesire), false);
    }
}

void FrontOffice::keepExpiringPlayers() {
    for (const PlayerId id : expiringPlayers(league()))
        if (const PlayerRecord& player = league().player(id);
            player.ContractYears < 1 && player.Overall >= overallWorthKeeping)
            offerContract(id, true);
}

void FrontOffice::bidForFreeAgents() {
    constexpr int bidsInWeek = 3;
    std::vector<PlayerId> bidFor;
    // Offers from earlier visits count too, so he neither bids twice for a player nor promises
    // more places than he has.
    for (const PlayerId id : league().FreeAgents)
        if (league().isUser(league().player(id).OfferTeam))
            bidFor.push_back(id);
    for (int bid = 0; bid < bidsInWeek; ++bid) {
        // Open bids count as filled places: with 8 on the roster and 2 bids, 2 of the 12 places
        // remain. He then looks for a player at up to half the money, and for the last place at
        // all of it but the room for raises.
        const auto places =
            wantedRosterSize - std::ssize(league().userRoster()) - std::ssize(bidFor);
        const auto id = bestFreeAgent(spendable() / (places > 1 ? 2 : 1.2), bidFor);
        if (places <= 0 || !id)
            return;
        bidFor.push_back(*id);
        offerContract(*id, true);
    }
}

void FrontOffice::offerPost(CoachId id, StaffRole post) {
    constexpr double sureCoachInterest = 90;
    const ContractOffer& offer = league().vars;
    openProfile(id);
    game_.tap("CoachBio.Btn5");
    // The post must be one that RolePlus can reach, since nothing else ends this loop.
    while (offer.OfferedRoleText != postRoles[post])
        game_.tap("CoachBio.ContractPage.RolePlus");
    for (int raises = 0; raises < 2 * mostRaises && offer.OfferInterest <= sureCoachInterest;
         ++raises)
        game_.tap("CoachBio.ContractPage.WagePlus");
    game_.tap("CoachBio.ContractPage.Offer");
    dismissBoxes(game_);
    // The profile may already have closed after the offer, so it is closed only if it still shows.
    if (game_.shows("CoachBio"))
        game_.tap("CoachBio.Close");
}

void FrontOffice::fillVacantPosts() {
    constexpr int candidates = 15;
    const ui::RowList& rows = game_.app().screen.ArrayDisp1;
    for (const StaffRole post : staffPosts)
        for (int row = 0; row < std::min(candidates, rows.size()) && !league().userStaff(post);
             ++row)
            offerPost(rows[row].Ident, post);
}

void FrontOffice::scoutRookies() {
    constexpr int rookies = 4, hoursEach = 3;
    if (!league().userStaff(StaffRole::Scout))
        return;
    game_.tap("PlayerBioSideScreen.Presentation1.BioBtn");
    for (int rookie = 0; rookie < rookies; ++rookie) {
        // At most 4 times 3 hours are spent, and fewer when the scout runs out of them.
        for (int hour = 0; hour < hoursEach && league().vars.ScoutHours > 0; ++hour)
            game_.tap("RookieBio.Stats.Offer");
        dismissBoxes(game_);
        game_.tap("RookieBio.Stats.CyclePlayersPlus");
    }
    game_.tap("RookieBio.Close");
}

void FrontOffice::scoutAbroad() {
    game_.tap("MainMenuPersonel.Btn6");
    // The remainder moves on by one each year and repeats after six: 2024 gives 2, and 2025 gives
    // 3.
    game_.tap(fmt::format("WorldSelection[{}]", league().vars.SeasonYear % 6));
    game_.tap("FASortOptions.Scout.Explore");
    dismissBoxes(game_);
    if (game_.shows("RookiePlayerDisp")) {
        game_.tap("PlayerBioSideScreen.Presentation1.BioBtn");
        if (game_.shows("ProspectBio.Btn5"))
            game_.tap("ProspectBio.Btn5");
        if (game_.shows("ProspectBio.ContractPage.Offer"))
            game_.tap("ProspectBio.ContractPage.Offer");
        dismissBoxes(game_);
        game_.tap("ProspectBio.Close");
    }
    game_.tap("FASortOptions.Scout.Btn5");
}

void FrontOffice::draftBestRookie() {
    // Takes the first rookie he is allowed to draft, who is the best only as far as the list is in
    // that order.
    const auto best = std::ranges::find_if(league().Rookies, [&](const PlayerRecord& rookie) {
        return userMayDraft(league(), rookie.PlayerId);
    });
    if (best == league().Rookies.end())
        throw std::runtime_error("the user is on the clock with nobody to pick");
    openProfile(best->PlayerId);
    game_.tap("RookieBio.DraftBtn.Btn2");
}

void FrontOffice::upgradeFacility(int facility) {
    if (league().vars.TeamFunds < ampleFunds)
        return;
    game_.tap("MainTeamMenu.Btn6");
    // Facilities count from 0 and their buttons from 1, so facility 0 is Btn1.
    game_.tap(fmt::format("FacilitiesMC.FacilityDisp.Btn{}", facility + 1));
    dismissBoxes(game_);
    game_.tap("FacilitiesMC.Btn5");
}

} // namespace zelvor
