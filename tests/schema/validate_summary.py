#!/usr/bin/env python3
"""Checks a summary.json that `vestrel -out DIR PATH...` wrote against docs/summary.schema.json.

Beyond the schema it checks what a JSON Schema cannot express: no object repeats a member,
members stand in the order of the schema's "properties", the records are ordered by "path" byte
by byte, no two records name the same output, each output's ending fits its status, the
totals are the sums of the records, and, with --out, that each record's output is a file in DIR
and that the JSON outputs (status 0 and 3) are valid output (docs/vestrel-output.schema.json)
with as many records as "tables" says.

  validate_summary.py [--schema S] [--out DIR] SUMMARY
      prints each violation on standard error.

Exit status: 0 valid, 1 a violation, 2 bad usage.
"""

import argparse
import json
import os
import sys

import jsonschema

import validate_output

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_SCHEMA = os.path.join(HERE, "..", "..", "docs", "summary.schema.json")


def key(text):
    return text.encode("utf-8", "surrogatepass")


def record_problems(summary):
    """Order of the records, outputs against statuses, totals against the records."""
    problems = []
    scripts = summary.get("scripts", [])
    paths = [s.get("path", "") for s in scripts]
    if paths != sorted(paths, key=key):
        problems.append("$.scripts: records not ordered by path")
    outputs = [s.get("output", "") for s in scripts]
    if len(set(outputs)) != len(outputs):
        problems.append("$.scripts: an output is named twice")
    for i, s in enumerate(scripts):
        where = f"$.scripts[{i}] ({s.get('path')})"
        status = s.get("status")
        want = ".err" if status == 1 else ".json"
        if not s.get("output", "").endswith(want):
            problems.append(f"{where}: status {status} but output {s.get('output')!r}")
        if status == 1 and s.get("tables") != 0:
            problems.append(f"{where}: status 1 with tables")
        if status == 0 and (s.get("left_out") or s.get("problems") or s.get("first_problem")):
            problems.append(f"{where}: status 0 with problems")
        if status == 3:
            left = s.get("left_out", [])
            if not left or s.get("problems") != len(left) or s.get("first_problem") != left[0]["problem"]:
                problems.append(f"{where}: status 3 but left_out, problems and first_problem disagree")
        if status == 1 and (not s.get("problems") or not s.get("first_problem")):
            problems.append(f"{where}: status 1 without its problems")
    totals = summary.get("totals", {})
    counted = {
        "scripts": len(scripts),
        "read_whole": sum(1 for s in scripts if s.get("status") == 0),
        "tables_left_out": sum(1 for s in scripts if s.get("status") == 3),
        "failed": sum(1 for s in scripts if s.get("status") == 1),
        "tables": sum(s.get("tables", 0) for s in scripts),
        "bytes": sum(s.get("bytes", 0) for s in scripts),
    }
    for name, value in counted.items():
        if totals.get(name) != value:
            problems.append(f"$.totals.{name}: {totals.get(name)} but the records give {value}")
    return problems


def output_problems(summary, out_dir):
    problems = []
    with open(validate_output.DEFAULT_SCHEMA, encoding="utf-8") as f:
        root = json.load(f)
    validator = jsonschema.Draft202012Validator(root)
    for s in summary.get("scripts", []):
        path = os.path.join(out_dir, *s["output"].split("/"))
        if not os.path.isfile(path):
            problems.append(f"{s['output']}: no such file in {out_dir}")
            continue
        if s["status"] == 1:
            continue
        with open(path, "rb") as f:
            data = f.read()
        for p in validate_output.check_text(data, validator, root):
            problems.append(f"{s['output']}: {p}")
        try:
            if len(json.loads(data)) != s["tables"]:
                problems.append(f"{s['output']}: not {s['tables']} records")
        except ValueError:
            pass  # reported above
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--schema", default=DEFAULT_SCHEMA)
    ap.add_argument("--out", metavar="DIR", help="the folder the outputs are in")
    ap.add_argument("summary")
    args = ap.parse_args()

    with open(args.schema, encoding="utf-8") as f:
        root = json.load(f)
    jsonschema.Draft202012Validator.check_schema(root)
    validator = jsonschema.Draft202012Validator(root)

    with open(args.summary, "rb") as f:
        data = f.read()
    try:
        summary = json.loads(data.decode("utf-8"), object_pairs_hook=validate_output.pairs_hook)
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        print(f"{args.summary}: not JSON: {e}", file=sys.stderr)
        return 1
    problems = validate_output.structural_problems(summary, root, root, "$")
    for err in sorted(validator.iter_errors(summary), key=lambda e: list(e.absolute_path)):
        where = "$" + "".join(f"[{p}]" if isinstance(p, int) else f".{p}" for p in err.absolute_path)
        problems.append(f"{where}: {err.message}")
    if not problems:
        problems += record_problems(summary)
        if args.out:
            problems += output_problems(summary, args.out)
    for p in problems:
        print(f"{args.summary}: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
