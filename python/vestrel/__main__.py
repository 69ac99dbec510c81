"""`python -m vestrel ARGS` and the `vestrel` command: the package's program with ARGS.

The program gets the arguments as they are and the process's standard streams, and its exit
status is the command's: the same bytes and statuses as running it directly. It sees itself
invoked as `vestrel` (the name its usage text shows).
"""

from __future__ import annotations

import os
import subprocess
import sys
from typing import NoReturn, Optional, Sequence

from . import VestrelError, binary


def main(argv: Optional[Sequence[str]] = None) -> NoReturn:
    """Runs the program with `argv` (the command line's arguments unless given) and ends the
    process with its exit status."""
    args = list(sys.argv[1:] if argv is None else argv)
    try:
        program = binary()
    except VestrelError as e:
        sys.stderr.write("%s\n" % e)
        sys.exit(1)
    try:
        if os.name != "nt":
            # The program takes this process's place: its streams, its signals, its status.
            os.execv(program, ["vestrel"] + args)
        # Windows has no such replacement: the program runs as a child and its status is ours.
        with subprocess.Popen([program] + args) as child:
            while True:
                try:
                    sys.exit(child.wait())
                except KeyboardInterrupt:
                    # The console's Ctrl-C reached the program too: its end is ours.
                    continue
    except OSError as e:
        sys.stderr.write("vestrel: cannot run %s: %s\n" % (program, e))
        sys.exit(1)


if __name__ == "__main__":
    main()
