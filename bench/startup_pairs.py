"""Rounds of start-up runs, and the per-round ratios of one program's times
to another's: shared by bench/startup.sh and bench/startup_wine.sh."""
import statistics
import time


def rounds(programs, count, run, warm):
    """Runs each of `programs` once a round, each going first in turn, on a
    display that has settled from the last run; `warm` rounds first go
    uncounted. Returns {program: [run(program), ...]}."""
    programs = tuple(programs)

    def settled(program):
        time.sleep(0.1)
        return run(program)

    for _ in range(warm):
        for program in programs:
            settled(program)
    results = {program: [] for program in programs}
    for number in range(count):
        turn = number % len(programs)
        for program in programs[turn:] + programs[:turn]:
            results[program].append(settled(program))
    return results


def ratio_line(what, ours, name, against):
    """The medians of `ours` and `against` (ms, one per round), and of the
    per-round ratio ours/against with its quartiles and range."""
    ratios = [a / b for a, b in zip(ours, against)]
    low, _, high = statistics.quantiles(ratios, n=4)
    return (f"{what}: ours median {statistics.median(ours):.1f} ms, {name} median "
            f"{statistics.median(against):.1f} ms; ratio median {statistics.median(ratios):.3f} "
            f"(quartiles {low:.3f}-{high:.3f}, range {min(ratios):.3f}-{max(ratios):.3f}, "
            f"{len(ratios)} pairs)")
