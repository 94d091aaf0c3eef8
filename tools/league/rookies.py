"""The first draft class: 73 players, roughly the best first."""

from athletes import draw_athlete, height_text, overall, points, tune_overall
from players import MINIMUM_WAGE
from shaping import Spread, deal, shape_columns, shaped

POSITION_COUNTS = dict(PG=11, SG=18, SF=16, PF=15, C=13)
AGE_COUNTS = {18: 1, 19: 17, 20: 13, 21: 15, 22: 19, 23: 6, 24: 2}
FLASHINESS_DIVISOR = 25
OVERALLS = Spread(36.4, 51.7, 74.1, 1)
AMATEUR_POINTS = Spread(7.7, 14.5, 25.2, 1)

SPREADS = {
    "HeightCm": Spread(176.5, 201, 220.4, 1),
    "WeightLb": Spread(160, 214, 278),
    "Defence": Spread(33, 58.3, 92.3, 1),
    "StatlineTurnovers": Spread(0.87, 2.08, 3.7, 2),
    "StatlineFreeThrowAttempts": Spread(0.75, 3, 5.92, 2),
    "StatlineFreeThrowPct": Spread(0.376, 0.714, 0.888, 3),
    "StatlineTwoPointAttempts": Spread(4.34, 8.17, 14.33, 2),
    "StatlineTwoPointPct": Spread(0.381, 0.469, 0.563, 3),
    "StatlineThreePointAttempts": Spread(0.07, 2.33, 6.13, 2),
    "StatlineThreePointPct": Spread(0.075, 0.321, 0.418, 3),
    "StatlineOffensiveRebounds": Spread(0.25, 0.9, 2.73, 2),
    "Flashiness": Spread(1, 9, 56),
    "StatlineDefensiveRebounds": Spread(1.91, 4.46, 8.37, 2),
    "FastBreak": Spread(18, 57, 92),
    "StatlineAssists": Spread(0.18, 1.94, 7.98, 2),
    "Personality": Spread(29, 63, 100),
    "Potential": Spread(8, 63.2, 85.2, 1),
    "StatlineSteals": Spread(0.17, 0.85, 2.47, 2),
    "StatlineBlocks": Spread(0.05, 0.6, 2.41, 2),
    "Stamina": Spread(39, 68, 91),
    "SignDesire": Spread(61, 80, 100),
}

FROM_ABROAD = [
    ("France", "", "Lyon"), ("France", "", "Nantes"), ("France", "", "Paris"),
    ("France", "", "Strasbourg"), ("Bosnia and Herzegovina", "", "Mostar"),
    ("Bosnia and Herzegovina", "", "Tuzla"), ("Turkey", "", "Izmir"), ("Croatia", "", "Split"),
    ("China", "", "Qingdao"), ("Spain", "", "Valencia"), ("Australia", "WA", "Perth"),
    ("Germany", "", "Bamberg"), ("Russia", "", "Kazan"), ("Serbia", "", "Novi Sad"),
]

# Invented colleges.
COLLEGES = [
    ("Alabama", "Red Mountain"), ("Arizona", "Saguaro State"), ("California", "Pacific Crest"),
    ("California", "Sierra Tech"), ("Colorado", "Front Range State"), ("Connecticut", "Wexcombe"),
    ("Florida", "Gulf Palms"), ("Illinois", "Lakeshore Tech"), ("Indiana", "Limestone State"),
    ("Iowa", "Cedar Bluff"), ("Kansas", "Tallgrass State"), ("Kentucky", "Ashgrove"),
    ("Louisiana", "Bayou State"), ("Maryland", "Calvert Bay"), ("Michigan", "Huron Tech"),
    ("Missouri", "Ozark Ridge"), ("Nevada", "Silver Basin"), ("New York", "Hudson Heights"),
    ("North Carolina", "Longleaf"), ("North Carolina", "Harwick"), ("Ohio", "Scioto State"),
    ("Oklahoma", "Cimarron A&M"), ("Oregon", "Three Sisters"), ("Pennsylvania", "St. Aldric"),
    ("Tennessee", "Smoky Ridge"), ("Texas", "Brazos A&M"), ("Texas", "Pecos State"),
    ("Virginia", "Tidewater Tech"), ("Washington", "Rainier State"), ("Wisconsin", "Northwoods"),
]


def make_rookies(rng, names):
    positions = deal(POSITION_COUNTS)
    rng.shuffle(positions)
    # The most gifted leave college early.
    ages = sorted(deal(AGE_COUNTS), key=lambda age: age + rng.gauss(0, 2.5))
    rookies = [
        draw_athlete(rng, position, 1.7 - 2.7 * (index / len(ages)) ** 0.6, age)
        | {"SignDesire": rng.uniform(61, 100), "TeamId": -3}
        for index, (position, age) in enumerate(zip(positions, ages))
    ]
    shape_columns(rookies, SPREADS)
    drawn = [overall(rookie, FLASHINESS_DIVISOR) for rookie in rookies]
    for rookie, wanted in zip(rookies, shaped(drawn, OVERALLS)):
        tune_overall(rookie, wanted, SPREADS, FLASHINESS_DIVISOR)
        rookie["Overall"] = wanted
    for rookie, scored in zip(rookies, shaped([points(r) for r in rookies], AMATEUR_POINTS)):
        rookie["AmateurPoints"] = scored

    origins = (FROM_ABROAD + [("USA", *college) for college in COLLEGES] * 2)[: len(rookies)]
    rng.shuffle(origins)
    rookies.sort(key=lambda r: -(r["Overall"] + r["Potential"] / 5 + rng.gauss(0, 2)))
    for index, (rookie, (country, region, town)) in enumerate(zip(rookies, origins)):
        first, last = names.american() if country == "USA" else names.foreigner(country)
        rookie.update(
            FirstName=first,
            LastName=last,
            OriginTripleCountry=country,
            OriginTripleRegion=region,
            OriginTripleTown=town,
            HeightText=height_text(rookie["HeightCm"]),
            PlayerId=index,
            Salary=max(MINIMUM_WAGE, round(4.5 - index / 5.26, 2)),
        )
    names.add_long_rookie_names([r for r in rookies if r["OriginTripleCountry"] == "USA"])
    return rookies
