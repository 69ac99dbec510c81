#!/usr/bin/python3
"""Peer baseline: what a user would do with sqlglot instead of vestrel.

Parses one DDL script with sqlglot (Debian package python3-sqlglot, 10.6.x, which
installs into the system python3, hence the interpreter above) using
read="teradata", and prints a JSON array with one record per CREATE TABLE:
database, name, set/multiset, columns (name, type as sqlglot renders it for
Teradata, NOT NULL) and the primary index (columns, unique), which sqlglot 10.6
exposes as Create.args["indexes"].

usage:
  peer_sqlglot.py FILE               parse the whole script in one call (the natural use);
                                     exit 1 with sqlglot's message on the first error
  peer_sqlglot.py --survey FILE      per-statement diagnostics: cut the token stream at ';',
                                     parse each piece on its own, count failures by the
                                     token sqlglot stopped at (stdout: JSON summary)
  peer_sqlglot.py --probe            try one small statement per construct of the workload
                                     and print OK/FAIL for each

Decoding: a byte-order mark selects UTF-16/UTF-8; otherwise strict UTF-8, falling
back to Windows-1250 (the code pages the workload generator writes).
"""

import json
import sys
from collections import Counter

import sqlglot
from sqlglot import exp
from sqlglot.errors import ParseError
from sqlglot.tokens import TokenType


def read_text(path):
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xff\xfe"):
        return data[2:].decode("utf-16-le")
    if data.startswith(b"\xfe\xff"):
        return data[2:].decode("utf-16-be")
    if data.startswith(b"\xef\xbb\xbf"):
        return data[3:].decode("utf-8")
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp1250")


def table_record(create):
    schema = create.this
    table = schema.this if isinstance(schema, exp.Schema) else schema
    columns = []
    if isinstance(schema, exp.Schema):
        for cd in schema.expressions:
            if not isinstance(cd, exp.ColumnDef):
                continue
            kind = cd.args.get("kind")
            not_null = False
            for c in cd.args.get("constraints") or []:
                k = c.args.get("kind")
                if isinstance(k, exp.NotNullColumnConstraint) and not k.args.get("allow_null"):
                    not_null = True
            columns.append({
                "name": cd.name,
                "data_type": kind.sql(dialect="teradata") if kind else "",
                "mandatory": not_null,
            })
    pi_cols, pi_unique, pi_name = [], False, ""
    for ix in create.args.get("indexes") or []:
        if ix.args.get("primary"):
            pi_unique = pi_unique or bool(ix.args.get("unique"))
            pi_name = ix.name or pi_name
            pi_cols += [c.name for c in ix.args.get("columns") or []]
    return {
        "database": table.text("db"),
        "name": table.name,
        "set_or_multiset": "SET" if create.args.get("set") else
                           ("MULTISET" if create.args.get("multiset") else ""),
        "columns": columns,
        "pi_is_upi": pi_unique,
        "pi_name": pi_name,
        "pi_columns": pi_cols,
    }


def tables_of(expressions):
    out = []
    for e in expressions:
        if isinstance(e, exp.Create) and str(e.args.get("kind", "")).upper() == "TABLE":
            out.append(table_record(e))
    return out


def run(path):
    text = read_text(path)
    try:
        expressions = sqlglot.parse(text, read="teradata")
    except ParseError as e:
        first = e.errors[0] if getattr(e, "errors", None) else {}
        print(f"peer_sqlglot: parse failed: {first.get('description', str(e).splitlines()[0])} "
              f"(sqlglot's position: line {first.get('line')}, col {first.get('col')})",
              file=sys.stderr)
        return 1
    sys.stdout.write(json.dumps(tables_of(expressions), ensure_ascii=False, separators=(",", ":")))
    sys.stdout.write("\n")
    return 0


def survey(path):
    """Parse statement by statement and count what fails (diagnostics, not the benchmark).

    The token stream of the whole script is cut at each ';' and every piece is parsed on
    its own, so that one failure does not hide the rest. The token at which sqlglot gives
    up is taken from the parser itself (sqlglot's own error text locates it by scanning
    the script from its start, which makes per-statement parsing quadratic)."""
    text = read_text(path)
    dialect = sqlglot.Dialect.get_or_raise("teradata")()
    base = type(dialect.parser())

    class SurveyParser(base):
        stop_token = None

        def raise_error(self, message, token=None):
            token = token or self._curr or self._prev
            self.stop_token = token.text.upper() if token else "<end>"
            raise ParseError(message)

    tokens = dialect.tokenizer.tokenize(text)
    chunks, cur = [], []
    for tok in tokens:
        if tok.token_type == TokenType.SEMICOLON:
            if cur:
                chunks.append(cur)
            cur = []
        else:
            cur.append(tok)
    if cur:
        chunks.append(cur)
    # A "/*+ ... */" annotation is not a comment to sqlglot (it starts a hint) and stands
    # without ';' before the next statement: make it a piece of its own.
    split = []
    for chunk in chunks:
        while chunk and chunk[0].token_type == TokenType.HINT:
            end = next((i for i in range(1, len(chunk) - 1)
                        if chunk[i].token_type == TokenType.STAR
                        and chunk[i + 1].token_type == TokenType.SLASH), len(chunk) - 1)
            split.append(chunk[:end + 2])
            chunk = chunk[end + 2:]
        if chunk:
            split.append(chunk)
    chunks = split
    kinds = Counter()
    failed = Counter()
    stop_create = Counter()
    stop_other = Counter()
    ok_tables = 0
    for chunk in chunks:
        if any(t.token_type == TokenType.CREATE for t in chunk):
            kind = "CREATE TABLE"
        else:
            kind = chunk[0].text.upper()
        kinds[kind] += 1
        parser = SurveyParser()
        try:
            parsed = parser.parse(chunk, "")
            ok_tables += len(tables_of([p for p in parsed if p is not None]))
        except ParseError:
            failed[kind] += 1
            (stop_create if kind.startswith("CREATE") else stop_other)[parser.stop_token] += 1
    print(json.dumps({
        "file": path,
        "sqlglot": sqlglot.__version__,
        "statements_by_kind": dict(kinds.most_common()),
        "failed_by_kind": dict(failed.most_common()),
        "create_table_records_extracted": ok_tables,
        "create_table_failed_at_token": dict(stop_create.most_common(15)),
        "other_failed_at_token": dict(stop_other.most_common(10)),
    }, indent=1, ensure_ascii=False))
    return 0


PROBES = [
    ("table options NO FALLBACK, journals, CHECKSUM, MERGEBLOCKRATIO",
     "CREATE MULTISET TABLE d.t ,NO FALLBACK ,NO BEFORE JOURNAL,NO AFTER JOURNAL,"
     "CHECKSUM = DEFAULT,DEFAULT MERGEBLOCKRATIO (a INTEGER) PRIMARY INDEX (a)"),
    ("table option MAP = TD_MAP1", "CREATE TABLE d.t ,MAP = TD_MAP1 (a INTEGER)"),
    ("table option FREESPACE", "CREATE TABLE d.t ,FREESPACE = 10 PERCENT (a INTEGER)"),
    ("SET table", "CREATE SET TABLE d.t (a INTEGER)"),
    ("VOLATILE ... ON COMMIT PRESERVE ROWS",
     "CREATE MULTISET VOLATILE TABLE t ,NO LOG (a INTEGER) PRIMARY INDEX (a) ON COMMIT PRESERVE ROWS"),
    ("GLOBAL TEMPORARY ... ON COMMIT",
     "CREATE MULTISET GLOBAL TEMPORARY TABLE d.t (a INTEGER) ON COMMIT DELETE ROWS"),
    ("INTEGER BIGINT SMALLINT", "CREATE TABLE d.t (a INTEGER, b BIGINT, c SMALLINT)"),
    ("BYTEINT", "CREATE TABLE d.t (a BYTEINT)"),
    ("DECIMAL(18,2) NUMBER NUMBER(38,10) FLOAT",
     "CREATE TABLE d.t (a DECIMAL(18,2), b NUMBER, c NUMBER(38,10), d FLOAT)"),
    ("VARCHAR(n) CHAR(n)", "CREATE TABLE d.t (a VARCHAR(10), b CHAR(2))"),
    ("CHARACTER SET LATIN", "CREATE TABLE d.t (a VARCHAR(10) CHARACTER SET LATIN)"),
    ("NOT CASESPECIFIC", "CREATE TABLE d.t (a VARCHAR(10) NOT CASESPECIFIC)"),
    ("DATE FORMAT 'YYYY-MM-DD'", "CREATE TABLE d.t (a DATE FORMAT 'YYYY-MM-DD')"),
    ("TIMESTAMP(6), TIMESTAMP(6) WITH TIME ZONE",
     "CREATE TABLE d.t (a TIMESTAMP(6), b TIMESTAMP(6) WITH TIME ZONE)"),
    ("CLOB(n)", "CREATE TABLE d.t (a CLOB(1000))"),
    ("CLOB(n) CHARACTER SET UNICODE", "CREATE TABLE d.t (a CLOB(1000) CHARACTER SET UNICODE)"),
    ("JSON(n)", "CREATE TABLE d.t (a JSON(16000))"),
    ("JSON(n) CHARACTER SET LATIN", "CREATE TABLE d.t (a JSON(16000) CHARACTER SET LATIN)"),
    ("PERIOD(DATE)", "CREATE TABLE d.t (a PERIOD(DATE))"),
    ("TITLE 'x'", "CREATE TABLE d.t (a INTEGER TITLE 'x')"),
    ("COMPRESS ('Y','N')", "CREATE TABLE d.t (a CHAR(1) COMPRESS ('Y','N'))"),
    ("COMPRESS 0 / bare COMPRESS", "CREATE TABLE d.t (a INTEGER COMPRESS 0, b INTEGER COMPRESS)"),
    ("DEFAULT literal, NOT NULL",
     "CREATE TABLE d.t (a INTEGER DEFAULT 0 NOT NULL, b DATE DEFAULT DATE '1900-01-01')"),
    ("UNIQUE PRIMARY INDEX name (a, b)", "CREATE TABLE d.t (a INTEGER, b INTEGER) UNIQUE PRIMARY INDEX p (a, b)"),
    ("PARTITION BY RANGE_N(... EACH INTERVAL '1' MONTH)",
     "CREATE TABLE d.t (a INTEGER, d DATE) PRIMARY INDEX (a) PARTITION BY RANGE_N(d BETWEEN "
     "DATE '2010-01-01' AND DATE '2030-12-31' EACH INTERVAL '1' MONTH)"),
    ("PARTITION BY CASE_N(...)",
     "CREATE TABLE d.t (a INTEGER, c CHAR(1)) PRIMARY INDEX (a) PARTITION BY CASE_N(c = 'A', NO CASE)"),
    ("secondary INDEX after PI, no comma", "CREATE TABLE d.t (a INTEGER, b INTEGER) PRIMARY INDEX (a) INDEX ix (b)"),
    ("secondary INDEX after a comma", "CREATE TABLE d.t (a INTEGER, b INTEGER) PRIMARY INDEX (a) ,INDEX (b)"),
    ("COMMENT ON TABLE", "COMMENT ON TABLE d.t IS 'x'"),
    ("COMMENT ON COLUMN", "COMMENT ON COLUMN d.t.a IS 'x'"),
    ("COLLECT STATISTICS COLUMN (a) ON d.t", "COLLECT STATISTICS COLUMN ( a ) ON d.t"),
    ("DATABASE d (parsed, but as the alias 'DATABASE AS d')", "DATABASE d"),
    ("/*+ +key=value */ annotation", "/*+ +src_engine_id=42 */ CREATE TABLE d.t (a INTEGER)"),
    ("--+ +key=value annotation (a comment to sqlglot)", "--+ +src_engine_id=42\nCREATE TABLE d.t (a INTEGER)"),
    ("-- and /* */ comments", "-- x\n/* y */ CREATE TABLE d.t (a INTEGER /* z */)"),
]


def probe():
    bad = 0
    for label, sql in PROBES:
        try:
            sqlglot.parse(sql, read="teradata")
            print(f"OK    {label}")
        except ParseError as e:
            bad += 1
            print(f"FAIL  {label}: {str(e).splitlines()[0]}")
    print(f"sqlglot {sqlglot.__version__}: {len(PROBES) - bad} of {len(PROBES)} constructs parse")
    return 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--probe":
        return probe()
    if len(argv) == 3 and argv[1] == "--survey":
        return survey(argv[2])
    if len(argv) == 2 and not argv[1].startswith("-"):
        return run(argv[1])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
