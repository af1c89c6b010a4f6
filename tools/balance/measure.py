#!/usr/bin/python3
"""Plays many seeds with `playtest auto`, prints the figures that the game is balanced to, and draws their curves.

Needs the release build (./run --build-only) and python3-matplotlib.
"""
import argparse
import csv
import json
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from statistics import median

ROOT = Path(__file__).resolve().parents[2]
KINDS = ["archer", "thrower", "guard"]
HESITATIONS = [10, 20, 30]  # seconds before the first placement of a night; the careful player takes none
# A newcomer who reads the screen first and then finds one person and one slot at a time: seconds before the first
# placement, and from one to the next. The first must win the first night alone, the second the nights to day 5.
PACED = [(40, 3), (25, 3)]
CAREFUL = ["--player", "careful", "--days", "100"]
TRIALS = {
    "careful": CAREFUL + ["--runs", "3"],
    "idle": ["--player", "idle", "--days", "100"],
    "no-teams": CAREFUL + ["--no-teams"],
    **{kind: CAREFUL + ["--only", kind] for kind in KINDS},
    **{f"hesitate-{seconds}": CAREFUL + ["--hesitate", str(seconds)] for seconds in HESITATIONS},
    **{f"hesitate-{seconds}-pace-{pace}": CAREFUL + ["--hesitate", str(seconds), "--pace", str(pace)]
       for seconds, pace in PACED},
    # The same newcomer who taps the big button as soon as the first day opens, before the day has made the team stronger.
    "fight-early": CAREFUL + ["--hesitate", "40", "--pace", "3", "--fight-early"],
}


@dataclass
class Run:
    number: int
    days: int
    ending: int
    diary: list


def play(playtest, trial, seed, folder):
    """The runs of one seed. What `folder` already holds is not played again."""
    diary, results = folder / f"{trial}-{seed}.diary", folder / f"{trial}-{seed}.runs"
    if not results.exists():
        command = [playtest, "auto", "--seed", str(seed), "--diary", diary, *TRIALS[trial]]
        played = subprocess.run(command, capture_output=True, text=True)
        if played.returncode:
            raise SystemExit(f"{trial}, seed {seed}: {played.stderr}")
        results.write_text(played.stdout)
    pages = [json.loads(line) for line in diary.open()]
    return [Run(run["run"], run["days"], run["ending"], [page for page in pages if page["run"] == run["run"]])
            for run in map(json.loads, results.open())]


def story_endings():
    with open(ROOT / "assets/tables/Achieve.csv", encoding="utf-8-sig") as table:
        return {int(row["Id"]) for row in csv.DictReader(table) if row["Type"] == "2"}


def runs_numbered(number, campaigns):
    return [run for runs in campaigns for run in runs if run.number == number]


def share(items, holds):
    count = sum(map(holds, items))
    return f"{count} of {len(items)} ({count / len(items):.0%})"


def spread(values):
    return f"median {median(values):.0f}, {min(values):.0f} to {max(values):.0f}"


def nearly_affordable(page):
    """What the player is saving for at nightfall is at most one more such day away."""
    return (page["wishCoins"] > 0 and page["wishCoins"] <= page["coins"] + page["coinsEarned"]
            and page["wishMaterials"] <= page["materials"] + page["materialsEarned"])


def figures(played):
    first = {trial: runs_numbered(1, campaigns) for trial, campaigns in played.items()}
    campaigns, story = played["careful"], story_endings()
    pages = [page for runs in campaigns for run in runs for page in run.diary]
    nights = [page["nightSeconds"] for page in pages if page["won"]]
    days = [page for page in pages if page["day"] > 0]
    yield "careful: wins the tutorial night", share(first["careful"], lambda run: run.days > 0)
    yield "careful: survives ten nights", share(first["careful"], lambda run: run.days > 10)
    for number in (1, 2, 3):
        yield f"careful: run {number} ends on day", spread([run.days for run in runs_numbered(number, campaigns)])
    yield "careful: story ending in three runs", share(campaigns, lambda runs: any(run.ending in story for run in runs))
    yield "seconds of a night won", spread(nights)
    yield "nights of one to three minutes", share(nights, lambda seconds: 60 <= seconds <= 180)
    yield "days with a wish nearly affordable", share(days, nearly_affordable)
    yield "days that end sold out", share(days, lambda page: page["goods"] == 0)
    yield "idle: loses by day 4", share(first["idle"], lambda run: run.days <= 4)
    for seconds in [0, *HESITATIONS]:
        runs = first[f"hesitate-{seconds}" if seconds else "careful"]
        yield f"hesitating {seconds} s: wins nights 1 to 5", share(runs, lambda run: run.days > 5)
        yield f"hesitating {seconds} s: first run ends on day", spread([run.days for run in runs])
    for seconds, pace in PACED:
        runs, who = first[f"hesitate-{seconds}-pace-{pace}"], f"hesitating {seconds} s, pace {pace} s"
        yield f"{who}: wins night 1", share(runs, lambda run: run.days > 1)
        yield f"{who}: wins nights 1 to 5", share(runs, lambda run: run.days > 5)
        yield f"{who}: first run ends on day", spread([run.days for run in runs])
    yield "fighting early on day 1, then as hesitating 40 s, pace 3 s: wins night 1", share(
        first["fight-early"], lambda run: run.days > 1)
    yield "no teams: first sold out on day", spread(
        [next((page["day"] for page in run.diary if page["goods"] == 0), run.days) for run in first["no-teams"]])
    for trial in ["idle", "no-teams", *KINDS]:
        yield f"{trial}: first run ends on day", spread([run.days for run in first[trial]])


def median_by_day(runs, column):
    """Of the days that at least three runs lived through."""
    values = {}
    for page in (page for run in runs for page in run.diary if page["won"] and page["day"] > 0):
        values.setdefault(page["day"], []).append(page[column])
    days = sorted(day for day in values if len(values[day]) >= 3)
    return days, [median(values[day]) for day in days]


def label_of(trial):
    if trial in KINDS:
        return f"only {trial}s"
    if trial.startswith("hesitate-"):
        seconds, _, pace = trial.removeprefix("hesitate-").partition("-pace-")
        return f"hesitates {seconds} s" + (f", places every {pace} s" if pace else "")
    return trial


def draw(played, file):
    from matplotlib import colormaps
    from matplotlib.figure import Figure

    figure = Figure(figsize=(12, 7.5), layout="constrained")
    figure.suptitle(f"Last Aisle, played on {len(played['careful'])} seeds")
    (survival, habits), (coins, nights) = figure.subplots(2, 2)

    def plot_survival(axes, runs, label):
        days = range(61)
        axes.step(days, [100 * sum(run.days > day for run in runs) / len(runs) for day in days], where="post", label=label)

    for number in (1, 2, 3):
        runs = runs_numbered(number, played["careful"])
        plot_survival(survival, runs, f"run {number}")
        coins.plot(*median_by_day(runs, "coinsEarned"), label=f"earned, run {number}")
        nights.plot(*median_by_day(runs, "nightSeconds"), label=f"run {number}")
    habits.set_prop_cycle(color=colormaps["tab20"].colors)  # more habits than ten colours
    for trial, campaigns in played.items():
        plot_survival(habits, runs_numbered(1, campaigns), label_of(trial))
    every_run = [run for runs in played["careful"] for run in runs]
    coins.plot(*median_by_day(every_run, "wishCoins"), "k:", label="price of the next wish")
    nights.axhspan(60, 180, color="green", alpha=0.08)

    titles = ["Careful player: shops standing, %", "First runs by habit: shops standing, %", "Coins a day, median",
              "Seconds a night, median"]
    for axes, title in zip(figure.axes, titles):
        axes.set(title=title, xlabel="day", xlim=(0, 60))
        axes.set_ylim(bottom=0)
        axes.grid(alpha=0.3)
        axes.legend()
    figure.savefig(file, dpi=100)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--playtest", type=Path, default=ROOT / "build/release/bin/playtest")
    parser.add_argument("--picture", type=Path, default=ROOT / "docs/balance.png")
    parser.add_argument("--keep", type=Path, help="a folder for the diaries; those already in it are reused")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(options.jobs) as pool:
        folder = options.keep or Path(scratch)
        folder.mkdir(exist_ok=True)
        seeds = range(1, options.seeds + 1)
        jobs = {trial: [pool.submit(play, options.playtest, trial, seed, folder) for seed in seeds] for trial in TRIALS}
        played = {trial: [job.result() for job in started] for trial, started in jobs.items()}
    for name, value in figures(played):
        print(f"{name:50}{value}")
    draw(played, options.picture)


if __name__ == "__main__":
    main()
