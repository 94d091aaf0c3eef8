/*
 * Adds up the user's income and wages into a projection, which the settlement writes back as the
 * new funds.
 */
#include "season/finances.h"

namespace zelvor {

FinanceProjection projectFinances(const League& league) {
    const GameVariables& vars = league.vars;
    FinanceProjection money;
    money.revenue = (vars.TicketRevenue + vars.PlayoffRevenue + vars.MerchandiseRevenue +
                     vars.InternationalRevenue) /
                    currencyPerMillion;
    for (StaffRole post : staffPosts) {
        if (const CoachRecord* coach = league.userStaff(post)) {
            money.staffWages += coach->Salary;
            if (coach->ContractYears == 1)
                money.expiringWages += coach->Salary;
        }
    }
    for (PlayerId id : league.userRoster())
        if (league.player(id).ContractYears <= 1)
            money.expiringWages += league.player(id).Salary;
    // Expiring wages of players and staff alike come off the payroll. With revenue 100, funds 50,
    // staff 10, payroll 90 and 20 expiring, this gives 100 + 50 - 10 - (90 - 20) = 70.
    money.projectedFunds = money.revenue + vars.TeamFunds - money.staffWages -
                           (league.userTeam().Payroll - money.expiringWages);
    return money;
}

void UpdateAllFunds(League& league) {
    GameVariables& vars = league.vars;
    // Must come before the revenues are cleared, since the projection reads them.
    vars.TeamFunds = projectFinances(league).projectedFunds;
    vars.TicketRevenue = vars.PlayoffRevenue = 0;
    vars.MerchandiseRevenue = vars.InternationalRevenue = 0;
}

} // namespace zelvor
