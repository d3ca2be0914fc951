#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a CSV staff file of random rows for one calculator, from its inputs as
`tavrin-cli CALCULATOR --help` lists them: amounts across the sizes of pay, rates of a
few per cent, choices, dates in order (sometimes in one month), texts, and now and then
an input left out. Used to compare two builds' outputs row for row.

    scripts/random_staff.py TAVRIN_CLI CALCULATOR ROWS SEED [--args] > staff.csv

With --args, each row is a line of NAME=VALUE arguments for one run, separated by tabs (an
input left out is not there).
"""
import csv
import datetime
import math
import random
import re
import subprocess
import sys


# The amounts a row is about: always given, at the sizes of real pay.
MAIN_AMOUNTS = {"Salary", "NetRequired", "PackageAmount", "TaxableIncome"}


def inputs_of(cli, calculator):
    text = subprocess.run([cli, calculator, "--help"], check=True, capture_output=True, text=True).stdout
    block = text.split("Inputs", 1)[1].split("\nOutputs", 1)[0]
    entries, current = [], None
    for line in block.splitlines()[1:]:
        m = re.match(r"  (\w+): (.*)", line)
        if m:
            current = [m.group(1), m.group(2)]
            entries.append(current)
        elif current and line.startswith("    "):
            current[1] += " " + line.strip()
    return entries


def serial(text):
    return datetime.datetime.strptime(text, "%d/%m/%Y").date()


def value_of(rng, name, rule, dates):
    m = re.match(r"a (whole number|number) from ([\d.]+) to ([\d.]+)(?: with at most (\d) decimals)?", rule)
    if m:
        low, high = float(m.group(2)), float(m.group(3))
        decimals = int(m.group(4) or 0)
        if "settings" in rule:
            value = rng.uniform(1000, 20000) if high > 100 else rng.uniform(0, 12)
        elif name in MAIN_AMOUNTS:
            value = math.exp(rng.uniform(math.log(2000), math.log(2e6)))
        elif name == "ThisWorkWeek":
            value = rng.uniform(0, 7.5)
        elif name == "Age":
            value = rng.uniform(15, 90)
        elif high - low <= 200:
            value = rng.uniform(low, high)
        else:
            value = math.exp(rng.uniform(math.log(max(low, 1)), math.log(min(high, 3e6))))
        value = min(max(round(value, decimals), low), high)
        return f"{value:.{decimals}f}"
    m = re.match(r"(\w) or (\w) ", rule + " ")
    if m:
        return rng.choice([m.group(1), m.group(2)])
    if rule.startswith("a date"):
        return dates.pop(0) if dates else ""
    if rule.startswith("a text"):
        return rng.choice(["", "Car", "Bonus share", "Long service, 10 years"])
    raise SystemExit(f"{name}: no rule for {rule!r}")


def main():
    cli, calculator, rows, seed = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    as_arguments = sys.argv[5:] == ["--args"]
    rng = random.Random(seed)
    entries = inputs_of(cli, calculator)
    first = serial("01/03/2010")
    out = csv.writer(sys.stdout, lineterminator="\n")
    if not as_arguments:
        out.writerow(["Employee"] + [name for name, _ in entries])
    for row in range(rows):
        count = sum(1 for _, rule in entries if rule.startswith("a date"))
        if rng.random() < 0.7:  # a part of one month
            day = first + datetime.timedelta(days=rng.randrange(365))
            start = day.replace(day=rng.randint(1, day.day))
            picked = [start, day]
        else:
            picked = sorted(first + datetime.timedelta(days=rng.randrange(365)) for _ in range(count))
        dates = [d.strftime("%d/%m/%Y") for d in picked[:count]]
        cells = [f"E{row:05d}"]
        for name, rule in entries:
            cell = value_of(rng, name, rule, dates)
            kept = "settings" in rule or rule.startswith("a date") or name in MAIN_AMOUNTS
            left_out = not kept and rng.random() < 0.3
            cells.append("" if left_out else cell)
        if as_arguments:
            print("\t".join(f"{name}={cell}" for (name, _), cell in zip(entries, cells[1:]) if cell))
        else:
            out.writerow(cells)


main()
