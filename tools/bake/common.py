"""What the bakes share: hashing, a content-addressed cache, parallel jobs and output upkeep."""
import contextlib
import hashlib
import os
import shutil
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class BakeError(Exception):
    """A fault in a source. The message starts with the file's name."""


def digest(*inputs):
    """A key for strings and for the contents of paths. A missing file has a key of its own."""
    total = hashlib.sha256()
    for item in inputs:
        if isinstance(item, Path):
            data = item.read_bytes() if item.is_file() else b"missing"
        else:
            data = item.encode()
        total.update(b"%d:" % len(data) + data)
    return total.hexdigest()[:24]


def write_if_changed(path, text):
    """Replaces a text file in one step, and leaves its date alone when it already holds `text`."""
    if path.is_file() and path.read_text() == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_text(text)
    draft.replace(path)


class Cache:
    """Folders of baked files under the key of their inputs. Several builds may share one."""

    def __init__(self, out, kind):
        root = os.environ.get("NIVALUNE_BAKE_CACHE") or out.resolve().parent / "bake-cache"
        self.root = Path(root).expanduser() / kind
        self.root.mkdir(parents=True, exist_ok=True)

    def find(self, key):
        folder = self.root / key
        return folder if folder.is_dir() else None

    @contextlib.contextmanager
    def store(self, key):
        """Yields an empty folder, which becomes the entry only if the block succeeds."""
        draft = Path(tempfile.mkdtemp(prefix=".draft-", dir=self.root))
        try:
            yield draft
            # Another build may have stored the same entry meanwhile.
            with contextlib.suppress(OSError):
                draft.rename(self.root / key)
        finally:
            shutil.rmtree(draft, ignore_errors=True)


# A worker drawing the largest sheets peaks near this.
WORKER_BYTES = 300 << 20


def _workers_that_fit():
    """As many workers as free memory holds, so that bakes side by side cannot exhaust it."""
    with contextlib.suppress(OSError, ValueError, StopIteration):
        with open("/proc/meminfo", encoding="ascii") as meminfo:
            line = next(line for line in meminfo if line.startswith("MemAvailable:"))
        return max(1, int(line.split()[1]) * 1024 // WORKER_BYTES)
    return os.cpu_count() or 1


def run_parallel(job, items):
    """Returns job(item) for each item, each in a fresh process so that none affects another."""
    if not items:
        return []
    import multiprocessing  # Slow to load, and a run with nothing to do never needs it.

    workers = min(len(items), len(os.sched_getaffinity(0)), _workers_that_fit())
    with multiprocessing.get_context("fork").Pool(workers, maxtasksperchild=1) as pool:
        return pool.map(job, items, chunksize=1)


def install(files, folder, keep=()):
    """Makes `folder` hold exactly `files` ({relative name: cached path}) and those in `keep`."""
    for name, source in files.items():
        target = folder / name
        if target.is_file() and _size_and_date(target) == _size_and_date(source):
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        target.unlink(missing_ok=True)
        shutil.copy2(source, target)
    for path in list(folder.rglob("*")):
        name = path.relative_to(folder).as_posix()
        if path.is_file() and name not in files and name not in keep:
            path.unlink()


def _size_and_date(path):
    status = path.stat()
    return status.st_size, status.st_mtime_ns


def run_main(main):
    """Runs a bake, turning a fault in a source into a message and a failing exit code."""
    try:
        main()
    except BakeError as error:
        sys.exit(f"error: {error}")
