#!/usr/bin/env python3
"""Whole runs of two lu-console builds side by side: every report byte, every message on
standard error and the exit status must be equal.

    compare_console.py [--runs N] [--seed S] REFERENCE -- CANDIDATE [ARGUMENT...]

REFERENCE is the native program; CANDIDATE the other build with the command that runs it (an
emulator, say). The runs are generated from the seed: random regular systems, singular ones,
systems scaled towards the ends of the double range, systems whose arithmetic overflows,
rejected answers, with the full stop and the comma as decimal separator.
"""

import argparse
import concurrent.futures
import os
import random
import subprocess
import sys


def real_text(value, separator, rng):
    """A real as a user might type it: repr, fixed or scientific, sometimes padded."""
    style = rng.randrange(6)
    if style == 0:
        text = repr(value)
    elif style == 1:
        text = f"{value:.{rng.randrange(1, 19)}g}"
    elif style == 2:
        text = f"{value:.{rng.randrange(0, 12)}e}"
    elif style == 3:
        text = f"{value:.{rng.randrange(0, 25)}f}"
    elif style == 4:
        text = str(rng.randrange(-10**rng.randrange(1, 25), 10**rng.randrange(1, 25)))
    else:
        text = f"{rng.randrange(-99999, 99999)}e{rng.randrange(-30, 30)}"
    text = text.replace(".", separator)
    if rng.random() < 0.05:
        text = " " * rng.randrange(1, 3) + text + " " * rng.randrange(0, 3)
    return text


def uniform(rng):
    return rng.uniform(-1, 1)


def regular(rng, n):
    return [[uniform(rng) for _ in range(n)] for _ in range(n)], [uniform(rng) for _ in range(n)]


def singular(rng, n):
    a, b = regular(rng, n)
    kind = rng.randrange(3)
    if kind == 0 and n > 1:  # one row a multiple of another
        i, j = rng.sample(range(n), 2)
        factor = rng.choice([1, -2, 0.5, 3])
        a[i] = [factor * x for x in a[j]]
    elif kind == 1:  # a first column below the tolerance
        for row in a:
            row[0] *= 0.009
    else:  # a last pivot near the tolerance
        scale = rng.choice([1e-3, 1e-2, 0.0099999, 0.010000001])
        for row in a:
            row[-1] *= scale
    return a, b


def scaled(rng, n):
    a, b = regular(rng, n)
    row_scale = [10.0 ** rng.randrange(-300, 300) for _ in range(n)]
    exponent = rng.choice([-310, -250, 0, 250, 305])
    a = [[x * s for x in row] for row, s in zip(a, row_scale)]
    b = [x * 10.0 ** exponent for x in b]
    return a, b


def overflowing(rng, n):
    a, b = regular(rng, n)
    a = [[x * 1.7e308 for x in row] for row in a]
    if rng.random() < 0.5 and n > 1:
        a[0][0] = rng.choice([1.0, 0.02])  # a small pivot: huge multipliers times huge entries
    b = [x * 1.7e308 for x in b]
    return a, b


def rejected(rng, separator):
    other = "," if separator == "." else "."
    return rng.choice(["abc", "", "1" + other + "5", "1e500", "1e5000", "--1", "1 2", "0x10",
                       "1e309", "-1e309", "+", separator + "e", "1" + separator * 2])


def order_text(rng, n):
    return rng.choice([str(n), f"${n:X}", f"0x{n:x}", "+" + str(n), " " * 2 + str(n)])


def generate_run(rng):
    """One run: the arguments and the answers on standard input."""
    separator = rng.choice([".", ","])
    n = rng.choice([1, 2, 3, 4, 5, 8, 13, 20, rng.randrange(1, 51), 50])
    kind = rng.choice(["regular", "regular", "singular", "scaled", "overflowing", "error"])
    maker = {"regular": regular, "singular": singular, "scaled": scaled,
             "overflowing": overflowing, "error": regular}[kind]
    a, b = maker(rng, n)
    answers = [rng.choice(["0", "51", "-3"]) for _ in range(rng.randrange(0, 2))]
    answers.append(order_text(rng, n))
    answers += [real_text(x, separator, rng) for row in a for x in row]
    answers += [real_text(x, separator, rng) for x in b]
    if kind == "error":
        answers[rng.randrange(len(answers))] = rejected(rng, separator)
        if rng.random() < 0.3:  # the input ends early: a cancelled prompt
            answers = answers[:rng.randrange(len(answers))]
    return ["--decimal-separator", separator], "".join(s + "\n" for s in answers).encode()


def run(command, arguments, stdin):
    result = subprocess.run(command + arguments, input=stdin, capture_output=True,
                            env=dict(os.environ, LC_ALL="C"), timeout=300)
    return result.returncode, result.stdout, result.stderr


def compare(reference, candidate, arguments, stdin):
    expected = run(reference, arguments, stdin)
    actual = run(candidate, arguments, stdin)
    return expected, actual


def outcome(result):
    """How a run ended: its roots, the singular verdict or the message of its error."""
    status, stdout, stderr = result
    if status != 0:
        return stderr.decode(errors="replace").strip().splitlines()[-1].split("'")[-1].strip()
    return "singular" if b"Matriz Singular" in stdout else "roots"


# Each must end some of the runs, or the runs do not cover what they are for.
EXPECTED_OUTCOMES = ["roots", "singular", "Floating point overflow.",
                     "is not a valid floating point value."]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=300)
    parser.add_argument("--seed", type=int, default=11)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("reference")
    parser.add_argument("candidate", nargs="+")
    options = parser.parse_args()

    rng = random.Random(options.seed)
    runs = [generate_run(rng) for _ in range(options.runs)]
    outcomes = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        futures = [pool.submit(compare, [options.reference], options.candidate, *r) for r in runs]
        mismatches = 0
        for index, (future, (arguments, stdin)) in enumerate(zip(futures, runs)):
            expected, actual = future.result()
            outcomes[outcome(expected)] = outcomes.get(outcome(expected), 0) + 1
            if expected != actual:
                mismatches += 1
                print(f"run {index} ({' '.join(arguments)}) differs: exit {expected[0]} vs "
                      f"{actual[0]}; stderr {expected[2]!r} vs {actual[2]!r}\ninput:\n"
                      f"{stdin.decode()}", file=sys.stderr)
    print(f"{options.runs} runs, {mismatches} differ; endings: {dict(sorted(outcomes.items()))}")
    missing = [o for o in EXPECTED_OUTCOMES if o not in outcomes]
    if missing:
        print(f"no run ended with: {missing}", file=sys.stderr)
    return 1 if mismatches or missing else 0


if __name__ == "__main__":
    sys.exit(main())
