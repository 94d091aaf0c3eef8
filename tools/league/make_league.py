#!/usr/bin/env python3
"""Writes the factory league to assets/league. Needs only Python 3.9; every run gives the same files."""

import csv
from pathlib import Path
from random import Random

from clubs import make_teams
from coaches import SKILLS, make_coaches
from people import Names
from players import make_players
from rookies import make_rookies

SEED = 2016
FOLDER = Path(__file__).parents[2] / "assets" / "league"

ATHLETE = """Position Age HeightCm WeightLb HeightText StatlineGames StatlineMinutes TeamId Defence
StatlineTurnovers StatlineFreeThrowAttempts StatlineFreeThrowPct StatlineTwoPointAttempts
StatlineTwoPointPct StatlineThreePointAttempts StatlineThreePointPct StatlineOffensiveRebounds
Flashiness StatlineDefensiveRebounds FastBreak StatlineAssists Personality Potential StatlineSteals
StatlineBlocks Stamina PlayerId"""
TEAM = """ClubName CityName Country LocationText ArenaName ArenaCapacity CityPopulation TeamId Division
MapX MapY"""
PLAYER = f"FirstName LastName ImportTag {ATHLETE}"
ROOKIE = f"""FirstName LastName OriginTripleCountry OriginTripleRegion OriginTripleTown {ATHLETE} Salary
Overall AmateurPoints SignDesire"""
COACH = f"""TeamId FirstName LastName Age StaffRole Salary ContractYears OfferSalary OfferYears OfferTeam
Overall Morale Prestige Expectation Personality {" ".join(SKILLS)} CoachId SignDesire Potential"""


def write(name, headings, rows):
    with open(FOLDER / name, "w", encoding="utf-8", newline="") as file:
        table = csv.writer(file, lineterminator="\n")
        table.writerow(headings.split())
        for row in rows:
            cells = [row[heading] for heading in headings.split()]
            table.writerow(f"{cell:g}" if isinstance(cell, float) else cell for cell in cells)


def main():
    names = Names(Random(SEED))
    teams = make_teams()
    write("teams.csv", TEAM, teams)
    # The draft class goes first: its countries are fixed, and their names must not run out.
    write("rookies.csv", ROOKIE, make_rookies(Random(SEED + 1), names))
    write("players.csv", PLAYER, make_players(Random(SEED + 2), names, [t["players"] for t in teams]))
    write("coaches.csv", COACH, make_coaches(Random(SEED + 3), names))


if __name__ == "__main__":
    main()
