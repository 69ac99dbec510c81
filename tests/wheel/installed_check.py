#!/usr/bin/env python3
"""Run by wheel_test.py in the virtual environment the wheel was installed into: the module
`vestrel` and the commands `vestrel` and `python -m vestrel` against the reference binary.

  installed_check.py --reference VESTREL --work DIR

On the examples, the fixtures, a generated folder (the repository's workload generators) and,
when they are beside the repository, the real scripts:

- `vestrel.read` gives the records of `vestrel -file`, in both modes, or raises ScriptError with
  its exact error text; with lenient=True its `left_out` gives back, line for line, the tables
  that the binary names as left out;
- `vestrel.read_many` on folders and files gives one result per script the search finds, each
  with the status, the records or the error text of `vestrel -file` on that script alone;
- the commands give the binary's bytes and statuses, option errors and usage included.
"""

import argparse
import json
import os
import subprocess
import sys

import vestrel
sys.dont_write_bytecode = True  # no __pycache__ beside the tests
from runs import Problems, run, unstamped  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
BENCH = os.path.join(REPO, "bench")
OWN_FOLDERS = ["examples", "tests/fixtures/ddl", "tests/fixtures/e2e", "tests/fixtures/encodings"]
REAL_FOLDER = os.path.join(REPO, "..", "shared", "corpus", "real")
SUFFIXES = (".sql", ".ddl", ".btq", ".bteq", ".tpt")
NOT_READ = "file=%s: %s at line %d not read: %s; the table is left out"

# Scripts in a code page that -encoding names (tests/fixtures/encodings/make_fixtures.py).
ENCODED = [("cp1251.sql", "windows-1251"), ("koi8r.sql", "koi8-r"),
           ("iso8859_5.sql", "iso-8859-5"), ("cp1252.sql", "windows-1252"),
           ("utf16le.sql", "utf-16le"), ("cs_comments.sql", "windows-1250")]


def scripts_in(folder):
    """The scripts a folder search finds, as paths joined to `folder`, by path."""
    found = []
    for root, dirs, files in os.walk(folder):
        dirs[:] = [d for d in dirs if not d.startswith(".")]
        found += [os.path.join(root, f) for f in files if f.lower().endswith(SUFFIXES)]
    return sorted(found)


def generate(folder):
    """A generated folder: scripts in folders below it, in several code pages and suffixes,
    read whole, failing and (lenient) with tables left out, with an .ext sibling, and files
    the search leaves alone (another suffix, a hidden folder)."""
    def gen(tool, name, *args):
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        subprocess.run([sys.executable, os.path.join(BENCH, tool), "--out", path, "--size-mb",
                        "0.05", *args], check=True)

    gen("gen_ddl.py", "a.sql", "--seed", "1")
    gen("gen_ddl.py", "sub/b.DDL", "--seed", "2", "--encoding", "utf-16le")
    gen("gen_ddl.py", "sub/deeper/c.btq", "--seed", "3", "--errors", "2")
    gen("gen_mixed_ddl.py", "d.bteq", "--seed", "4")
    gen("gen_ddl.py", "e.tpt", "--seed", "5", "--encoding", "windows-1250")
    gen("gen_ddl.py", "sub/Objednávky 2.Sql", "--seed", "6")
    gen("gen_ddl.py", ".hidden/x.sql", "--seed", "7")
    gen("gen_ddl.py", "notes.txt", "--seed", "8")
    with open(os.path.join(folder, "e.ext"), "w", encoding="utf-8") as f:
        f.write("/*+ +src_source_system = 'generated' */\n")
    with open(os.path.join(folder, "mixed.sql"), "w", encoding="utf-8") as f:
        f.write("DROP TABLE d.z;\nCREATE TABLE d.a (x INT);\nCREATE TABLE d.b (x INT) "
                "FROBNICATE;\nCREATE TABLE d.c (n DECIMAL(99999999999999999999, 2));\n")


class Reference:
    def __init__(self, binary):
        self.binary = binary

    def run(self, args, cwd=None):
        return run([self.binary] + list(args), cwd=cwd, argv0="vestrel")

    def file(self, script, lenient, encoding=None):
        args = ["-file", script] + (["-lenient"] if lenient else [])
        return self.run(args + (["-encoding", encoding] if encoding else []))


def not_read_lines(stderr):
    """The binary's lines about tables left out, without the logger's date and time."""
    lines = unstamped(stderr).decode("utf-8", "surrogateescape").split("\n")
    return [line[len("DATE TIME "):] for line in lines if " not read: " in line and
            line.endswith("; the table is left out")]


def same_records(problems, what, got, want):
    """`got` (from the module) against the reference run `want` of the same script."""
    if want.status == 1:
        problems.expect(isinstance(got, vestrel.ScriptError),
                        "%s: the binary failed, the module gave %r" % (what, type(got)))
        if isinstance(got, vestrel.ScriptError):
            problems.expect(got.text == want.stdout.decode("utf-8", "surrogateescape"),
                            "%s: error text %r, the binary's %r" % (what, got.text[:300],
                                                                    want.stdout[:300]))
            problems.expect(got.status == 1, "%s: status %s" % (what, got.status))
        return
    if not problems.expect(isinstance(got, vestrel.Records),
                           "%s: the binary ended with %d, the module gave %r" % (
                               what, want.status, got)):
        return
    problems.expect(got == json.loads(want.stdout), "%s: other records than the binary's" % what)


def check_read(problems, ref, script, lenient, encoding=None):
    what = "read(%s, lenient=%s, encoding=%s)" % (script, lenient, encoding)
    want = ref.file(script, lenient, encoding)
    try:
        got = vestrel.read(script, lenient=lenient, encoding=encoding)
    except vestrel.ScriptError as e:
        got = e
        problems.expect(e.path == script, "%s: ScriptError.path %s" % (what, e.path))
    same_records(problems, what, got, want)
    if isinstance(got, vestrel.Records):
        lines = [NOT_READ % ((script,) + tuple(t)) for t in got.left_out]
        problems.expect(lines == not_read_lines(want.stderr),
                        "%s: left_out %s, the binary's lines %s" % (
                            what, got.left_out, not_read_lines(want.stderr)))
        problems.expect((want.status == 3) == bool(got.left_out),
                        "%s: status %d, left_out %s" % (what, want.status, got.left_out))
    return want.status


def check_read_many(problems, ref, paths, lenient, out, jobs):
    what = "read_many(%s, lenient=%s, out=%s, jobs=%s)" % (paths, lenient, out, jobs)
    results = list(vestrel.read_many(paths, out=out, lenient=lenient, jobs=jobs))
    if isinstance(paths, str):
        paths = [paths]
    want_paths = sorted(p for path in paths for p in (
        scripts_in(path) if os.path.isdir(path) else [path]))
    problems.expect([r.path for r in results] == want_paths, "%s: results for %s, not %s" % (
        what, [r.path for r in results], want_paths))
    statuses = set()
    for r in results:
        want = ref.file(r.path, lenient)
        statuses.add(r.status)
        problems.expect(r.status == want.status, "%s: %s has status %d, the binary's %d" % (
            what, r.path, r.status, want.status))
        same_records(problems, "%s: %s" % (what, r.path), r.error or r.tables, want)
        problems.expect((r.tables is None) == (r.error is not None),
                        "%s: %s has both or neither of tables and error" % (what, r.path))
        if r.tables is not None:
            alone = vestrel.read(r.path, lenient=lenient)
            problems.expect(r.left_out == r.tables.left_out == alone.left_out,
                            "%s: %s left out %s, read() %s" % (what, r.path, r.left_out,
                                                               alone.left_out))
        if r.error is not None:
            problems.expect(r.error.path == r.path, "%s: error.path %s" % (what, r.error.path))
            # The first problem as the error text has it (a syntax error's cause, then its
            # first message).
            parts = (r.first_problem or "").split(": ", 1)
            problems.expect(r.problems >= 1 and all(p and p in r.error.text for p in parts),
                            "%s: %s has %d problems, the first %r" % (what, r.path, r.problems,
                                                                      r.first_problem))
        else:
            first = r.left_out[0].problem if r.left_out else None
            problems.expect((r.problems, r.first_problem) == (len(r.left_out), first),
                            "%s: %s has %d problems, the first %r" % (what, r.path, r.problems,
                                                                      r.first_problem))
        kept = os.path.exists(r.output)
        problems.expect(kept == (out is not None), "%s: %s's output %s %s" % (
            what, r.path, r.output, "is kept" if kept else "is gone"))
        if out is not None and r.status != 1:
            with open(r.output, "rb") as f:
                problems.expect(f.read() == want.stdout, "%s: %s is not the output of -file" %
                                (what, r.output))
    return statuses


def check_commands(problems, ref, work, scripts):
    """The console script and `python -m vestrel` against the binary, as it is run directly."""
    broken, mixed, encoded = scripts
    cases = [
        [], ["-file", os.path.join(REPO, "examples", "customer.sql")], ["-file", broken],
        ["-file", os.path.join(work, "missing.sql")], ["-lenient", "-file", mixed],
        ["-lenient=true", "--file=" + mixed], ["-encoding", "windows-1251", "-file", encoded],
        ["-encoding", "no-such-page", "-file", encoded], ["-version"], ["-h"], ["-no-such"],
        ["-file"], ["---file", "x"], ["-lenient=maybe"],
    ]
    console = os.path.join(os.path.dirname(sys.executable), "vestrel")
    for case in cases:
        want = ref.run(case)
        for command in ([console], [sys.executable, "-m", "vestrel"]):
            problems.same_run(run(command + case), want, "%s %s" % (" ".join(command), case))


def check_errors(problems, ref, work, script):
    """What is no script's failure: an option error, a missing program, a bad argument."""
    try:
        vestrel.read(script, encoding="no-such-page")
        problems.expect(False, "read with an unknown code page raised nothing")
    except vestrel.ScriptError as e:
        problems.expect(False, "an unknown code page is a ScriptError: %s" % e)
    except vestrel.VestrelError as e:
        want = ref.run(["-file", script, "-encoding", "no-such-page"])
        problems.expect(e.status == 2 and str(e) == want.stderr.decode().split("\n")[0],
                        "unknown code page: status %s, %r" % (e.status, str(e)))
    try:
        vestrel.binary(system="nt")
        problems.expect(False, "the Linux wheel has a program for Windows")
    except vestrel.VestrelError as e:
        problems.expect("vestrel.exe" in str(e), "no program for Windows: %s" % e)
    for jobs in (0, -1, "2", True):
        try:
            vestrel.read_many([script], jobs=jobs)
            problems.expect(False, "read_many(jobs=%r) raised nothing" % (jobs,))
        except ValueError:
            pass
    problems.expect(list(vestrel.read_many([])) == [], "read_many([]) gave results")
    both = [os.path.join(REPO, "examples"), os.path.join(REPO, "tests", "fixtures", "e2e")]
    try:
        list(vestrel.read_many(both))
        problems.expect(False, "read_many of two folders that hold customer.sql raised nothing")
    except vestrel.VestrelError as e:
        want = ref.run(["-out", os.path.join(work, "both")] + both)
        problems.expect(e.status == 2 and str(e) == want.stderr.decode().split("\n")[0],
                        "read_many of two folders that hold customer.sql: %s" % e)
    missing = os.path.join(work, "no-such-folder")
    try:
        list(vestrel.read_many([missing]))
        problems.expect(False, "read_many of a missing path raised nothing")
    except vestrel.VestrelError as e:
        problems.expect(missing in str(e) or missing in e.stderr,
                        "read_many of a missing path: %s" % e)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--reference", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    problems = Problems()
    ref = Reference(os.path.abspath(args.reference))
    work = os.path.abspath(args.work)
    os.makedirs(work)

    site = os.path.dirname(os.path.dirname(os.path.abspath(vestrel.__file__)))
    problems.expect(os.path.abspath(site).startswith(os.path.abspath(sys.prefix) + os.sep),
                    "vestrel imported from %s, not from the virtual environment" % site)
    version = ref.run(["-version"]).stdout.decode().split()
    problems.expect(version == ["vestrel", vestrel.__version__],
                    "__version__ %s, the binary's %s" % (vestrel.__version__, version))

    generated = os.path.join(work, "generated")
    generate(generated)
    folders = [os.path.join(REPO, f) for f in OWN_FOLDERS] + [generated]
    if os.path.isdir(REAL_FOLDER):
        folders.append(os.path.normpath(REAL_FOLDER))
    else:
        print("installed_check: no real scripts beside the repository: the repository's own and "
              "generated scripts only")
    scripts = [s for folder in folders for s in scripts_in(folder)]
    # Two folders whose scripts would write the same output file are refused (examples/ and
    # tests/fixtures/e2e/ both hold customer.sql): one of them only.
    many = folders[:2] + [generated, os.path.join(folders[3], "utf8.sql")] + folders[5:]
    statuses = set()
    for script in scripts:
        for lenient in (False, True):
            statuses.add((lenient, check_read(problems, ref, script, lenient)))
    encodings = os.path.join(REPO, "tests", "fixtures", "encodings")
    for name, label in ENCODED:
        for lenient in (False, True):
            check_read(problems, ref, os.path.join(encodings, name), lenient, label)
    # The scripts are of every kind: read whole, failed, (lenient) with tables left out.
    for kind in ((False, 0), (False, 1), (True, 0), (True, 1), (True, 3)):
        problems.expect(kind in statuses, "no script gave (lenient, status) %s" % (kind,))

    mixed = os.path.join(generated, "mixed.sql")
    seen = set()
    seen |= check_read_many(problems, ref, many, False, None, None)
    seen |= check_read_many(problems, ref, many, True, os.path.join(work, "out"), 2)
    seen |= check_read_many(problems, ref, mixed, True, None, 1)
    problems.expect(seen == {0, 1, 3}, "read_many's statuses %s, not 0, 1 and 3" % sorted(seen))

    check_commands(problems, ref, work, (os.path.join(generated, "sub", "deeper", "c.btq"), mixed,
                                         os.path.join(encodings, "cp1251.sql")))
    check_errors(problems, ref, work, mixed)
    problems.end("installed_check")


if __name__ == "__main__":
    main()
