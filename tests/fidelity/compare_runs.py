#!/usr/bin/env python3
"""Generated whole runs through several builds of the campaign program, compared run for run.

    compare_runs.py [--seed S] [--first K] [--runs N] [--jobs J] REFERENCE [ARG...]
                    -- CANDIDATE [ARG...] [-- CANDIDATE ...]

Each program is a build of fidelity_runs (campaign_main.cpp) with another arithmetic, given with
the command that runs it (an emulator, say). Every run's digest (its report bytes, its error
message, how it ended) must be the same in every program. The runs are split into slices, run
side by side on every processor. A run that differs is shown as its answers, one a line, as
lu-console takes them, and as the difference of its reports. A candidate that exits with 77
cannot run on this processor (the fused path without FMA) and is left out, as it says.
The seed is --seed, else LU_FIDELITY_SEED from the environment, else 1.
"""

import argparse
import concurrent.futures
import difflib
import os
import resource
import subprocess
import sys
import time

CANNOT_RUN_HERE = 77
# How a run ended; each must end some of the runs, or they do not cover what they are for.
ENDINGS = {"R": "roots", "S": "singular", "C": "rejected text", "O": "overflow"}
SHOWN_DIFFERENCES = 5


def split_commands(words):
    commands, current = [], []
    for word in words:
        if word == "--":
            commands.append(current)
            current = []
        else:
            current.append(word)
    commands.append(current)
    if len(commands) < 2 or not all(commands):
        sys.exit("compare_runs.py: a reference and at least one candidate are needed")
    return commands


def run_program(command, arguments):
    result = subprocess.run(command + arguments, capture_output=True)
    if result.returncode not in (0, CANNOT_RUN_HERE):
        raise RuntimeError(f"{' '.join(command + arguments)} exited with {result.returncode}: "
                           f"{result.stderr.decode(errors='replace')}")
    return result.returncode, result.stdout, result.stderr


def slices(first, runs, jobs):
    size = max(1000, -(-runs // (jobs * 4)))
    return [(start, min(size, first + runs - start)) for start in range(first, first + runs, size)]


def show_difference(reference, candidate, seed, index):
    arguments = ["--seed", str(seed)]
    answers = run_program(reference, arguments + ["--answers", str(index)])[1].decode()
    separator, _, answer_lines = answers.partition("\n")
    expected = run_program(reference, arguments + ["--report", str(index)])[1].decode()
    actual = run_program(candidate, arguments + ["--report", str(index)])[1].decode()
    diff = difflib.unified_diff(expected.splitlines(), actual.splitlines(), " ".join(reference),
                                " ".join(candidate), lineterm="", n=1)
    print(f"run {index} of seed {seed} differs; its answers, for lu-console --decimal-separator "
          f"'{separator}':\n{answer_lines}--- end of answers\n" + "\n".join(diff), file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=int(os.environ.get("LU_FIDELITY_SEED", "1")))
    parser.add_argument("--first", type=int, default=0)
    parser.add_argument("--runs", type=int, default=100000)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("programs", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    commands = split_commands(options.programs)
    print(f"seed {options.seed}, runs {options.first} to {options.first + options.runs - 1}",
          flush=True)

    started = time.monotonic()
    parts = slices(options.first, options.runs, options.jobs)
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        futures = {(c, p): pool.submit(run_program, command,
                                       ["--seed", str(options.seed), "--first", str(start),
                                        "--runs", str(count)])
                   for c, command in enumerate(commands) for p, (start, count) in enumerate(parts)}
        outputs = {key: future.result() for key, future in futures.items()}
    elapsed = time.monotonic() - started
    processor = resource.getrusage(resource.RUSAGE_CHILDREN)

    reference_status = [outputs[(0, p)][0] for p in range(len(parts))]
    if CANNOT_RUN_HERE in reference_status:
        sys.exit(f"the reference cannot run here: {outputs[(0, 0)][2].decode()}")
    endings = {code: sum(outputs[(0, p)][1].count(f" {code}\n".encode())
                         for p in range(len(parts))) for code in ENDINGS}
    failed = False
    for c, command in enumerate(commands[1:], start=1):
        name = " ".join(command)
        if outputs[(c, 0)][0] == CANNOT_RUN_HERE:
            print(f"{name}: left out, {outputs[(c, 0)][2].decode().strip()}")
            continue
        differing = []
        for p, (start, _) in enumerate(parts):
            expected, actual = outputs[(0, p)][1], outputs[(c, p)][1]
            if expected != actual:
                pairs = zip(expected.splitlines(), actual.splitlines())
                differing += [start + k for k, (e, a) in enumerate(pairs) if e != a]
        print(f"{name}: {options.runs} runs, {len(differing)} differ")
        for index in differing[:SHOWN_DIFFERENCES]:
            show_difference(commands[0], command, options.seed, index)
        failed = failed or bool(differing)
    print("endings: " + ", ".join(f"{ENDINGS[c]} {n}" for c, n in endings.items()))
    print(f"{len(commands)} programs in {elapsed:.1f} s, processor time "
          f"{processor.ru_utime + processor.ru_stime:.1f} s, {options.jobs} jobs")
    missing = [ENDINGS[c] for c, n in endings.items() if n == 0]
    if missing:
        print(f"no run ended with: {missing}", file=sys.stderr)
    return 1 if failed or missing else 0


if __name__ == "__main__":
    sys.exit(main())
