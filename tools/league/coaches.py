"""The 113 coaches: 30 head coaches, 30 assistants and 53 without a team."""

from statistics import median

from shaping import Spread, clamp, half_up, shaped

# role, number, ages, overalls
GROUPS = [
    ("HC", 30, Spread(37, 52, 65), (61, 78)),
    ("AC", 30, Spread(31, 46, 64), (52, 73)),
    ("NA", 53, Spread(29, 49, 69), (38, 83)),
]

# weight in the overall; minimum, median and maximum of all; median of each group
SKILLS = {
    "ShotSelectionCoaching": (3, 11, 60, 93, (69.5, 57, 57)),
    "BallMovementCoaching": (3, 13, 65, 95, (70.5, 59.5, 55)),
    "ReboundingCoaching": (3, 10, 64, 96, (71.5, 54.5, 64)),
    "DefenceCoaching": (3, 10, 62, 97, (71.5, 58, 55)),
    "SystemCoaching": (3, 15, 60, 96, (65, 59, 58)),
    "ShootingDevelopment": (2, 10, 62, 94, (67, 62, 52)),
    "BallHandlingDevelopment": (2, 11, 66, 91, (69, 65, 60)),
    "ReboundingDevelopment": (2, 11, 60, 90, (65.5, 56.5, 53)),
    "DefenceDevelopment": (2, 10, 65, 89, (73, 65, 55)),
    "FitnessDevelopment": (2, 10, 60, 98, (56.5, 68.5, 56)),
    "TalentFinding": (1, 10, 53, 89, (45, 61, 52)),
    "PotentialFinding": (1, 13, 53, 90, (41.5, 60, 51)),
    "Persuasion": (1, 12, 69, 92, (77, 66.5, 61)),
    "Dedication": (1, 10, 74, 100, (80, 73, 54)),
}


def overall(coach):
    return half_up(sum(skill[0] * coach[name] for name, skill in SKILLS.items()) / 28)


def draw_skill(rng, groups, name):
    """Draws one skill for everyone, again and again until the median of all comes out right."""
    _, low, middle, high, medians = SKILLS[name]
    while True:
        for group, centre in zip(groups, medians):
            # The extremes are found among those without a team.
            reach = 100 if group is groups[-1] else rng.randint(14, 30)
            spread = Spread(max(low, int(centre) - reach), centre, min(high, int(centre) + reach))
            drawn = [0.5 * coach["ability"] + rng.gauss(0, 1) for coach in group]
            lean = rng.uniform(-0.15, 0.15)
            drawn = [value + lean * abs(value) * 4 for value in drawn]
            for coach, value in zip(group, shaped(drawn, spread)):
                coach[name] = value
        if median(coach[name] for group in groups for coach in group) == middle:
            return


def span_overalls(rng, group, low, high):
    """Swaps skills within a group, which keeps every median, until its overalls span low..high."""
    worst, *_, best = sorted(group, key=overall)

    def miss(coach):
        value = overall(coach)
        return abs(value - (low if coach is worst else high if coach is best else clamp(value, low, high)))

    while unfit := [coach for coach in group if miss(coach)]:
        one, other, name = rng.choice(unfit), rng.choice(group), rng.choice(list(SKILLS))
        before = miss(one) + miss(other)
        one[name], other[name] = other[name], one[name]
        if miss(one) + miss(other) > before:
            one[name], other[name] = other[name], one[name]


def make_coaches(rng, names):
    groups = [
        [
            {"StaffRole": role, "TeamId": -1 if role == "NA" else team, "Age": age,
             "ability": rng.gauss(0, 1)}
            for team, age in enumerate(shaped([rng.gauss(0, 1) for _ in range(number)], ages))
        ]
        for role, number, ages, _ in GROUPS
    ]
    for name in SKILLS:
        draw_skill(rng, groups, name)
    for group, (*_, overalls) in zip(groups, GROUPS):
        span_overalls(rng, group, *overalls)

    coaches = [coach for group in groups for coach in group]
    for index, coach in enumerate(coaches):
        value = overall(coach)
        coach["FirstName"], coach["LastName"] = names.coach()
        coach.update(
            Salary=max(0.28, half_up(((value - 45) / 10) ** 2 / 2 * 100) / 100),
            ContractYears=rng.randint(1, 5) if coach["TeamId"] >= 0 else 0,
            OfferSalary=0, OfferYears=0, OfferTeam=-1, Overall=value, CoachId=index,
        )
    names.add_latin_coach_names(groups[-1])
    for column, spread, draw in [
        ("Morale", Spread(40, 70, 99), lambda c: rng.random()),
        ("Prestige", Spread(13, 56, 95), lambda c: rng.gauss(c["Overall"] + 12 * (c["StaffRole"] == "HC"), 6)),
        ("Expectation", Spread(31, 62, 89), lambda c: rng.gauss(c["Overall"], 7)),
        ("Personality", Spread(10, 62, 95), lambda c: rng.gauss(0, 1)),
        ("SignDesire", Spread(2, 50, 100), lambda c: rng.random()),
        ("Potential", Spread(11, 60, 95), lambda c: rng.gauss(-c["Age"], 10)),
    ]:
        for coach, value in zip(coaches, shaped([draw(coach) for coach in coaches], spread)):
            coach[column] = value
    return coaches
