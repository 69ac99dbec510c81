"""The tables of Teradata DDL scripts as Python records.

This package carries the `vestrel` program built for its platform and runs it: no compiled
extension, nothing but the standard library. Each record is a `dict` exactly as the program's
JSON has it (database, name, columns, primary index, partitioning, the annotations'
`table_ext`, ...).

    import vestrel

    for table in vestrel.read("ddl/customer.sql"):
        print(table["database"], table["name"], len(table["columns"]))

    try:
        vestrel.read("ddl/broken.sql")
    except vestrel.ScriptError as e:
        print(e.text)            # the program's error text, every problem of the script

    # A folder or many scripts on every core, each script's result on its own.
    for result in vestrel.read_many(["ddl/"], lenient=True):
        print(result.path, result.status, len(result.tables or []), result.left_out)

`python -m vestrel ARGS` and the `vestrel` command run the program itself with the same
arguments, output and exit status.
"""

from __future__ import annotations

import json
import os
import re
import subprocess
import tempfile
from dataclasses import dataclass, field
from typing import Any, Dict, Iterable, Iterator, List, NamedTuple, Optional, Sequence, Union

from ._version import __version__

__all__ = [
    "LeftOut",
    "Records",
    "ScriptError",
    "ScriptResult",
    "VestrelError",
    "__version__",
    "binary",
    "command",
    "read",
    "read_many",
]

PathArg = Union[str, "os.PathLike[str]"]
# One table's record: the JSON object of the program's output.
Record = Dict[str, Any]

# The program's exit statuses.
_READ_WHOLE = 0
_FAILED = 1
_OPTION_ERROR = 2
_TABLES_LEFT_OUT = 3

# A line of the program's logger on standard error: local date and time, then the message.
_LOG_LINE = re.compile(r"\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} (.*)\Z", re.S)
# The message of a lenient read that names a table it left out (after "file=NAME: "), and its
# end, after the problem.
_LEFT_OUT_END = "; the table is left out"
_NOT_READ = re.compile(r"(.*?) at line (\d+) not read: (.*)%s\Z" % re.escape(_LEFT_OUT_END), re.S)


class VestrelError(Exception):
    """The program could not do what was asked: an option error (exit status 2, such as a code
    page it does not know), a program that cannot be started, an output folder it cannot write.
    `status` is the exit status (None when the program did not run) and `stderr` what it wrote
    on standard error."""

    def __init__(self, message: str, *, status: Optional[int] = None, stderr: str = "") -> None:
        super().__init__(message)
        self.status = status
        self.stderr = stderr


class ScriptError(VestrelError):
    """A script that failed (exit status 1): it has problems, or cannot be read or decoded.

    `text` is the error text exactly as `vestrel -file PATH` prints it on standard output,
    final line feed included (every problem of the script, each with its place); when the
    program wrote nothing there (memory that ran out), its line on standard error. `path` is
    the script as given, `status` the exit status, 1."""

    def __init__(self, text: str, *, path: str, status: int = _FAILED, stderr: str = "") -> None:
        super().__init__(text, status=status, stderr=stderr)
        self.text = text
        self.path = path

    def __str__(self) -> str:
        return self.text


class LeftOut(NamedTuple):
    """A `CREATE TABLE` that a lenient read left out: `name` is the statement's first words as
    written (`CREATE TABLE db.t`), `line` the line it begins on, `problem` its first problem."""

    name: str
    line: int
    problem: str


class Records(List[Record]):
    """The records of one script, a `list` of `dict`, one per table in script order.
    `left_out` lists the tables a lenient read left out (empty when every table was read)."""

    def __init__(self, records: Iterable[Record] = (), left_out: Iterable[LeftOut] = ()) -> None:
        super().__init__(records)
        self.left_out: List[LeftOut] = list(left_out)


@dataclass(frozen=True)
class ScriptResult:
    """One script of `read_many`.

    `status` is the exit status `vestrel -file` gives it: 0 read whole, 3 (lenient only) read
    with tables left out, 1 failed. On 0 and 3 `tables` holds the records and `error` is None;
    on 1 `tables` is None and `error` the `ScriptError` that `read` raises. `left_out` is as
    `read` gives it. From the run's summary: `output`, the path of the script's output file in
    the `out` folder (`.json` or `.err`); `problems`, how many the script has (its tables left
    out, or its errors) and `first_problem` the first; `bytes`, the output's size, and
    `seconds`, the time its reading took."""

    path: str
    status: int
    tables: Optional[Records]
    error: Optional[ScriptError]
    left_out: List[LeftOut] = field(default_factory=list)
    output: str = ""
    problems: int = 0
    first_problem: Optional[str] = None
    bytes: int = 0
    seconds: float = 0.0


def binary(system: Optional[str] = None) -> str:
    """The path of the `vestrel` program inside this package: `bin/vestrel.exe` where `system`
    (`os.name` unless given) is "nt", `bin/vestrel` elsewhere. Raises `VestrelError` when this
    package holds no program for that system (a wheel made for another one)."""
    name = "vestrel.exe" if (system or os.name) == "nt" else "vestrel"
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bin", name)
    if not os.path.isfile(path):
        raise VestrelError(
            "vestrel: this package has no program %s: it was made for another system" % path
        )
    return path


def command(*args: PathArg, system: Optional[str] = None) -> List[str]:
    """The command line that runs the package's program with `args`, for `subprocess`."""
    return [binary(system)] + [os.fspath(a) for a in args]


class _Run(NamedTuple):
    status: int
    stdout: bytes
    stderr: str


def _decode(data: bytes) -> str:
    # The program writes UTF-8; bytes that are not (a file name in another encoding) are kept
    # as Python keeps them in file names, so the text encodes back to the same bytes.
    return data.decode("utf-8", "surrogateescape")


def _run(args: Sequence[str]) -> _Run:
    argv = command(*args)
    try:
        done = subprocess.run(
            argv, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE
        )
    except OSError as e:
        raise VestrelError("vestrel: cannot run %s: %s" % (argv[0], e)) from e
    run = _Run(done.returncode, done.stdout, _decode(done.stderr))
    if run.status == _OPTION_ERROR:
        # The complaint; the usage text that follows it stays in `stderr`.
        raise VestrelError(run.stderr.split("\n", 1)[0], status=run.status, stderr=run.stderr)
    if run.status not in (_READ_WHOLE, _FAILED, _TABLES_LEFT_OUT):
        ended = "by signal %d" % -run.status if run.status < 0 else "with status %d" % run.status
        raise VestrelError(
            "vestrel: the program ended %s: %s" % (ended, run.stderr.strip()),
            status=run.status,
            stderr=run.stderr,
        )
    return run


def _options(lenient: bool, encoding: Optional[str]) -> List[str]:
    options = []
    if lenient:
        options.append("-lenient")
    if encoding is not None:
        options += ["-encoding", encoding]
    return options


def _records(data: Union[bytes, str]) -> List[Record]:
    records = json.loads(data)
    if not isinstance(records, list):
        raise VestrelError("vestrel: the program wrote no list of records")
    return records


def _left_out_lines(stderr: str, path: str) -> List[LeftOut]:
    """The tables named on standard error as left out, in the order of the lines. A logged
    message that runs over several lines is taken whole."""
    messages: List[str] = []
    for line in stderr.split("\n"):
        logged = _LOG_LINE.match(line)
        if logged:
            messages.append(logged.group(1))
        elif messages and line:
            messages[-1] += "\n" + line
    prefix = "file=%s: " % path
    left_out = []
    for message in messages:
        named = _NOT_READ.match(message[len(prefix) :]) if message.startswith(prefix) else None
        if named:
            left_out.append(LeftOut(named.group(1), int(named.group(2)), named.group(3)))
    return left_out


def read(
    path: PathArg, *, lenient: bool = False, encoding: Optional[str] = None
) -> Records:
    """The records of the DDL script at `path`, as `vestrel -file PATH` prints them.

    `lenient=True` reads as `-lenient` does (real-world DDL; other statements skipped); the
    tables it left out are then listed in the result's `left_out`, taken from the lines the
    program writes about them (`CREATE TABLE db.t at line 12 not read: ...`). `encoding` is a
    code page label as `-encoding` takes it (`windows-1251`, `utf-16le`, ...); None detects it.

    Raises `ScriptError` when the script fails (its `text` is the program's error text), and
    `VestrelError` for an option error such as an unknown code page."""
    name = os.fspath(path)
    run = _run(["-file", name] + _options(lenient, encoding))
    if run.status == _FAILED:
        text = _decode(run.stdout) if run.stdout else run.stderr
        raise ScriptError(text, path=name, stderr=run.stderr)
    left_out: List[LeftOut] = []
    if run.status == _TABLES_LEFT_OUT:
        left_out = _left_out_lines(run.stderr, name)
        if not left_out:
            raise VestrelError(
                "vestrel: %s: tables were left out, but no line names them" % name,
                status=run.status,
                stderr=run.stderr,
            )
    return Records(_records(run.stdout), left_out)


def _without_end(problem: str) -> str:
    return problem[: -len(_LEFT_OUT_END)] if problem.endswith(_LEFT_OUT_END) else problem


def _result(out: str, entry: Dict[str, Any]) -> ScriptResult:
    output = os.path.join(out, *entry["output"].split("/"))
    path = entry["path"]
    status = entry["status"]
    first = entry.get("first_problem")
    # The summary gives each problem as the line does, with the line's end.
    left_out = [
        LeftOut(t["name"], t["line"], _without_end(t["problem"])) for t in entry.get("left_out", [])
    ]
    tables: Optional[Records] = None
    error: Optional[ScriptError] = None
    if status == _FAILED:
        with open(output, "rb") as f:
            error = ScriptError(_decode(f.read()), path=path)
    else:
        with open(output, "rb") as f:
            tables = Records(_records(f.read()), left_out)
    return ScriptResult(
        path=path,
        status=status,
        tables=tables,
        error=error,
        left_out=left_out,
        output=output,
        problems=entry.get("problems", 0),
        first_problem=_without_end(first) if first is not None else None,
        bytes=entry.get("bytes", 0),
        seconds=entry.get("seconds", 0.0),
    )


def _results(
    out: str, scripts: List[Dict[str, Any]], temporary: Optional[tempfile.TemporaryDirectory[str]]
) -> Iterator[ScriptResult]:
    # The temporary folder, when there is one, is kept until the last result is read.
    try:
        for entry in scripts:
            yield _result(out, entry)
    finally:
        if temporary is not None:
            temporary.cleanup()


def read_many(
    paths: Union[PathArg, Iterable[PathArg]],
    *,
    out: Optional[PathArg] = None,
    jobs: Optional[int] = None,
    lenient: bool = False,
    encoding: Optional[str] = None,
) -> Iterator[ScriptResult]:
    """Reads many scripts in one run of the program on every core (`vestrel -out DIR PATH...`)
    and yields a `ScriptResult` for each, ordered by path.

    Each of `paths` is a script or a folder, searched through for scripts (.sql, .ddl, .btq,
    .bteq, .tpt in any letter case; hidden folders left out). `out` is the folder that keeps
    each script's output file and `summary.json`; None uses a temporary folder, removed once
    the last result has been read. `jobs` is how many scripts are read at once (None: the
    program's choice); `lenient` and `encoding` are as for `read`, for every script.

    The run ends before the first result is yielded; a failed script is a result with its
    `error`, not an exception. Raises `VestrelError` when the run itself fails (an option
    error, a path that does not exist, an `out` folder that cannot be written)."""
    if isinstance(paths, (str, bytes, os.PathLike)):
        paths = [paths]
    names = [os.fspath(p) for p in paths]
    if jobs is not None and (isinstance(jobs, bool) or not isinstance(jobs, int) or jobs < 1):
        raise ValueError("jobs must be a positive integer, not %r" % (jobs,))
    if not names:
        return iter(())
    temporary: Optional[tempfile.TemporaryDirectory[str]] = None
    if out is None:
        temporary = tempfile.TemporaryDirectory(prefix="vestrel-")
        folder = temporary.name
    else:
        folder = os.fspath(out)
    options = ["-out", folder] + _options(lenient, encoding)
    if jobs is not None:
        options += ["-jobs", str(jobs)]
    try:
        run = _run(options + ["--"] + names)
        summary_path = os.path.join(folder, "summary.json")
        try:
            with open(summary_path, "rb") as f:
                summary = json.load(f)
        except (OSError, ValueError) as e:
            raise VestrelError(
                "vestrel: the run wrote no summary (%s): %s"
                % (e, run.stderr.strip() or _decode(run.stdout).strip()),
                status=run.status,
                stderr=run.stderr,
            ) from e
    except BaseException:
        if temporary is not None:
            temporary.cleanup()
        raise
    return _results(folder, summary["scripts"], temporary)
