#!/usr/bin/env python3
"""Checks vestrel's JSON output against docs/vestrel-output.schema.json.

Beyond what the schema itself says, it checks what a JSON Schema cannot express: the text is one
compact line (no blank outside strings), the characters < > & U+2028 U+2029 appear only escaped,
no object repeats a member, members stand in the order of the schema's "properties", and every
string map lists as many keys as it has entries, its entries ordered by the bytes of their keys.

  validate_output.py [--schema S] [FILE...]
      validates each file (standard input when none is given) holding one output text.
  validate_output.py [--schema S] --serve
      validates texts sent on standard input, each as its length in bytes, a line feed and the
      text; answers each with the length of its report, a line feed and the report (the
      problems, one per line; empty when the text is valid). For test binaries that check many
      outputs with one validator process.
  validate_output.py [--schema S] [--launcher WORD...] --run VESTREL [--accepted-only] PATH...
      runs `VESTREL -file SCRIPT` for every *.sql script named or found in a named directory and
      validates what it prints. A script that ends with a status other than 0 is a failure, or is
      skipped with --accepted-only (for scripts the tool may reject). Each --launcher word goes
      before VESTREL in the command (a program that starts it, such as Wine).

Exit status: 0 valid, 1 a violation (each printed on standard error), 2 bad usage, 77 no script
found to run.
"""

import argparse
import json
import os
import subprocess
import sys

import jsonschema

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_SCHEMA = os.path.join(HERE, "..", "..", "docs", "vestrel-output.schema.json")
SKIP = 77

# Characters the writer always escapes, so they never stand raw in the text.
ESCAPED_ALWAYS = {"<", ">", "&", "\u2028", "\u2029"}


def lexical_problems(text):
    """Blanks between tokens, raw characters that must be escaped, a missing or extra line end."""
    problems = []
    body = text[:-1] if text.endswith("\n") else text
    in_string = False
    escaped = False
    for i, c in enumerate(body):
        if in_string:
            if escaped:
                escaped = False
            elif c == "\\":
                escaped = True
            elif c == '"':
                in_string = False
            elif c in ESCAPED_ALWAYS:
                problems.append(f"offset {i}: raw {c!r} inside a string (must be escaped)")
        elif c == '"':
            in_string = True
        elif c in " \t\r\n":
            problems.append(f"offset {i}: {c!r} between tokens (the output is compact)")
            break
    return problems


def pairs_hook(pairs):
    """Keeps members in order and remembers repeated names."""
    obj = {}
    for key, value in pairs:
        if key in obj:
            obj.setdefault("\0duplicates", []).append(key)
        obj[key] = value
    return obj


def resolve(schema, root):
    while "$ref" in schema:
        ref = schema["$ref"]
        assert ref.startswith("#/$defs/"), ref
        schema = root["$defs"][ref[len("#/$defs/"):]]
    return schema


def structural_problems(value, schema, root, path):
    """Duplicate members, member order and string-map shape, walked alongside the schema."""
    is_map = schema.get("$ref") == "#/$defs/stringMap"
    schema = resolve(schema, root)
    problems = []
    if isinstance(value, dict):
        for dup in value.pop("\0duplicates", []):
            problems.append(f"{path}: member {dup!r} appears twice")
        props = schema.get("properties")
        if props is not None:
            order = list(props)
            present = [k for k in value if k in props]
            ranks = [order.index(k) for k in present]
            if ranks != sorted(ranks):
                problems.append(f"{path}: members out of order: {present}")
            for k in present:
                problems += structural_problems(value[k], props[k], root, f"{path}.{k}")
        if is_map and isinstance(value.get("keys"), list) and isinstance(value.get("map"), dict):
            names = list(value["map"])
            if names != sorted(names, key=lambda s: s.encode("utf-8", "surrogatepass")):
                problems.append(f"{path}.map: entries not ordered by the bytes of their keys: {names}")
            if len(value["keys"]) != len(names):
                problems.append(f"{path}: {len(value['keys'])} keys but {len(names)} entries")
    elif isinstance(value, list) and "items" in schema:
        for i, item in enumerate(value):
            problems += structural_problems(item, schema["items"], root, f"{path}[{i}]")
    return problems


def check_text(data, validator, root):
    """All problems of one output text (bytes), as messages."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        return [f"not UTF-8: {e}"]
    if not text.endswith("\n") or "\n" in text[:-1]:
        return ["the output is not exactly one line ended by a line feed"] + lexical_problems(text)
    problems = lexical_problems(text)
    try:
        value = json.loads(text, object_pairs_hook=pairs_hook)
    except json.JSONDecodeError as e:
        return problems + [f"not JSON: {e}"]
    problems += structural_problems(value, root, root, "$")
    for err in sorted(validator.iter_errors(value), key=lambda e: list(e.absolute_path)):
        where = "$" + "".join(f"[{p}]" if isinstance(p, int) else f".{p}" for p in err.absolute_path)
        problems.append(f"{where}: {err.message}")
    return problems


def serve(validator, root):
    """The loop of --serve, until standard input ends."""
    inp, out = sys.stdin.buffer, sys.stdout.buffer
    while True:
        header = inp.readline()
        if not header:
            return 0
        data = inp.read(int(header))
        report = "".join(p + "\n" for p in check_text(data, validator, root)).encode("utf-8")
        out.write(b"%d\n" % len(report) + report)
        out.flush()


def scripts_in(paths):
    """The scripts named, and the *.sql scripts of the directories named; a path that does not
    exist is reported and left out."""
    found = []
    for p in paths:
        if os.path.isdir(p):
            found += sorted(os.path.join(p, n) for n in os.listdir(p) if n.endswith(".sql"))
        elif os.path.exists(p):
            found.append(p)
        else:
            print(f"{p}: not found, left out", file=sys.stderr)
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--schema", default=DEFAULT_SCHEMA)
    ap.add_argument("--serve", action="store_true", help="validate texts sent on standard input")
    ap.add_argument("--run", metavar="VESTREL", help="the binary to run on each script")
    ap.add_argument("--launcher", metavar="WORD", action="append", default=[],
                    help="a word of the command that starts VESTREL (repeated, in order)")
    ap.add_argument("--accepted-only", action="store_true",
                    help="skip scripts the binary rejects instead of failing")
    ap.add_argument("paths", nargs="*")
    args = ap.parse_args()

    with open(args.schema, encoding="utf-8") as f:
        root = json.load(f)
    jsonschema.Draft202012Validator.check_schema(root)
    validator = jsonschema.Draft202012Validator(root)

    if args.serve:
        return serve(validator, root)

    failures = 0
    checked = 0
    skipped = 0
    if args.run:
        sources = scripts_in(args.paths)
        if not sources:
            print("no script to check", file=sys.stderr)
            return SKIP
    elif args.paths:
        sources = args.paths
    else:
        sources = ["-"]
    for source in sources:
        if args.run:
            r = subprocess.run(args.launcher + [args.run, "-file", source], capture_output=True,
                               check=False)
            if r.returncode != 0:
                if args.accepted_only:
                    skipped += 1
                    continue
                print(f"{source}: exit status {r.returncode}:\n{r.stdout.decode(errors='replace')}",
                      file=sys.stderr)
                failures += 1
                continue
            data = r.stdout
        elif source == "-":
            data = sys.stdin.buffer.read()
        else:
            with open(source, "rb") as f:
                data = f.read()
        checked += 1
        problems = check_text(data, validator, root)
        for p in problems:
            print(f"{source}: {p}", file=sys.stderr)
        failures += bool(problems)

    if args.run:
        print(f"{checked} outputs checked, {failures} failed, {skipped} rejected scripts skipped")
        if checked == 0:
            print("no output was checked", file=sys.stderr)
            return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
