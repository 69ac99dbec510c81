#!/usr/bin/env python3
"""The release binary (static/vestrel, the one `make dist` packs) in an empty root.

  empty_root_test.py NORMAL STATIC

Checks that STATIC is statically linked (no program interpreter, no dynamic section), then runs
it in a folder that holds only it and the scripts, entered with chroot, and requires for every
case the same standard output, standard error and exit status as NORMAL (the usual dynamically
linked build) run on the same files in that folder: the examples, UTF-16, Windows-1250 and other
code-page scripts (guessed, and named with -encoding), a script with errors, -lenient on a mixed script, option errors, a large script with
the helper threads on and off, every VESTREL_TEST_FAULT, and a real shortage of address space.

chroot needs root: without it the test says so and ends with status 77 (ctest: skipped).
"""

import os
import re
import resource
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
BENCH = os.path.join(REPO, "bench")
SKIPPED = 77

PT_DYNAMIC, PT_INTERP = 2, 3


def program_header_types(path):
    """The p_type of every program header of a 64-bit little-endian ELF file."""
    with open(path, "rb") as f:
        data = f.read(1 << 16)
    if data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:
        sys.exit("%s: not a 64-bit little-endian ELF file" % path)
    phoff, = struct.unpack_from("<Q", data, 0x20)
    phentsize, phnum = struct.unpack_from("<HH", data, 0x36)
    return [struct.unpack_from("<I", data, phoff + i * phentsize)[0] for i in range(phnum)]


def generate(root, name, tool, *args):
    subprocess.run([sys.executable, os.path.join(BENCH, tool), "--out", os.path.join(root, name),
                    *args], check=True)


def big_script(tables, padding):
    """Tables far apart: a script large enough that the walk runs ahead on a helper thread."""
    comment = "/* " + "x" * padding + " */\n"
    return "".join(comment + "CREATE MULTISET TABLE SALES.T%d (ID INTEGER NOT NULL, NAME "
                   "VARCHAR(40) CHARACTER SET LATIN, AMOUNT DECIMAL(18,2)) PRIMARY INDEX (ID);\n"
                   % i for i in range(tables))


def heavy_script():
    """Some 200 MB of records: far more than the address-space limit of the shortage case."""
    columns = "".join(", C%d VARCHAR(20)" % c for c in range(20))
    return "".join("CREATE MULTISET TABLE SALES.T%d (ID INTEGER NOT NULL%s) PRIMARY INDEX (ID);\n"
                   % (t, columns) for t in range(20000))


def write(root, name, text, encoding="utf-8"):
    with open(os.path.join(root, name), "w", encoding=encoding, newline="") as f:
        f.write(text)


def make_root(root, static):
    """The binary and the scripts, nothing else. Returns the cases as (name, args, env, exact):
    exact cases must match byte for byte; the others (a real shortage, where the point at which
    memory runs out depends on the binary's own use of it) in status and standard error."""
    shutil.copy(static, os.path.join(root, "vestrel"))
    cases = []
    examples = sorted(n for n in os.listdir(os.path.join(REPO, "examples")) if n.endswith(".sql"))
    for name in examples:
        shutil.copy(os.path.join(REPO, "examples", name), os.path.join(root, name))
        cases.append((name, ["-file", name], {}, True))
    encodings = os.path.join(REPO, "tests", "fixtures", "encodings")
    for name in ("utf16le_bom.sql", "utf16be_bom.sql", "win1250.sql", "cp1251.sql",
                 "koi8r.sql", "iso8859_5.sql", "pair_cp1251.sql", "pair_cp1251.ext"):
        shutil.copy(os.path.join(encodings, name), os.path.join(root, name))
        if name.endswith(".sql"):
            cases.append((name, ["-file", name], {}, True))
    # Code pages named with -encoding: ICU's converters and their data, from inside the binary.
    for label, name in (("windows-1251", "cp1251.sql"), ("koi8-r", "koi8r.sql"),
                        ("iso-8859-5", "iso8859_5.sql"), ("cp1251", "pair_cp1251.sql"),
                        ("shift_jis", "win1250.sql"), ("no-such-code-page", "cp1251.sql")):
        cases.append(("-encoding %s %s" % (label, name), ["-encoding", label, "-file", name],
                      {}, True))
    generate(root, "gen-utf16le.sql", "gen_ddl.py", "--size-mb", "0.3", "--seed", "3",
             "--encoding", "utf-16le")
    generate(root, "gen-win1250.sql", "gen_ddl.py", "--size-mb", "0.3", "--seed", "4",
             "--encoding", "windows-1250")
    generate(root, "gen-errors.sql", "gen_ddl.py", "--size-mb", "0.3", "--seed", "5",
             "--errors", "6")
    generate(root, "gen-mixed.sql", "gen_mixed_ddl.py", "--size-mb", "0.5", "--seed", "6")
    for name in ("gen-utf16le.sql", "gen-win1250.sql", "gen-errors.sql"):
        cases.append((name, ["-file", name], {}, True))
    cases.append(("-lenient gen-mixed.sql", ["-lenient", "-file", "gen-mixed.sql"], {}, True))
    cases.append(("gen-mixed.sql", ["-file", "gen-mixed.sql"], {}, True))
    cases.append(("-version", ["-version"], {}, True))
    cases.append(("no -file", [], {}, True))
    cases.append(("missing file", ["-file", "missing.sql"], {}, True))
    cases.append(("unknown option", ["-nosuch"], {}, True))

    write(root, "big.sql", big_script(1100, 8000))
    write(root, "broken.sql", "CREATE TABLE A.B (X INTEGER);\nCREATE TABLE C.D (Y INTEGER,);\n")
    runs = [
        ("big.sql", {}),
        ("big.sql", {"VESTREL_THREADS": "1"}),
        ("big.sql", {"VESTREL_HEAP_WARMER": "0"}),
        ("big.sql", {"VESTREL_TEST_FAULT": "threads"}),
        ("broken.sql", {"VESTREL_TEST_FAULT": "threads"}),
        ("big.sql", {"VESTREL_TEST_FAULT": "oom:read"}),
        ("big.sql", {"VESTREL_TEST_FAULT": "oom:walk"}),
        ("big.sql", {"VESTREL_TEST_FAULT": "oom:json"}),
        ("big.sql", {"VESTREL_THREADS": "1", "VESTREL_TEST_FAULT": "oom:json"}),
        ("broken.sql", {"VESTREL_TEST_FAULT": "oom:diagnostic"}),
    ]
    for name, env in runs:
        label = " ".join(["%s=%s" % kv for kv in sorted(env.items())] + [name])
        cases.append((label, ["-file", name], env, True))

    write(root, "heavy.sql", heavy_script())
    cases.append(("heavy.sql, address space 140000 KiB", ["-file", "heavy.sql"],
                  {"limit": 140000 * 1024}, False))
    return cases


def run(binary, args, root, env, enter_root):
    """Runs BINARY as "/vestrel" (the name usage texts show) from ROOT; inside it (chroot) when
    enter_root, where "/vestrel" is the copy."""
    limit = env.pop("limit", None)

    def prepare():
        if enter_root:
            os.chroot(root)
            os.chdir("/")
        if limit is not None:
            resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

    return subprocess.run(["/vestrel"] + args, executable=None if enter_root else binary,
                          cwd=root, env={"PATH": "/usr/bin:/bin", **env},
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300,
                          preexec_fn=prepare)


def without_times(err):
    return re.sub(rb"(?m)^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d ", b"", err)


def first_difference(a, b):
    n = min(len(a), len(b))
    return next((i for i in range(n) if a[i] != b[i]), n)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: empty_root_test.py NORMAL STATIC")
    normal, static = (os.path.abspath(p) for p in sys.argv[1:])

    types = program_header_types(static)
    if PT_INTERP in types or PT_DYNAMIC in types:
        print("FAIL: %s is not statically linked (it has a program interpreter or a dynamic "
              "section)" % static)
        return 1
    print("%s: statically linked, %d bytes" % (static, os.path.getsize(static)))

    if os.geteuid() != 0:
        print("static binary not run in an empty root: chroot needs root, and this test runs "
              "as user %d" % os.geteuid())
        return SKIPPED

    failures = 0
    with tempfile.TemporaryDirectory(prefix="vestrel-empty-root-") as root:
        os.chmod(root, 0o755)
        cases = make_root(root, static)
        for label, args, env, exact in cases:
            want = run(normal, args, root, dict(env), enter_root=False)
            got = run(None, args, root, dict(env), enter_root=True)
            problems = []
            if got.returncode != want.returncode:
                problems.append("status %d, the normal build's %d" % (got.returncode,
                                                                    want.returncode))
            # The logger's date and time start each of its lines: two runs may see the second
            # tick over between them.
            streams = [("standard error", without_times(got.stderr), without_times(want.stderr))]
            if exact:
                streams.insert(0, ("standard output", got.stdout, want.stdout))
            for what, g, w in streams:
                if g != w:
                    at = first_difference(g, w)
                    problems.append("%s differs from byte %d on (%d bytes, the normal build's "
                                    "%d): %r against %r" % (what, at, len(g), len(w),
                                                            g[at:at + 80], w[at:at + 80]))
            if not exact and want.returncode != 1:
                problems.append("the normal build did not run out of memory (status %d)"
                                % want.returncode)
            verdict = "ok" if not problems else "FAIL"
            print("%-4s %s: status %d, %d bytes out, %d bytes err" % (
                verdict, label, got.returncode, len(got.stdout), len(got.stderr)))
            for p in problems:
                print("     " + p)
            failures += bool(problems)
    print("empty root: %d cases, %d failed" % (len(cases), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
