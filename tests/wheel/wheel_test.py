#!/usr/bin/env python3
"""The Python wheels, built by scripts/build-wheel and used as a user would.

  wheel_test.py linux --program STATIC --reference VESTREL --version VERSION
  wheel_test.py windows --program VESTREL.EXE --reference VESTREL --version VERSION
                        [--launcher WORD]...

Both build the wheel of PROGRAM into a temporary folder and check it: its name and tags, its
files, RECORD (every file's digest and size), the program's bytes and executable bit, the
version, the console script's entry point and the package's sources.

linux then makes a fresh virtual environment with this Python (Debian's, with python3-venv),
installs the wheel with `pip install --no-index --no-deps` and runs installed_check.py in it:
the module and the commands against VESTREL, this build's binary.

windows unpacks the wheel as pip lays it out and imports the module from there: the program it
finds for Windows is the wheel's vestrel.exe, which is run, through the launcher words (Wine),
with the command the module gives, on scripts whose output and status must be VESTREL's.
"""

import argparse
import base64
import configparser
import csv
import hashlib
import io
import os
import subprocess
import sys
import tempfile
import zipfile
from email.parser import HeaderParser

sys.dont_write_bytecode = True  # no __pycache__ beside the tests
from runs import Problems, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
PACKAGE = os.path.join(REPO, "python", "vestrel")
TAGS = {"linux": "manylinux_2_17_x86_64", "windows": "win_amd64"}
PROGRAMS = {"linux": "vestrel", "windows": "vestrel.exe"}


def build(program, version, tag, out):
    subprocess.run([sys.executable, os.path.join(REPO, "scripts", "build-wheel"), "--binary",
                    program, "--version", version, "--tag", tag, "--out", out], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(out, "vestrel-%s-py3-none-%s.whl" % (version, tag))


def digest(data):
    return "sha256=" + base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(
        b"=").decode("ascii")


def check_wheel(problems, wheel, system, version, program):
    """The wheel's layout, tags and RECORD, as the wheel format and pip read them."""
    info = "vestrel-%s.dist-info/" % version
    binary = "vestrel/bin/" + PROGRAMS[system]
    sources = sorted(f for f in os.listdir(PACKAGE) if f.endswith(".py") or f == "py.typed")
    want = sorted(["vestrel/" + f for f in sources] + ["vestrel/_version.py", binary]) + [
        info + "METADATA", info + "WHEEL", info + "entry_points.txt", info + "RECORD"]
    problems.expect(os.path.exists(wheel), "%s was not written" % wheel)
    with zipfile.ZipFile(wheel) as z:
        names = z.namelist()
        problems.expect(names == want, "the wheel holds %s, not %s" % (names, want))
        problems.expect(z.testzip() is None, "a file of the wheel is damaged")
        files = {n: z.read(n) for n in names}
        modes = {i.filename: i.external_attr >> 16 for i in z.infolist()}

    wheel_meta = HeaderParser().parsestr(files[info + "WHEEL"].decode("utf-8"))
    problems.expect(wheel_meta["Wheel-Version"] == "1.0", "Wheel-Version %s" %
                    wheel_meta["Wheel-Version"])
    problems.expect(wheel_meta["Root-Is-Purelib"] == "false", "a wheel with a program is no "
                    "pure library: Root-Is-Purelib %s" % wheel_meta["Root-Is-Purelib"])
    tags = wheel_meta.get_all("Tag")
    problems.expect(tags == ["py3-none-" + TAGS[system]], "tags %s" % tags)
    problems.expect(os.path.basename(wheel) == "vestrel-%s-%s.whl" % (version, tags[0]),
                    "the wheel's name %s does not carry its tag" % os.path.basename(wheel))

    meta = HeaderParser().parsestr(files[info + "METADATA"].decode("utf-8"))
    problems.expect((meta["Name"], meta["Version"]) == ("vestrel", version),
                    "METADATA names %s %s" % (meta["Name"], meta["Version"]))
    problems.expect(meta["Metadata-Version"] in ("2.1", "2.2", "2.3"), "Metadata-Version")
    problems.expect("import vestrel" in meta.get_payload(), "METADATA has no description")
    entry_points = configparser.ConfigParser()
    entry_points.read_string(files[info + "entry_points.txt"].decode("utf-8"))
    problems.expect(dict(entry_points["console_scripts"]) == {"vestrel": "vestrel.__main__:main"},
                    "console scripts %s" % dict(entry_points["console_scripts"]))

    rows = list(csv.reader(io.StringIO(files[info + "RECORD"].decode("utf-8"))))
    problems.expect([r[0] for r in rows] == names, "RECORD lists %s" % [r[0] for r in rows])
    for name, hashed, size in rows:
        if name == info + "RECORD":
            problems.expect((hashed, size) == ("", ""), "RECORD gives itself a digest")
            continue
        problems.expect(hashed == digest(files[name]) and size == str(len(files[name])),
                        "RECORD's %s %s for %s, which has %s %d" % (
                            hashed, size, name, digest(files[name]), len(files[name])))

    with open(program, "rb") as f:
        problems.expect(files[binary] == f.read(), "%s is not %s" % (binary, program))
    for name, mode in modes.items():
        executable = name == binary
        problems.expect(mode & 0o777 == (0o755 if executable else 0o644),
                        "%s has mode %o" % (name, mode))
    for source in sources:
        with open(os.path.join(PACKAGE, source), "rb") as f:
            problems.expect(files["vestrel/" + source] == f.read(), "vestrel/%s is not the "
                            "repository's" % source)
    problems.expect(b'__version__ = "%s"' % version.encode() in files["vestrel/_version.py"],
                    "vestrel/_version.py: %r" % files["vestrel/_version.py"])


def test_linux(problems, args, tmp):
    wheel = build(args.program, args.version, TAGS["linux"], os.path.join(tmp, "dist"))
    check_wheel(problems, wheel, "linux", args.version, args.program)
    again = build(args.program, args.version, TAGS["linux"], os.path.join(tmp, "again"))
    with open(wheel, "rb") as a, open(again, "rb") as b:
        problems.expect(a.read() == b.read(), "two builds of the wheel differ")
    if problems.found:
        return

    venv = os.path.join(tmp, "venv")
    subprocess.run([sys.executable, "-m", "venv", venv], check=True)
    bin_dir = os.path.join(venv, "bin")
    # pip as on a machine without network and without a pip configuration of its own.
    env = dict(os.environ, PIP_CONFIG_FILE=os.devnull, PIP_NO_CACHE_DIR="1",
               PIP_DISABLE_PIP_VERSION_CHECK="1", PYTHONNOUSERSITE="1")
    env.pop("PYTHONPATH", None)
    subprocess.run([os.path.join(bin_dir, "python"), "-m", "pip", "install", "--quiet",
                    "--no-index", "--no-deps", wheel], check=True, env=env)
    checked = subprocess.run([os.path.join(bin_dir, "python"), os.path.join(HERE,
                              "installed_check.py"), "--reference", args.reference, "--work",
                              os.path.join(tmp, "work")], env=env)
    problems.expect(checked.returncode == 0, "installed_check.py ended with status %d" %
                    checked.returncode)


# The Windows program's cases: arguments, and the files they read (written into the folder the
# runs start in).
with open(os.path.join(REPO, "examples", "customer.sql"), "rb") as example:
    CUSTOMER = example.read()
WINDOWS_FILES = {
    "customer.sql": CUSTOMER,
    "broken.sql": b"CREATE TABLE d.a (x INT);\nCREATE TABLE d.b (x INT) FROBNICATE;\n",
    "mixed.sql": b"DROP TABLE d.z;\nCREATE TABLE d.a (x INT);\n"
                 b"CREATE TABLE d.b (x INT) FROBNICATE;\n",
    "cp1251.sql": "CREATE TABLE d.t (c INT);\nCOMMENT ON TABLE d.t IS 'Справочник';\n".encode(
        "cp1251"),
}
WINDOWS_CASES = [
    ["-version"],
    ["-file", "customer.sql"],
    ["-file", "broken.sql"],
    ["-lenient", "-file", "mixed.sql"],
    ["-encoding", "windows-1251", "-file", "cp1251.sql"],
    ["-encoding", "no-such-page", "-file", "customer.sql"],
]


def test_windows(problems, args, tmp):
    wheel = build(args.program, args.version, TAGS["windows"], os.path.join(tmp, "dist"))
    check_wheel(problems, wheel, "windows", args.version, args.program)
    if problems.found:
        return
    site = os.path.join(tmp, "site")
    with zipfile.ZipFile(wheel) as z:
        z.extractall(site)
    sys.path.insert(0, site)
    import vestrel  # noqa: E402 (the wheel's module, from where it was unpacked)

    problems.expect(os.path.dirname(vestrel.__file__) == os.path.join(site, "vestrel"),
                    "vestrel imported from %s" % vestrel.__file__)
    problems.expect(vestrel.__version__ == args.version, "__version__ %s" % vestrel.__version__)
    exe = os.path.join(site, "vestrel", "bin", "vestrel.exe")
    problems.expect(vestrel.binary(system="nt") == exe, "the program for Windows is %s" %
                    vestrel.binary(system="nt"))
    try:
        vestrel.binary(system="posix")
        problems.expect(False, "the Windows wheel gives a program for another system")
    except vestrel.VestrelError as e:
        problems.expect("made for another system" in str(e), "no program for Linux: %s" % e)

    work = os.path.join(tmp, "work")
    os.makedirs(work)
    for name, data in WINDOWS_FILES.items():
        with open(os.path.join(work, name), "wb") as f:
            f.write(data)
    for case in WINDOWS_CASES:
        got = run(args.launcher + vestrel.command(*case, system="nt"), cwd=work)
        want = run([args.reference] + case, cwd=work)
        problems.same_run(got, want, "vestrel.exe %s" % " ".join(case), stderr=False)
        problems.expect(got.status != 2 or got.stderr.startswith(want.stderr.split(b"\n")[0]),
                        "vestrel.exe %s: standard error %r" % (" ".join(case), got.stderr))
    version = run(args.launcher + vestrel.command("-version", system="nt"), cwd=work)
    problems.expect(version.stdout == b"vestrel %s\n" % vestrel.__version__.encode(),
                    "vestrel.exe -version: %r" % version.stdout)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("system", choices=sorted(TAGS))
    parser.add_argument("--program", required=True)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--launcher", action="append", default=[])
    args = parser.parse_args()
    problems = Problems()
    with tempfile.TemporaryDirectory(prefix="vestrel-wheel-") as tmp:
        (test_linux if args.system == "linux" else test_windows)(problems, args, tmp)
    problems.end("wheel_test %s" % args.system)


if __name__ == "__main__":
    main()
