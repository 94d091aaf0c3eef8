"""Bends drawn values into a wanted spread without changing who is better than whom."""

import math
from collections import namedtuple

Spread = namedtuple("Spread", "low median high decimals", defaults=[0])


def clamp(value, low, high):
    return max(low, min(high, value))


def half_up(value):
    return math.floor(value + 0.5)


def shaped(values, spread, tails_only=False):
    """The values, stretched so that their minimum, median and maximum are exactly the spread's.

    With `tails_only`, for values already in the spread's unit, the ordinary ones hardly move.
    """
    order = sorted(range(len(values)), key=values.__getitem__)
    below, above = order[(len(order) - 1) // 2], order[len(order) // 2]
    centre = (values[below] + values[above]) / 2
    least, most = values[order[0]], values[order[-1]]

    def stretched(value):
        drawn_end, end = (most, spread.high) if value > centre else (least, spread.low)
        share = (value - centre) / (drawn_end - centre)
        slope = min(1, (drawn_end - centre) / (end - spread.median)) if tails_only else 1
        return spread.median + (end - spread.median) * (slope * share + (1 - slope) * share**5)

    result = [round(stretched(value), spread.decimals) for value in values]
    unit = 10**spread.decimals
    result[below] = math.floor(round(spread.median * unit, 6)) / unit
    result[above] = math.ceil(round(spread.median * unit, 6)) / unit
    return result


def shape_columns(rows, spreads):
    for column, spread in spreads.items():
        for row, value in zip(rows, shaped([row[column] for row in rows], spread, tails_only=True)):
            row[column] = value


def deal(counts):
    """{"a": 2, "b": 1} gives ["a", "a", "b"]."""
    return [item for item, count in counts.items() for _ in range(count)]
