"""What the wheel's tests share: runs of a program, compared with runs of the reference binary,
and the list of what differed."""

import re
import subprocess
import sys
from typing import List, NamedTuple, Optional, Sequence

# The logger's date and time before each line it writes on standard error: two runs of the same
# script differ there only.
LOGGED_AT = re.compile(rb"^\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} ", re.M)


class Run(NamedTuple):
    status: int
    stdout: bytes
    stderr: bytes


def run(argv: Sequence[str], cwd: Optional[str] = None, argv0: Optional[str] = None) -> Run:
    """Runs argv to its end; argv0, when given, is the name the program sees itself run as."""
    words = list(argv)
    executable = None
    if argv0 is not None:
        executable, words[0] = words[0], argv0
    done = subprocess.run(words, executable=executable, cwd=cwd, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
    return Run(done.returncode, done.stdout, done.stderr)


def unstamped(stderr: bytes) -> bytes:
    return LOGGED_AT.sub(b"DATE TIME ", stderr)


def first_difference(a: bytes, b: bytes) -> str:
    at = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
    return "from byte %d on (%d bytes, the reference's %d): %r, the reference's %r" % (
        at, len(a), len(b), a[at:at + 60], b[at:at + 60])


class Problems:
    """What a test found wrong, told at its end."""

    def __init__(self) -> None:
        self.found: List[str] = []
        self.checks = 0

    def expect(self, holds: bool, what: str) -> bool:
        self.checks += 1
        if not holds:
            self.found.append(what)
        return holds

    def same_run(self, got: Run, want: Run, what: str, stderr: bool = True) -> None:
        """The same status, standard output and (dates and times aside) standard error."""
        self.expect(got.status == want.status,
                    "%s: status %d, the reference's %d" % (what, got.status, want.status))
        self.expect(got.stdout == want.stdout,
                    "%s: standard output differs %s" % (what, first_difference(got.stdout,
                                                                               want.stdout)))
        if stderr:
            a, b = unstamped(got.stderr), unstamped(want.stderr)
            self.expect(a == b, "%s: standard error differs %s" % (what, first_difference(a, b)))

    def end(self, name: str) -> None:
        for problem in self.found:
            print("%s: %s" % (name, problem))
        print("%s: %d checks, %d failed" % (name, self.checks, len(self.found)))
        sys.exit(1 if self.found or not self.checks else 0)
