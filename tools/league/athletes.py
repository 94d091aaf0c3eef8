"""Draws one player: a body and a stat line per 30 minutes from his position, talent and style."""

from shaping import clamp

POSITIONS = ["PG", "SG", "SF", "PF", "C"]
HEIGHT_CM = dict(PG=189, SG=196, SF=202, PF=206.5, C=211.5)

# The ordinary player of each position, in the order of POSITIONS.
TYPICAL = {
    "twos": (7.1, 6.6, 6.3, 7.7, 7.9),
    "threes": (3.6, 4.5, 3.9, 2.9, 2.2),
    "two_pct": (0.455, 0.460, 0.474, 0.490, 0.520),
    "three_pct": (0.340, 0.355, 0.340, 0.325, 0.310),
    "free_pct": (0.805, 0.800, 0.760, 0.720, 0.660),
    "off_boards": (0.50, 0.58, 0.95, 2.05, 2.85),
    "def_boards": (2.65, 2.95, 3.95, 5.45, 6.40),
    "assists": (5.1, 2.3, 1.8, 1.5, 1.3),
    "steals": (1.15, 1.0, 1.0, 0.75, 0.66),
    "blocks": (0.18, 0.26, 0.45, 0.90, 1.55),
    "pace": (72, 67, 62, 51, 39),
}
CHANCE_OF_RANGE = dict(PG=0.97, SG=0.99, SF=0.95, PF=0.55, C=0.17)


def draw_athlete(rng, position, talent, age):
    """`talent` is 0 for an ordinary player, about 2 for a star and -1 for the end of a bench."""
    typical = {name: values[POSITIONS.index(position)] for name, values in TYPICAL.items()}
    size, touch, scoring, grit, spring = (clamp(rng.gauss(0, 1), -2.3, 2.3) for _ in range(5))
    offence = talent + 0.5 * scoring
    defence = 0.65 * talent + 0.7 * grit - 0.3 * scoring
    has_range = rng.random() < CHANCE_OF_RANGE[position]
    height = HEIGHT_CM[position] + 3.3 * size

    def volume(name, lift, noise):
        return typical[name] * clamp(1 + lift, 0.4, 2.0) * (1 + rng.uniform(-noise, noise))

    twos = volume("twos", 0.26 * offence - 0.10 * touch, 0.15)
    threes = volume("threes", 0.12 * offence + 0.27 * touch, 0.2)
    three_pct = typical["three_pct"] + 0.028 * touch + 0.01 * offence + rng.gauss(0, 0.012)
    if not has_range:
        threes = rng.uniform(0.02, 0.4)
        three_pct = rng.uniform(0.08, 0.28)
    assists = volume("assists", 0.24 * talent - 0.06 * size, 0.3)
    return {
        "Position": position,
        "Age": age,
        "HeightCm": height,
        "WeightLb": 218 + 2.7 * (height - 201) + rng.gauss(0, 9),
        "StatlineGames": 1,
        "StatlineMinutes": 30,
        "Defence": 66 + 11 * defence + rng.gauss(0, 4),
        "StatlineTurnovers": (0.2 + 0.11 * twos + 0.22 * assists) * rng.uniform(0.8, 1.2),
        "StatlineFreeThrowAttempts": twos * (0.33 + 0.045 * offence) * rng.uniform(0.7, 1.3),
        "StatlineFreeThrowPct": typical["free_pct"] + 0.045 * touch + rng.gauss(0, 0.025),
        "StatlineTwoPointAttempts": twos,
        "StatlineTwoPointPct": typical["two_pct"] + 0.018 * talent + rng.gauss(0, 0.02),
        "StatlineThreePointAttempts": threes,
        "StatlineThreePointPct": three_pct,
        "StatlineOffensiveRebounds": volume(
            "off_boards", 0.07 * talent + 0.1 * size + 0.1 * spring - 0.2 * has_range + 0.15, 0.2
        ),
        "Flashiness": 34 + 16 * talent + 7 * spring + rng.gauss(0, 7),
        "StatlineDefensiveRebounds": volume("def_boards", 0.13 * talent + 0.07 * size, 0.15),
        "FastBreak": typical["pace"] + 6 * talent + 9 * spring - 1.1 * (age - 27),
        "StatlineAssists": assists,
        "Personality": rng.triangular(5, 100, 84),
        "Potential": 66 + 3 * talent - 1.3 * (age - 27) + rng.gauss(0, 5),
        "StatlineSteals": volume("steals", 0.22 * defence + 0.06 * talent, 0.25),
        "StatlineBlocks": volume("blocks", 0.22 * defence + 0.15 * size + 0.1 * spring, 0.3),
        "Stamina": 70 + 9 * talent - 0.7 * max(0, age - 29) + rng.gauss(0, 7),
    }


def points(player, three_point_weight=3):
    return (
        player["StatlineFreeThrowAttempts"] * player["StatlineFreeThrowPct"]
        + player["StatlineTwoPointAttempts"] * player["StatlineTwoPointPct"] * 2
        + player["StatlineThreePointAttempts"] * player["StatlineThreePointPct"] * three_point_weight
    )


def overall(player, flashiness_divisor=14):
    """The game's value of a player; a draft class divides flashiness by 25."""
    return 1.3 * (
        points(player, three_point_weight=1)
        + player["StatlineDefensiveRebounds"]
        + player["StatlineOffensiveRebounds"]
        + 1.5 * player["StatlineAssists"]
        + 4 * player["StatlineSteals"]
        + 2 * player["StatlineBlocks"]
        + (30 - player["Age"]) / 2
        + player["Defence"] / 10
        + (player["FastBreak"] + player["Stamina"]) / 15
        + player["Flashiness"] / flashiness_divisor
        - 2 * player["StatlineTurnovers"]
    )


def height_text(centimetres):
    feet, inches = divmod(centimetres / 2.54, 12)
    return f"{int(feet)}'{int(inches)}"


def tune_overall(player, wanted, spreads, flashiness_divisor=14):
    """Nudges a player to an overall. No column crosses its median or reaches its ends."""
    columns = ["StatlineTwoPointAttempts", "StatlineDefensiveRebounds", "StatlineAssists",
               "StatlineSteals", "StatlineOffensiveRebounds", "StatlineTurnovers"]

    def miss():
        return abs(overall(player, flashiness_divisor) - wanted)

    def nudge(column, step):
        low, median, high, _ = spreads[column]
        floor, ceiling = (low, median - 0.01) if player[column] < median else (median + 0.01, high)
        before, value = miss(), player[column]
        moved = round(value + step, 2)
        if floor < value < ceiling and floor < moved < ceiling:
            player[column] = moved
            if miss() >= before:
                player[column] = value
        return player[column] != value

    while any([nudge(column, step) for column in columns for step in (0.01, -0.01)]):
        pass
