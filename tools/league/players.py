"""The 454 players: 30 rosters with a star or two, starters and a bench, then the free agents."""

import math
from collections import Counter
from statistics import NormalDist

from athletes import POSITIONS, draw_athlete, height_text, overall, tune_overall
from shaping import Spread, clamp, deal, shape_columns, shaped

ROSTERED = dict(PG=82, SG=82, SF=77, PF=83, C=67)
FREE_AGENTS = dict(PG=10, SG=10, SF=15, PF=12, C=16)
TEAM_WITHOUT_SMALL_FORWARD = 2
TALENT_BY_DEPTH = [2, 1.25, 0.8, 0.5, 0.3, 0.1, -0.1, -0.25, -0.4, -0.5, -0.6, -0.7, -0.8, -0.9, -1]
FREE_AGENT_TALENT = -0.85

BEST_OVERALL, WORST_OVERALL = 97.165, 29.2
SUPERSTARS = 14
MINIMUM_WAGE, MINIMUM_WAGE_OVERALL, PLAYERS_ON_MINIMUM = 0.28, 37.44, 18
LOWEST_PAYROLL, HIGHEST_PAYROLL = 47.0, 81.4

SPREADS = {
    "Age": Spread(19, 27, 41),
    "HeightCm": Spread(175.9, 201.5, 222.5, 1),
    "WeightLb": Spread(161, 220, 317),
    "Defence": Spread(21, 68, 100),
    "StatlineTurnovers": Spread(0.25, 1.54, 4.6, 2),
    "StatlineFreeThrowAttempts": Spread(0.4, 2.43, 10.2, 2),
    "StatlineFreeThrowPct": Spread(0.42, 0.76, 0.933, 3),
    "StatlineTwoPointAttempts": Spread(2.64, 7.175, 17.3, 2),
    "StatlineTwoPointPct": Spread(0.37, 0.477, 0.63, 3),
    "StatlineThreePointAttempts": Spread(0.02, 2.68, 9.6, 2),
    "StatlineThreePointPct": Spread(0.08, 0.324, 0.484, 3),
    "StatlineOffensiveRebounds": Spread(0.1, 0.985, 4.91, 2),
    "Flashiness": Spread(1, 36, 100),
    "StatlineDefensiveRebounds": Spread(1.56, 3.94, 10.3, 2),
    "FastBreak": Spread(2, 60, 100),
    "StatlineAssists": Spread(0.14, 1.975, 11.7, 2),
    "Personality": Spread(8, 70, 100),
    "Potential": Spread(38, 66, 90),
    "StatlineSteals": Spread(0.13, 0.905, 2.21, 2),
    "StatlineBlocks": Spread(0.02, 0.455, 4.03, 2),
    "Stamina": Spread(20, 72, 100),
}


def salary(player):
    return max(MINIMUM_WAGE, math.floor((overall(player) ** 2 - 1300) * 0.28) / 100)


def depth_charts(rng, sizes):
    """Each team's positions from its best player to its worst: a starting five, then the rest."""
    charts = []
    for team in range(len(sizes)):
        five = POSITIONS if team != TEAM_WITHOUT_SMALL_FORWARD else ["PG", "SG", "SG", "PF", "C"]
        charts.append(rng.sample(five, 5) + rng.sample(five, 5))
    left = Counter(ROSTERED) - Counter(position for chart in charts for position in chart)
    for team in sorted(range(len(sizes)), key=lambda team: team != TEAM_WITHOUT_SMALL_FORWARD):
        chart = charts[team]
        while len(chart) < sizes[team]:
            open_positions = [p for p in POSITIONS if left[p] and p in chart]
            position = min(open_positions, key=lambda p: (chart.count(p), -left[p] * rng.random()))
            left[position] -= 1
            chart.append(position)
    return charts


def draw_player(rng, team, position, talent):
    # Stars are in their prime; benches hold the very young and the very old.
    age = rng.triangular(21, 35, 26) if talent > 1 else rng.triangular(18.5, 40, 23.5)
    return draw_athlete(rng, position, talent, age) | {"TeamId": team, "ImportTag": ""}


def add_oddities(players):
    """Every league has players who never shoot a three or block a shot, and a freak or two."""

    def lowest(column, count):
        return sorted(players, key=lambda player: player[column])[:count]

    for player in lowest("StatlineThreePointAttempts", 14):
        player["StatlineThreePointAttempts"] = player["StatlineThreePointPct"] = 0
    poor_shooters = lowest("StatlineFreeThrowPct", 100)
    for player in sorted(poor_shooters, key=lambda p: p["StatlineFreeThrowAttempts"])[:2]:
        player["StatlineFreeThrowAttempts"] = player["StatlineFreeThrowPct"] = 0
    for player in lowest("StatlineBlocks", 9):
        player["StatlineBlocks"] = 0
    lowest("StatlineTwoPointPct", 1)[0]["StatlineTwoPointPct"] = 0.294
    dunkers = [p for p in players if p["Position"] == "C" and p["StatlineTwoPointPct"] > 0.5]
    min(dunkers, key=lambda p: p["StatlineTwoPointAttempts"])["StatlineTwoPointPct"] = 0.75


def span_overalls(players):
    ranked = sorted(players, key=overall)
    for rank, player in enumerate(ranked):
        if rank < PLAYERS_ON_MINIMUM:
            low, high = WORST_OVERALL + 0.3 * rank, MINIMUM_WAGE_OVERALL - 0.2
        else:
            low, high = MINIMUM_WAGE_OVERALL + 0.1 + 0.05 * (rank - PLAYERS_ON_MINIMUM), BEST_OVERALL - 2
        tune_overall(player, clamp(overall(player), low, high), SPREADS)
    for rank, player in enumerate(reversed(ranked[-SUPERSTARS:])):
        tune_overall(player, max(overall(player), BEST_OVERALL - 4.2 * rank**0.6), SPREADS)
    tune_overall(ranked[0], WORST_OVERALL, SPREADS)
    tune_overall(ranked[-1], BEST_OVERALL, SPREADS)


def span_payrolls(rng, players, teams):
    """Swaps like players between teams until the payrolls run from the lowest to the highest."""
    payrolls = [sum(salary(p) for p in players if p["TeamId"] == team) for team in range(teams)]
    middle = round(sorted(payrolls)[teams // 2], 1)
    wanted = shaped(payrolls, Spread(LOWEST_PAYROLL, middle, HIGHEST_PAYROLL, 1))
    weights = [1000 if payroll in (LOWEST_PAYROLL, HIGHEST_PAYROLL) else 1 for payroll in wanted]

    def cost(team, change):
        payroll = payrolls[team] + change
        excess = payroll - clamp(payroll, LOWEST_PAYROLL, HIGHEST_PAYROLL)
        return weights[team] * (payroll - wanted[team]) ** 2 + 1000 * excess**2

    rostered = [player for player in players if player["TeamId"] >= 0]
    for _ in range(100_000):
        one, other = rng.sample(rostered, 2)
        a, b = one["TeamId"], other["TeamId"]
        if a == b or one["Position"] != other["Position"] or abs(overall(one) - overall(other)) > 4:
            continue
        change = salary(other) - salary(one)
        if cost(a, change) + cost(b, -change) < cost(a, 0) + cost(b, 0):
            one["TeamId"], other["TeamId"] = b, a
            payrolls[a] += change
            payrolls[b] -= change


def add_tags(rng, players):
    """Marks last year's draftees, and gives each trait to players whom it suits."""

    def tag(code, count, fit, free_agents=False):
        pool = [p for p in players if not p["ImportTag"] and (p["TeamId"] < 0) == free_agents]
        for player in sorted(pool, key=fit, reverse=True)[:count]:
            player["ImportTag"] = code

    def legend(player):
        return overall(player) + 2.5 * player["Age"]

    def showman(player):
        return player["Flashiness"] + rng.uniform(0, 40)

    def general(player):
        return player["StatlineAssists"] + player["Age"] / 3

    tag("2015", 25, lambda p: -p["Age"] + rng.uniform(0, 3) - max(0, overall(p) - 68))
    for code, count, fit in [("HF", 8, legend), ("CG", 5, general), ("SP", 18, showman)]:
        tag(code, count, fit)
        tag(code, 1, fit, free_agents=True)
    tag("EX", 10, lambda p: p["StatlineThreePointAttempts"] + rng.uniform(0, 3))
    tag("PT", 17, lambda p: p["Personality"] + rng.uniform(0, 40))
    tag("IH", 23, lambda p: overall(p) + rng.uniform(0, 50))
    tag("HH", 28, lambda p: overall(p) + rng.uniform(0, 70))
    tag("IR", 1, lambda p: rng.random())


def make_players(rng, names, roster_sizes):
    teams = len(roster_sizes)
    strengths = [NormalDist(0, 0.13).inv_cdf((rank + 0.5) / teams) for rank in range(teams)]
    rng.shuffle(strengths)
    players = []
    for team, chart in enumerate(depth_charts(rng, roster_sizes)):
        for depth, position in enumerate(chart):
            lift = strengths[team] * (2.5 if depth < 3 else 1) + rng.gauss(0, 0.15)
            players.append(draw_player(rng, team, position, TALENT_BY_DEPTH[depth] + lift))
    for position in deal(FREE_AGENTS):
        players.append(draw_player(rng, -1, position, rng.gauss(FREE_AGENT_TALENT, 0.25)))

    shape_columns(players, SPREADS)
    add_oddities(players)
    span_overalls(players)
    span_payrolls(rng, players, teams)
    add_tags(rng, players)

    players.sort(key=lambda p: (p["TeamId"] < 0, p["TeamId"], -overall(p)))
    for index, player in enumerate(players):
        abroad = player["ImportTag"] == "IH" or (player["ImportTag"] != "HH" and rng.random() < 0.1)
        player["FirstName"], player["LastName"] = names.foreigner() if abroad else names.american()
        player["HeightText"] = height_text(player["HeightCm"])
        player["PlayerId"] = index
    names.add_long_names([p for p in players if p["ImportTag"] == ""])
    return players
