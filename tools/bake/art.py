#!/usr/bin/python3
"""Bakes the picture sources into textures and their index. See docs/art.md."""
import argparse
import functools
import os
import sys
import traceback
from pathlib import Path

sys.dont_write_bytecode = True
# numpy would otherwise start a pool of idle threads in every worker.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

from common import ROOT, BakeError, Cache, digest, install, run_main, run_parallel, write_if_changed

INDEX = "index.tsv"
COLUMNS = ("name file textureWidth textureHeight x y width height logicalWidth logicalHeight "
           "pivotX pivotY borderLeft borderTop borderRight borderBottom repeat reduction").split()
BAKER = digest(*(Path(__file__).with_name(f"{name}.py")
                 for name in ("art", "sheet", "raster", "texture_file")))
file_digest = functools.cache(digest)


def load_sheet(source, art_root):
    from sheet import Sheet  # numpy and PIL take longer to load than a whole run without changes.

    try:
        return Sheet(source, art_root)
    except Exception as error:
        frames = [frame for frame in traceback.extract_tb(error.__traceback__)
                  if Path(frame.filename).is_relative_to(art_root)]
        trace = "".join(traceback.format_list(frames))
        raise BakeError(f"{source}: {type(error).__name__}: {error}\n{trace}".rstrip()) from None


class Baker:
    """Finds or makes each sheet's cache entry, keyed by the files that its last bake read."""

    def __init__(self, art_root, out):
        self.art_root = art_root
        self.cache = Cache(out, "art")

    def stem(self, source):
        return source.relative_to(self.art_root).as_posix().removesuffix(".py").replace("/", "-")

    def find(self, source):
        record = self._record(source)
        if not record.is_file():
            return None
        return self.cache.find(self._key(source, record.read_text().splitlines()))

    def bake(self, source):
        sheet = load_sheet(source, self.art_root)
        inputs = sorted(str(path.relative_to(self.art_root))
                        if path.is_relative_to(self.art_root) else str(path)
                        for path in sheet.inputs)
        key = self._key(source, inputs)
        with self.cache.store(key) as folder:
            (folder / INDEX).write_text("".join(sheet.save(folder, self.stem(source))))
        write_if_changed(self._record(source), "\n".join(inputs))
        return self.cache.find(key)

    def _record(self, source):
        return self.cache.root / f"{self._key(source, [])}.inputs"

    def _key(self, source, inputs):
        contents = (file_digest(self.art_root / name) for name in inputs)
        return digest(BAKER, self.stem(source), file_digest(source), *inputs, *contents)


def all_sources(art_root):
    if not art_root.is_dir():
        raise BakeError(f"{art_root}: no such folder")
    return sorted(path for path in art_root.rglob("*")
                  if path.suffix in (".py", ".svg") and not path.is_relative_to(art_root / "lib"))


def find_source(name, art_root):
    for path in (Path(name), art_root / name, art_root / f"{name}.py"):
        if path.is_file() and path.resolve().is_relative_to(art_root):
            return path.resolve()
    raise BakeError(f"{name}: no such sheet")


def bake(art_root, out, chosen):
    baker = Baker(art_root, out)
    entries = {source: baker.find(source) for source in all_sources(art_root)}
    # Recording the files' contents first keeps an edit made during the bake from being missed.
    for path in (art_root / "lib").rglob("*.py"):
        file_digest(path)
    stale = [source for source in chosen or entries if not entries.get(source)]
    entries.update(zip(stale, run_parallel(baker.bake, stale)))

    rows, owners, files = [], {}, {}
    for source, entry in entries.items():
        if not entry:
            continue
        files.update((path.name, path) for path in entry.iterdir() if path.name != INDEX)
        for row in (entry / INDEX).read_text().splitlines(keepends=True):
            name = row.partition("\t")[0]
            if name in owners:
                raise BakeError(f"{source}: the picture {name} is also in {owners[name]}")
            owners[name] = source
            rows.append(row)
    install(files, out / "art", keep=[INDEX])
    write_if_changed(out / "art" / INDEX, "#" + "\t".join(COLUMNS) + "\n" + "".join(sorted(rows)))
    if stale:
        print(f"Baked {len(stale)} of {len(entries)} sheets; {len(rows)} pictures in all")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("--out", type=Path, metavar="DIR", help="write DIR/art/")
    action.add_argument("--preview", nargs=2, metavar=("SHEET", "FILE.png"))
    parser.add_argument("--zoom", type=float, default=1, help="enlarge the preview")
    parser.add_argument("--only", default="", metavar="REGEX", help="preview only these names")
    parser.add_argument("--sources", type=Path, default=ROOT / "assets/art", metavar="DIR")
    parser.add_argument("sheets", nargs="*", metavar="SHEET", help="bake no other sheet")
    options = parser.parse_args()
    art_root = options.sources.resolve()
    if options.preview:
        name, file = options.preview
        sheet = load_sheet(find_source(name, art_root), art_root)
        sheet.save_preview(file, options.zoom, options.only)
    else:
        bake(art_root, options.out, [find_source(name, art_root) for name in options.sheets])


if __name__ == "__main__":
    run_main(main)
