#!/usr/bin/python3
"""Bakes the scores and the effect recipes into recordings. See docs/audio.md."""
import argparse
import os
import re
import sys
from pathlib import Path
from typing import NamedTuple

sys.dont_write_bytecode = True
# numpy would otherwise start a pool of idle threads in every worker.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

from common import ROOT, BakeError, Cache, digest, install, run_main, run_parallel

CLIPS = ROOT / "src/core/audio/clips.h"
BEATS = "beats.txt"
SHARED_CODE = ("instruments", "notation", "synth", "waves")


class Job(NamedTuple):
    """One recording to make. `text` has blank lines for whatever else is in its source file."""
    folder: str
    name: str
    source: Path
    text: str
    key: str

    @property
    def file(self):
        return self.name + (".ogg" if self.folder == "music" else ".wav")


def code_digest(*modules):
    return digest(*(Path(__file__).parent / f"audio/{name}.py" for name in SHARED_CODE + modules))


def music_jobs(folder):
    code = digest(code_digest("score", "backing", "track"), folder / BEATS)
    for source in sorted(folder.glob("*.abc")):
        text = source.read_text()
        yield Job("music", source.stem, source, text, digest(code, source.stem, text))


def effect_jobs(folder):
    code = code_digest("effect")
    for source in sorted(folder.glob("*.txt")):
        preamble, *recipes = re.split(r"(?m)^(?=\[)", source.read_text())
        if re.search(r"(?m)^\s*[^#\s]", preamble):
            raise BakeError(f"{source}: a recipe starts with [name]")
        lines_before = preamble.count("\n")
        for recipe in recipes:
            heading = re.match(r"\[(\w+)\]", recipe)
            if not heading:
                raise BakeError(f"{source}:{lines_before + 1}: a name is letters and digits")
            yield Job("sounds", heading[1], source, "\n" * lines_before + recipe,
                      digest(code, recipe.strip()))
            lines_before += recipe.count("\n")


def check_names(jobs, sources, clips):
    """Every name once, and a source for each that the game's list of clips has."""
    owners = {}
    for job in jobs:
        if owners.setdefault((job.folder, job.name), job) is not job:
            raise BakeError(f"{job.source}: {job.name} is also in "
                            f"{owners[job.folder, job.name].source}")
    sounds, _, tracks = clips.read_text().partition("#define NIVALUNE_TRACKS")
    for folder, text in (("sounds", sounds), ("music", tracks)):
        for name in re.findall(r"\bX\((\w+)\)", text):
            if (folder, name) not in owners:
                raise BakeError(f"{sources / folder}: no source for {name}")


def record(cache_and_job):
    # numpy takes longer to load than a whole run without changes.
    from audio.effect import record_effect
    from audio.notation import SourceError
    from audio.track import record_track

    cache, job = cache_and_job
    try:
        with cache.store(job.key) as folder:
            if job.folder == "music":
                record_track(job.text, job.source.with_name(BEATS), folder / job.file)
            else:
                record_effect(job.text, folder / job.file)
    except SourceError as error:
        return f"{job.source}: {error}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, metavar="DIR",
                        help="write DIR/music/ and DIR/sounds/")
    parser.add_argument("--sources", type=Path, default=ROOT / "assets", metavar="DIR")
    parser.add_argument("--clips", type=Path, default=CLIPS, metavar="FILE",
                        help="the header that lists the names that must have a source")
    options = parser.parse_args()

    jobs = [*music_jobs(options.sources / "music"), *effect_jobs(options.sources / "sounds")]
    check_names(jobs, options.sources, options.clips)
    cache = Cache(options.out, "sound")
    stale = [job for job in jobs if not cache.find(job.key)]
    faults = [fault for fault in run_parallel(record, [(cache, job) for job in stale]) if fault]
    if faults:
        raise BakeError("\n".join(faults))
    for folder in ("music", "sounds"):
        install({job.file: cache.find(job.key) / job.file for job in jobs if job.folder == folder},
                options.out / folder)
    if stale:
        print(f"Baked {len(stale)} of {len(jobs)} recordings")


if __name__ == "__main__":
    run_main(main)
