#!/usr/bin/env python3
"""Deterministic generator of mixed warehouse scripts for benchmarks of `vestrel -lenient`.

The script looks like a dump of a warehouse's deployment and load scripts put end to end:
parts of BTEQ scripts (.LOGON, .SET, .IF ERRORCODE ... THEN .QUIT, .EXPORT, .LOGOFF, .QUIT)
and of plain SQL files, each with a header comment. Between the statements:

  - the tables of gen_ddl.py (the same generator, same seed, same random draws: the first
    tables are those of `gen_ddl.py --seed S`), each with its COMMENT ON, COLLECT
    STATISTICS and annotations right after it, and its DATABASE statements;
  - wider CREATE TABLE forms: NO PRIMARY INDEX, PRIMARY AMP INDEX, PRIMARY KEY / UNIQUE /
    CHECK / FOREIGN KEY constraints (named or not, on columns and on the table), identity
    columns, DEFAULT CURRENT_TIMESTAMP(6) and other default expressions, WITH DEFAULT,
    BETWEEN .. AND .., double-quoted names, BLOB(128K), CLOB(2M), NUMBER(*,3), INTERVAL
    types, XML, JSON(n) INLINE LENGTH n, ST_GEOMETRY, SYSUDTLIB types, PARTITION BY
    EXTRACT(..) and RANGE_N(.. EACH INTERVAL ..), COMMENT ON TABLE .. AS '..';
  - statements that declare no table: DROP TABLE, DELETE / DEL, INSERT / INS .. VALUES and
    .. SELECT, UPDATE / UPD, MERGE, SELECT / SEL, LOCKING ROW FOR ACCESS SELECT,
    CREATE / REPLACE VIEW, REPLACE MACRO (statements inside its parentheses), REPLACE
    PROCEDURE (BEGIN .. END bodies with nested blocks, handlers, IF / WHILE / FOR),
    REPLACE FUNCTION, CREATE INDEX, CREATE JOIN INDEX, CREATE DATABASE, ALTER TABLE, RENAME
    TABLE, GRANT, REVOKE, BT; .. ET;, CALL, SET QUERY_BAND (with ';' inside the string),
    CREATE TABLE .. AS (SELECT ..) WITH [NO] DATA;
  - now and then a statement without its ';' (the next statement begins on a new line),
    an empty statement (';;'), comments and string literals that hold ';'.

CR LF line ends and Czech letters as in gen_ddl.py. The tables of gen_ddl.py take about half
the bytes, the wider tables about a fifth, the rest the other statements and BTEQ lines.

Sizes: --size-mb N means N * 10^6 bytes of UTF-8 output (approximate: generation stops after
the first statement that reaches it). The output is written as it is made: time and memory
do not grow faster than the size.
"""

import argparse
import os
import random
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_ddl  # noqa: E402  (the clean generator beside this file)
from gen_ddl import CRLF, CZECH, COMMENT_LINES, DATABASES, STEMS, q, label, pick_name  # noqa: E402

# Entities of the wider tables; none is an entity of gen_ddl.py, so no name is made twice.
WIDE_ENTITIES = ["WEB_EVENT", "SENSOR_READING", "DOC_ARCHIVE", "GEO_SHAPE", "APP_USER",
                 "AUDIT_TRAIL", "JOB_RUN", "FILE_REGISTER", "PRICE_LIST", "TARIFF",
                 "METER_READING", "DEVICE_STATUS", "ROUTE_PLAN", "DELIVERY_SLOT", "KYC_CHECK",
                 "FRAUD_ALERT", "MARKET_QUOTE", "PORTFOLIO", "HOLIDAY_CALENDAR", "ETL_CONTROL",
                 "MANDATE", "DIRECT_DEBIT", "CHAT_MESSAGE", "TICKET", "SLA_BREACH"]
WIDE_PREFIXES = ["", "", "", "T_", "D_", "F_", "R_"]
WIDE_SUFFIXES = ["", "", "", "_V2", "_LOG", "_CUR"]

QUOTED_NAMES = ['"Date"', '"Time"', '"Value"', '"Type"', '"Status"', '"User"', '"Month"',
                '"Year"', '"Order Nr"', '"Comment"', '"Level"', '"Position"', '"Key"',
                '"Číslo účtu"', '"Kód pobočky"']

USERS = ["ETL_USER", "DWH_LOAD", "BI_READER", "RISK_ANALYST", "APP_CRM", "DBA_ADMIN"]
ROLES = ["R_DWH_READ", "R_DWH_WRITE", "R_BI_USERS", "R_ETL", "R_AUDIT", "R_SANDBOX"]
HOSTS = ["tdprod", "tdtest", "tddev01", "edw.example.org", "vantage-uat"]
SCRIPT_DIRS = ["deploy/crm", "deploy/core", "deploy/risk", "etl/daily", "etl/monthly",
               "ref/init", "mart/sales", "hotfix"]
AUTHORS = ["jnovak", "pdvorak", "mkralova", "etl-team", "dwh-ops", "tsvoboda"]
STEP_NOTES = ["reload of the reference data; run after the nightly batch",
              "Přepočet agregací za poslední měsíc",
              "one-off fix, ticket CHG-4711; do not rerun",
              "Plnění stage vrstvy ze zdrojového extraktu",
              "housekeeping: keep 36 months",
              "grants for the reporting role",
              "Kontrola počtu řádků; při chybě konec"]


def category(col):
    """What a column holds, from its name (the generators end names with their kind)."""
    u = col.upper()
    if u.endswith(("_DT", "DATE\"")):
        return "date"
    if u.endswith("_TS"):
        return "ts"
    if u.endswith(("_ID", "_AMT", "_QTY", "_CNT", "_RATE", "_PCT")):
        return "num"
    return "text"


class Recent:
    """The last tables made (qualified name, column names, date columns, number columns), for
    the statements that use them. Bounded, so lookups stay O(1) at any size."""

    def __init__(self, limit=64):
        self.limit = limit
        self.items = []
        self.next = 0

    def add(self, name, cols):
        dates = [c for c in cols if category(c) == "date"]
        nums = [c for c in cols if category(c) == "num"]
        item = (name, cols, dates or cols[-1:], nums or cols[:1])
        if len(self.items) < self.limit:
            self.items.append(item)
        else:
            self.items[self.next] = item
            self.next = (self.next + 1) % self.limit

    def pick(self, rng):
        return rng.choice(self.items)


# --------------------------------------------------------------------------- wider tables

def wide_column(rng, used, quoted_ok, kind=None):
    """A column in one of the wider forms: returns (text, name, kind) with kind one of
    'date', 'num', 'other'."""
    r = rng.random
    x = r()
    if quoted_ok and not kind and x < 0.06:
        name = rng.choice(QUOTED_NAMES)
        if name.upper() in used:
            name = '"' + name[1:-1] + " " + str(len(used)) + '"'
        used.add(name.upper())
        ty = rng.choice(["DATE FORMAT 'YYYY-MM-DD'", "VARCHAR(40) CHARACTER SET UNICODE",
                         "CHAR(3)", "DECIMAL(18,4)", "INTEGER", "TIMESTAMP(0)"])
        return f"{name} {ty}", name, "date" if ty.startswith("DATE") else "other"
    kinds = [
        ("ID", 8), ("TS", 10), ("DT", 8), ("AMT", 8), ("CNT", 6), ("PCT", 4), ("DOC", 3),
        ("IMG", 3), ("XML", 2), ("PAYLOAD", 3), ("GEOM", 2), ("ADDR", 2), ("DUR", 3),
        ("CD", 8), ("NAME", 6), ("FLAG", 4), ("USER", 2), ("HASH", 2),
    ]
    kind = kind or rng.choices([k for k, _ in kinds], [w for _, w in kinds])[0]
    name = pick_name(rng, used, STEMS, kind)
    attrs = []
    cat = "other"
    if kind == "ID":
        ty = rng.choice(["BIGINT", "INTEGER", "DECIMAL(18,0)"])
        y = r()
        if y < 0.35:
            gen = rng.choice(["ALWAYS", "BY DEFAULT"])
            opts = "START WITH 1 INCREMENT BY 1"
            if r() < 0.4:
                opts += rng.choice([" MINVALUE 1 MAXVALUE 2147483647 NO CYCLE",
                                    " MINVALUE -2147483647 NO CYCLE", " NO CYCLE"])
            attrs.append(f"GENERATED {gen} AS IDENTITY ({opts})")
            attrs.append("NOT NULL")
        elif y < 0.55:
            attrs.append("NOT NULL")
            attrs.append(rng.choice(["PRIMARY KEY", "UNIQUE", f"CONSTRAINT UQ_{name[:24]} UNIQUE"]))
        else:
            attrs.append("NOT NULL")
        cat = "num"
    elif kind == "TS":
        n = rng.choice([0, 6, 6, 6, 3])
        ty = f"TIMESTAMP({n})" + (" WITH TIME ZONE" if r() < 0.15 else "")
        y = r()
        if y < 0.45:
            attrs.append(f"DEFAULT CURRENT_TIMESTAMP({n})")
        elif y < 0.55:
            attrs.append("DEFAULT CURRENT_TIMESTAMP")
        if r() < 0.4:
            attrs.insert(0, "NOT NULL")
    elif kind == "DT":
        ty = "DATE"
        if r() < 0.5:
            attrs.append("FORMAT 'YYYY-MM-DD'")
        y = r()
        if y < 0.3:
            attrs.append(rng.choice(["DEFAULT CURRENT_DATE", "DEFAULT DATE"]))
        elif y < 0.4:
            attrs.append("NOT NULL WITH DEFAULT")
        cat = "date"
    elif kind == "AMT":
        ty = rng.choice(["NUMBER(*,3)", "NUMBER(*,2)", "NUMBER(18,4)", "DECIMAL(18,2)",
                         "NUMBER(*)", "DOUBLE PRECISION"])
        if r() < 0.3:
            attrs.append("NOT NULL WITH DEFAULT")
        elif r() < 0.3:
            attrs.append(f"CONSTRAINT CK_{name[:24]} CHECK ({name} >= 0)")
        cat = "num"
    elif kind == "CNT":
        ty = rng.choice(["SMALLINT", "INTEGER", "BYTEINT"])
        y = r()
        if y < 0.3:
            lo, hi = rng.choice([(0, 64), (0, 100), (1, 12), (-1, 9999)])
            attrs.append(f"BETWEEN {lo} AND {hi}")
        elif y < 0.5:
            attrs.append("WITH DEFAULT")
        elif y < 0.65:
            attrs.append(f"CHECK ({name} BETWEEN 0 AND 999)")
        cat = "num"
    elif kind == "PCT":
        ty = rng.choice(["DECIMAL(5,2)", "FLOAT", "REAL"])
        if r() < 0.5:
            attrs.append(f"DEFAULT {rng.choice(['0', '0.00', '-1', '100.00', '1.5E2'])}")
        cat = "num"
    elif kind == "DOC":
        ty = rng.choice(["CLOB(2M)", "CLOB(2M) CHARACTER SET UNICODE", "CLOB(512K)",
                         "CLOB(1G) CHARACTER SET LATIN", "CLOB"])
    elif kind == "IMG":
        ty = rng.choice(["BLOB(128K)", "BLOB(2M)", "BLOB(10M)", "BLOB", "VARBYTE(64000)",
                         "BYTE(16)"])
    elif kind == "XML":
        ty = rng.choice(["XML", "XML", "XML(2M) INLINE LENGTH 4046"])
    elif kind == "PAYLOAD":
        ty = rng.choice(["JSON(16776192) INLINE LENGTH 4096",
                         "JSON(16776192) INLINE LENGTH 4096 CHARACTER SET UNICODE",
                         "JSON(64000) CHARACTER SET LATIN", "JSON(8388096) STORAGE FORMAT BSON",
                         "JSON"])
    elif kind == "GEOM":
        ty = rng.choice(["ST_GEOMETRY", "SYSUDTLIB.ST_GEOMETRY", "ST_GEOMETRY(16000)"])
    elif kind == "ADDR":
        ty = rng.choice(["SYSUDTLIB.MyType", "SYSUDTLIB.ADDRESS_T", "SYSUDTLIB.MONEY_EUR",
                         "SYSUDTLIB.PHONE_NR"])
    elif kind == "DUR":
        ty = rng.choice(["INTERVAL DAY TO SECOND(6)", "INTERVAL DAY(4) TO SECOND(0)",
                         "INTERVAL HOUR(2) TO MINUTE", "INTERVAL YEAR TO MONTH",
                         "INTERVAL SECOND(4,3)", "INTERVAL MONTH(4)"])
    elif kind == "CD":
        n = rng.choice([1, 2, 3, 5, 10, 20])
        ty = f"{rng.choice(['CHAR', 'VARCHAR'])}({n}) CHARACTER SET {rng.choice(['LATIN', 'UNICODE'])}"
        y = r()
        if y < 0.2:
            vals = ", ".join(rng.sample(["'A'", "'B'", "'C'", "'N'", "'Y'", "'X'", "'EUR'",
                                         "'CZK'"], rng.randint(2, 4)))
            attrs.append(f"CHECK ({name} IN ({vals}))")
        elif y < 0.3:
            attrs.append(f"DEFAULT {q(rng.choice(['N/A', 'UNK', 'X', '?']))}")
        elif y < 0.4:
            tname, cols = rng.choice(REF_TARGETS[:2])
            attrs.append(f"REFERENCES {tname} ({cols[0]})")
    elif kind == "NAME":
        ty = f"VARCHAR({rng.choice([60, 100, 255, 1000])}) CHARACTER SET UNICODE NOT CASESPECIFIC"
        if r() < 0.3:
            attrs.append("TITLE " + q(label(rng)))
        if r() < 0.2:
            attrs.append("NOT NULL")
    elif kind == "FLAG":
        ty = "CHAR(1) CHARACTER SET LATIN"
        y = r()
        if y < 0.4:
            attrs.append(f"NOT NULL DEFAULT 'N' CHECK ({name} IN ('Y', 'N'))")
        elif y < 0.6:
            attrs.append("DEFAULT 'Y'")
    elif kind == "USER":
        ty = "VARCHAR(128) CHARACTER SET UNICODE"
        attrs.append(rng.choice(["DEFAULT USER", "DEFAULT CURRENT_USER", "NOT NULL DEFAULT USER"]))
    else:  # HASH
        ty = rng.choice(["BYTE(32)", "VARBYTE(64)", "CHAR(64) CHARACTER SET LATIN"])
    text = name + " " + ty + "".join(" " + a for a in attrs)
    return text, name, cat


# Targets of REFERENCES and FOREIGN KEY: parent tables of a warehouse model.
REF_TARGETS = [
    ("REF_DATA.CURRENCY", ["CURRENCY_CD"]),
    ("REF_DATA.COUNTRY", ["COUNTRY_CD"]),
    ("REF_DATA.BRANCH_REF", ["BRANCH_ID"]),
    ("DWH_CORE.PARTY", ["PARTY_ID"]),
    ("DWH_CORE.ACCOUNT", ["ACCT_ID", "SOURCE_CD"]),
    ("DWH_CORE.PRODUCT", ["PRODUCT_ID"]),
    ("REF_DATA.CALENDAR_DAY", ["CAL_DT"]),
]


def make_wide_table(rng, n, recent):
    """A CREATE TABLE in the wider forms with what may follow it. Returns (qualified name,
    statements), statements a list of (text, may lose its ';')."""
    r = rng.random
    db = rng.choice(DATABASES)
    base = f"{rng.choice(WIDE_PREFIXES)}{rng.choice(WIDE_ENTITIES)}{rng.choice(WIDE_SUFFIXES)}_{n}"
    lower = r() < 0.25
    if lower:
        base = base.lower()
    if r() < 0.05:
        tname = f'"{db}"."{base.replace("_", " ").title()}"'
    else:
        tname = f"{db}.{base}"
    used = set()
    cols, names, dates, nums = [], [], [], []

    def add(text, name, cat):
        cols.append(text)
        names.append(name)
        (dates if cat == "date" else nums if cat == "num" else []).append(name)

    # a key column first, then a mix of ordinary columns (as gen_ddl.py makes them) and wider
    # ones, then audit columns
    t, nm, cat = wide_column(rng, used, False, "ID")
    add(t, nm, cat)
    ncols = int(rng.triangular(4, 40, 10))
    for _ in range(ncols):
        if r() < 0.55:
            c = gen_ddl.make_column(rng, used)
            attrs = " ".join(a for a, _ in c.attrs)
            add(f"{c.name} {c.type_full}" + (" " + attrs if attrs else ""), c.name,
                "date" if c.kind == "DT" else "num" if c.kind in ("ID", "AMT", "QTY", "CNT")
                else "other")
        else:
            add(*wide_column(rng, used, True))
    if r() < 0.6:
        add("LOAD_TS TIMESTAMP(6) NOT NULL DEFAULT CURRENT_TIMESTAMP(6)", "LOAD_TS", "other")
    if r() < 0.3:
        add("LOAD_USER VARCHAR(128) CHARACTER SET UNICODE DEFAULT USER", "LOAD_USER", "other")
    if lower:
        cols = [c if c.startswith('"') else c.split(" ", 1)[0].lower() + " " + c.split(" ", 1)[1]
                for c in cols]
        names = [x if x.startswith('"') else x.lower() for x in names]
        dates = [x if x.startswith('"') else x.lower() for x in dates]
        nums = [x if x.startswith('"') else x.lower() for x in nums]

    # table constraints
    cons = []
    plain = [x for x in names if not x.startswith('"')]
    has_pk = any(" PRIMARY KEY" in c for c in cols)
    if not has_pk and r() < 0.35:
        k = plain[:rng.choice([1, 1, 2])]
        nm = f"CONSTRAINT PK_{base[:26]} " if r() < 0.6 else ""
        cons.append(f"{nm}PRIMARY KEY ({', '.join(k)})")
        has_pk = True
    if r() < 0.15 and len(plain) > 3:
        cons.append(f"UNIQUE ({rng.choice(plain[1:])})")
    if r() < 0.2 and nums:
        a = rng.choice(nums)
        nm = f"CONSTRAINT CK_{base[:20]}_{len(cons)} " if r() < 0.5 else ""
        cons.append(f"{nm}CHECK ({a} >= 0 AND {a} < 1000000000)")
    if r() < 0.25:
        tgt, tcols = rng.choice(REF_TARGETS)
        keys = [c for c in plain if c.upper().endswith("_" + tcols[0].rsplit("_", 1)[1])]
        src = rng.sample(keys, min(len(tcols), len(keys)))
        if src and len(src) == len(tcols):
            nm = f"CONSTRAINT FK_{base[:20]}_{len(cons)} " if r() < 0.6 else ""
            cons.append(f"{nm}FOREIGN KEY ({', '.join(src)}) REFERENCES {tgt} ({', '.join(tcols)})")

    head = f"CREATE {rng.choice(['MULTISET ', 'MULTISET ', 'SET ', ''])}TABLE {tname}"
    if r() < 0.6:
        opts = ["NO FALLBACK", "NO BEFORE JOURNAL", "NO AFTER JOURNAL", "CHECKSUM = DEFAULT",
                "DEFAULT MERGEBLOCKRATIO"]
        head += " ," + " ,".join(opts[:rng.choice([1, 3, 5])])
    L = [head, "     ("]
    body = cols + cons
    for i, c in enumerate(body):
        L.append("      " + c + ("," if i < len(body) - 1 else ")"))

    # the index and partitioning
    x = r()
    tail = []
    pcol = rng.choice(plain)
    if x < 0.25:
        tail.append("NO PRIMARY INDEX")
    elif x < 0.35:
        tail.append(f"PRIMARY AMP INDEX ( {pcol} )")
    elif x < 0.5 and has_pk:
        pass  # the primary key is the index
    else:
        tail.append(f"{'UNIQUE ' if r() < 0.4 else ''}PRIMARY INDEX ( {pcol} )")
        if r() < 0.35 and dates:
            d = rng.choice(dates)
            if r() < 0.4:
                tail.append(f"PARTITION BY EXTRACT({rng.choice(['MONTH', 'YEAR', 'DAY'])} FROM {d})")
            else:
                unit = rng.choice(["'1' MONTH", "'1' DAY", "'7' DAY", "'1' YEAR"])
                extra = " , NO RANGE OR UNKNOWN" if r() < 0.3 else ""
                tail.append(f"PARTITION BY RANGE_N({d} BETWEEN DATE '2020-01-01' AND DATE "
                            f"'2030-12-31' EACH INTERVAL {unit}{extra})")
    if r() < 0.15:
        tail.append(f"INDEX ( {rng.choice(plain)} )")
    L.extend(tail)
    stmts = [(CRLF.join(L), True)]
    recent.add(tname, names)

    if r() < 0.45:
        verb = "AS" if r() < 0.6 else "IS"
        stmts.append((f"COMMENT ON TABLE {tname} {verb} {q(label(rng) + ' - ' + rng.choice(COMMENT_LINES))}", True))
    if r() < 0.2:
        c = rng.choice(plain)
        stmts.append((f"COMMENT ON COLUMN {tname}.{c} IS {q(label(rng))}", True))
    if r() < 0.3:
        stmts.append((f"COLLECT STATISTICS COLUMN ( {pcol} ) ON {tname}", True))
    return tname, stmts


# ------------------------------------------------------------------------ other statements

def cond(rng, t):
    name, cols, dates, nums = t
    x = rng.random()
    if x < 0.4:
        return f"{rng.choice(dates)} >= CURRENT_DATE - {rng.choice([1, 7, 30, 365])}"
    if x < 0.6:
        return f"{rng.choice(nums)} = {rng.randint(0, 99999)}"
    if x < 0.8:
        return f"{rng.choice(cols)} IS {rng.choice(['NULL', 'NOT NULL'])}"
    return f"{rng.choice(dates)} BETWEEN DATE '2024-01-01' AND DATE '2024-12-31'"


def sel_list(rng, cols, k=None):
    k = k or rng.randint(1, min(8, len(cols)))
    return ", ".join(rng.sample(cols, min(k, len(cols))))


def literal(rng, col):
    """A literal for a column, of the kind its name tells."""
    x = rng.random()
    if x < 0.08:
        return "NULL"
    cat = category(col)
    if cat == "date":
        return f"DATE '20{rng.randint(10, 29)}-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}'"
    if cat == "ts":
        return (f"TIMESTAMP '20{rng.randint(10, 29)}-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}"
                f" {rng.randint(0, 23):02d}:{rng.randint(0, 59):02d}:00'" if x < 0.7
                else "CURRENT_TIMESTAMP(6)")
    if cat == "num":
        return str(rng.randint(0, 100000)) if x < 0.7 else f"{rng.randint(-999, 99999)}.{rng.randint(0, 99):02d}"
    if x < 0.35:
        return q(rng.choice(CZECH))
    if x < 0.4:
        return q("a;b;c")  # separators inside a string
    return q(rng.choice(["A", "B", "N", "Y", "EUR", "CZK", "N/A", "CZ", "SK", "DE", "ONLINE",
                         "BRANCH", "x-" + str(rng.randint(1, 999))]))


def stmt_select(rng, t, short=False):
    name, cols, dates, nums = t
    kw = "sel" if short else rng.choice(["SELECT", "SELECT", "select"])
    x = rng.random()
    if x < 0.3:
        return f"{kw} COUNT(*) FROM {name}" + (f" WHERE {cond(rng, t)}" if rng.random() < 0.5 else "")
    if x < 0.6:
        g = rng.choice(cols)
        return (f"{kw} {g}, COUNT(*) AS CNT{CRLF}FROM {name}{CRLF}WHERE {cond(rng, t)}{CRLF}"
                f"GROUP BY 1{CRLF}ORDER BY 2 DESC")
    if x < 0.8:
        k = rng.choice(cols)
        return (f"{kw} {sel_list(rng, cols)}{CRLF}FROM {name}{CRLF}"
                f"QUALIFY ROW_NUMBER() OVER (PARTITION BY {k} ORDER BY {rng.choice(dates)} DESC) = 1")
    u = rng.choice(REF_TARGETS)
    return (f"{kw} a.{cols[0]}, b.{u[1][0]}{CRLF}FROM {name} a{CRLF}"
            f"LEFT JOIN {u[0]} b ON b.{u[1][0]} = a.{cols[0]}{CRLF}WHERE a.{cond(rng, t)}")


def insert_values_run(rng, t, short):
    """A run of INSERT .. VALUES into one table, as a reference data script has them."""
    name, cols, dates, nums = t
    k = min(len(cols), rng.randint(2, 8))
    cs = cols[:k]
    kw = "ins" if short else rng.choice(["INSERT INTO", "INSERT INTO", "insert into"])
    with_cols = rng.random() < 0.8
    head = f"{kw} {name} ({', '.join(cs)}) VALUES (" if with_cols else f"{kw} {name} VALUES ("
    return [head + ", ".join(literal(rng, c) for c in cs) + ")"
            for _ in range(rng.randint(3, 30))]


def stmt_insert_select(rng, t, s, short=False):
    name, cols, dates, nums = t
    k = min(len(cols), rng.randint(2, 12))
    cs = cols[:k]
    kw = "ins" if short else "INSERT INTO"
    src = s[0]
    return (f"{kw} {name}{CRLF}  ({', '.join(cs)}){CRLF}SELECT {', '.join(cs)}{CRLF}"
            f"FROM {src}{CRLF}WHERE {cond(rng, t)}")


def stmt_delete(rng, t, short=False):
    kw = "del" if short else rng.choice(["DELETE", "DELETE FROM", "delete from"])
    if rng.random() < 0.4:
        return f"{kw} {t[0]} ALL"
    return f"{kw} {t[0]} WHERE {cond(rng, t)}"


def stmt_update(rng, t, short=False):
    name, cols, dates, nums = t
    kw = "upd" if short else "UPDATE"
    a = rng.choice(cols)
    n = rng.choice(nums)
    sets = f"{a} = {literal(rng, a)}" + (f", {n} = {n} + 1" if n != a else "")
    return f"{kw} {name}{CRLF}SET {sets}{CRLF}WHERE {cond(rng, t)}"


def stmt_merge(rng, t, s):
    name, cols, dates, nums = t
    k = cols[0]
    others = [c for c in cols[1:6]] or [k]
    sets = ", ".join(f"{c} = s.{c}" for c in others)
    return (f"MERGE INTO {name} AS t{CRLF}USING (SELECT {k}, {', '.join(others)} FROM {s[0]}"
            f" WHERE {cond(rng, s)}) AS s{CRLF}ON t.{k} = s.{k}{CRLF}"
            f"WHEN MATCHED THEN UPDATE SET {sets}{CRLF}"
            f"WHEN NOT MATCHED THEN INSERT ({k}, {', '.join(others)}) "
            f"VALUES (s.{k}, {', '.join('s.' + c for c in others)})")


def stmt_view(rng, t, n):
    name, cols, dates, nums = t
    db = rng.choice(["DM_SALES", "DM_RISK", "HR_MART", "DWH_CORE"])
    v = f"{db}.V_{name.split('.')[-1].strip(chr(34)).upper().replace(' ', '_')[:40]}_{n}"
    verb = rng.choice(["REPLACE VIEW", "REPLACE VIEW", "CREATE VIEW", "CREATE OR REPLACE VIEW"])
    lock = "LOCKING ROW FOR ACCESS" + CRLF if rng.random() < 0.7 else ""
    return (f"{verb} {v} AS{CRLF}{lock}SELECT {sel_list(rng, cols, rng.randint(3, 15))}{CRLF}"
            f"FROM {name}{CRLF}WHERE {cond(rng, t)}")


def stmt_macro(rng, t, n):
    name, cols, dates, nums = t
    d = rng.choice(dates)
    return (f"REPLACE MACRO {name.split('.')[0]}.M_RELOAD_{n} (p_dt DATE) AS ({CRLF}"
            f"  DELETE FROM {name} WHERE {d} = :p_dt;{CRLF}"
            f"  INSERT INTO {name} ({cols[0]}, {d}) SELECT {cols[0]}, :p_dt FROM {name};{CRLF}"
            f"  SELECT COUNT(*) FROM {name} WHERE {d} = :p_dt;{CRLF})")


def stmt_procedure(rng, t, s, n):
    name, cols, dates, nums = t
    db = name.split(".")[0]
    d = rng.choice(dates)
    L = [f"REPLACE PROCEDURE {db}.P_LOAD_{n} (IN p_load_dt DATE, OUT p_rows INTEGER)",
         "SQL SECURITY INVOKER" if rng.random() < 0.5 else "-- owner: " + rng.choice(AUTHORS),
         "BEGIN",
         "    DECLARE v_cnt INTEGER DEFAULT 0;",
         "    DECLARE v_msg VARCHAR(200) CHARACTER SET UNICODE;"]
    if rng.random() < 0.6:
        L += ["    DECLARE EXIT HANDLER FOR SQLEXCEPTION",
              "    BEGIN",
              "        SET v_msg = 'load failed; see ETL_ERROR_LOG';",
              f"        INSERT INTO {db}.ETL_ERROR_LOG (PROC_NAME, MSG, LOG_TS)",
              f"        VALUES ('P_LOAD_{n}', v_msg, CURRENT_TIMESTAMP(6));",
              "        RESIGNAL;",
              "    END;"]
    L += [f"    DELETE FROM {name} WHERE {d} = :p_load_dt;",
          f"    INSERT INTO {name} ({cols[0]}, {d})",
          f"    SELECT {cols[0]}, :p_load_dt FROM {s[0]};",
          "    SET p_rows = ACTIVITY_COUNT;"]
    if rng.random() < 0.7:
        L += ["    IF p_rows = 0 THEN",
              "        SET v_msg = 'no rows; nothing to do';",
              "    ELSEIF p_rows > 1000000 THEN",
              f"        CALL {db}.P_LOG_{n}('big load');",
              "    ELSE",
              "        SET v_cnt = v_cnt + 1;",
              "    END IF;"]
    if rng.random() < 0.4:
        L += ["    L1: WHILE v_cnt < 3 DO",
              "        SET v_cnt = v_cnt + 1;",
              "    END WHILE L1;"]
    if rng.random() < 0.3:
        L += [f"    FOR r AS c1 CURSOR FOR SELECT {cols[0]} AS k FROM {name} DO",
              "        BEGIN",
              "            SET v_cnt = v_cnt + 1; -- counted; not logged",
              "        END;",
              "    END FOR;"]
    if rng.random() < 0.3:
        L += ["    CASE WHEN v_cnt > 0 THEN SET v_msg = 'done';",
              "         ELSE SET v_msg = 'idle';",
              "    END CASE;"]
    L.append("END")
    return CRLF.join(L)


def stmt_function(rng, n):
    db = rng.choice(["DWH_CORE", "REF_DATA", "DM_RISK"])
    x = rng.random()
    if x < 0.5:
        return (f"REPLACE FUNCTION {db}.F_NVL_AMT_{n} (a DECIMAL(18,2), b DECIMAL(18,2)){CRLF}"
                f"RETURNS DECIMAL(18,2){CRLF}LANGUAGE SQL{CRLF}CONTAINS SQL{CRLF}DETERMINISTIC{CRLF}"
                f"SQL SECURITY DEFINER{CRLF}COLLATION INVOKER{CRLF}INLINE TYPE 1{CRLF}"
                f"RETURN CASE WHEN a IS NULL THEN b ELSE a END")
    return (f"REPLACE FUNCTION {db}.F_CLEAN_{n} (s VARCHAR(4000) CHARACTER SET UNICODE){CRLF}"
            f"RETURNS VARCHAR(4000) CHARACTER SET UNICODE{CRLF}LANGUAGE SQL{CRLF}CONTAINS SQL{CRLF}"
            f"DETERMINISTIC{CRLF}SQL SECURITY DEFINER{CRLF}COLLATION INVOKER{CRLF}INLINE TYPE 1{CRLF}"
            f"RETURN TRIM(OREPLACE(OREPLACE(s, ';', ','), '--', '-'))")


def stmt_ctas(rng, t, n):
    name, cols, dates, nums = t
    vol = rng.random() < 0.5
    nm = f"VT_{n}" if vol else f"{rng.choice(['MKT_SANDBOX', 'DM_SALES'])}.TMP_{n}"
    kind = "VOLATILE " if vol else ""
    data = rng.choice(["WITH DATA", "WITH DATA", "WITH NO DATA"])
    tail = ""
    if rng.random() < 0.5:
        tail += f"{CRLF}PRIMARY INDEX ({cols[0]})"
    if vol:
        tail += f"{CRLF}ON COMMIT PRESERVE ROWS"
    return (f"CREATE {rng.choice(['MULTISET ', ''])}{kind}TABLE {nm} AS ({CRLF}"
            f"  SELECT {', '.join([cols[0]] + rng.sample(cols[1:], min(len(cols) - 1, rng.randint(0, 7))))}"
            f"{CRLF}  FROM {name}{CRLF}  WHERE {cond(rng, t)}{CRLF}"
            f") {data}{tail}")


def stmt_misc(rng, t, n):
    """One of the short administrative statements."""
    name, cols, dates, nums = t
    x = rng.random()
    if x < 0.15:
        return f"GRANT {rng.choice(['SELECT', 'SELECT, INSERT, UPDATE, DELETE', 'ALL'])} ON {name} TO {rng.choice(ROLES + USERS)}" \
               + (" WITH GRANT OPTION" if rng.random() < 0.1 else "")
    if x < 0.25:
        return f"GRANT SELECT ON {name.split('.')[0]} TO {rng.choice(ROLES)}"
    if x < 0.33:
        return f"REVOKE {rng.choice(['INSERT', 'ALL', 'UPDATE, DELETE'])} ON {name} FROM {rng.choice(ROLES + USERS)}"
    if x < 0.45:
        return f"ALTER TABLE {name} ADD {rng.choice(STEMS)}_NEW_{n} VARCHAR(20) CHARACTER SET LATIN"
    if x < 0.5:
        return f"ALTER TABLE {name} DROP {rng.choice(cols)}"
    if x < 0.55:
        return f"ALTER TABLE {name} ADD CONSTRAINT FK_ALT_{n} FOREIGN KEY ({cols[0]}) REFERENCES {REF_TARGETS[3][0]} ({REF_TARGETS[3][1][0]})"
    if x < 0.62:
        return f"RENAME TABLE {name} TO {name}_OLD_{n}"
    if x < 0.7:
        return f"CREATE {'UNIQUE ' if rng.random() < 0.3 else ''}INDEX IX_{n} ({rng.choice(cols)}) ON {name}"
    if x < 0.76:
        return (f"CREATE JOIN INDEX {name.split('.')[0]}.JI_{n} AS{CRLF}SELECT {sel_list(rng, cols, 3)}"
                f"{CRLF}FROM {name}{CRLF}PRIMARY INDEX ({cols[0]})")
    if x < 0.8:
        return (f"CREATE DATABASE {rng.choice(['SANDBOX', 'TMP', 'UAT'])}_{n} FROM DBC AS{CRLF}"
                f"  PERMANENT = {rng.choice([10, 50, 200])}E9,{CRLF}  SPOOL = 20E9,{CRLF}  NO FALLBACK")
    if x < 0.9:
        return f"CALL {name.split('.')[0]}.P_LOAD_{n}(DATE '2024-{rng.randint(1, 12):02d}-01', v_rows)"
    if x < 0.97:
        return ("SET QUERY_BAND = " + q(f"ApplicationName=ETL;JobId={n};Step={rng.randint(1, 40)};")
                + " FOR SESSION")
    return f"DROP TABLE {name}"


# ------------------------------------------------------------------------------ BTEQ lines

def bteq_logon(rng):
    h = rng.choice(HOSTS)
    u = rng.choice(USERS).lower()
    L = [f".LOGON {h}/{u},{rng.choice(['secret', 'etl_pwd', '$PWD'])};"]
    if rng.random() < 0.7:
        L.append(f".SET WIDTH {rng.choice([200, 254, 500, 65531])}")
    if rng.random() < 0.5:
        L.append(".SET ERROROUT STDOUT")
    if rng.random() < 0.4:
        L.append(".SET ERRORLEVEL 3807 SEVERITY 0")
    if rng.random() < 0.3:
        L.append(f".REMARK '{rng.choice(STEP_NOTES)}'")
    return L


def bteq_check(rng):
    x = rng.random()
    if x < 0.7:
        return f".IF ERRORCODE <> 0 THEN .QUIT {rng.choice([8, 8, 12, 4])};"
    if x < 0.85:
        return ".IF ERRORCODE <> 0 AND ERRORCODE <> 3807 THEN .QUIT 8;"
    if x < 0.95:
        return ".IF ACTIVITYCOUNT = 0 THEN .GOTO NO_ROWS"
    return ".IF ERRORLEVEL >= 8 THEN .QUIT ERRORLEVEL"


# ----------------------------------------------------------------------------- the script

class Writer:
    """Writes statements as they come, counting the bytes. Holds back the last statement so
    that its ';' may be left out when the next one begins on a new line."""

    def __init__(self, f, rng):
        self.f = f
        self.rng = rng
        self.size = 0
        self.pending = None     # (text, droppable, part)
        self.part = "other"     # what the bytes written now belong to
        self.by_part = {"clean": 0, "wide": 0, "other": 0}
        self.buf = []
        self.buf_len = 0
        self.counts = {"statements": 0, "without_semicolon": 0, "empty": 0}

    def _put(self, s, part):
        b = s.encode("utf-8")
        self.buf.append(b)
        self.buf_len += len(b)
        self.size += len(b)
        self.by_part[part] += len(b)
        if self.buf_len > 1 << 20:
            self.flush_buf()

    def flush_buf(self):
        self.f.write(b"".join(self.buf))
        self.buf = []
        self.buf_len = 0

    def _settle(self, next_is_sql):
        if self.pending is None:
            return
        text, droppable, part = self.pending
        self.pending = None
        x = self.rng.random()
        if droppable and next_is_sql and x < 0.02:
            end = ""
            self.counts["without_semicolon"] += 1
        elif x > 0.99:
            end = ";;"
            self.counts["empty"] += 1
        else:
            end = ";"
        self._put(text + end + CRLF, part)

    def stmt(self, text, droppable=True):
        self._settle(True)
        self.pending = (text, droppable, self.part)
        self.counts["statements"] += 1

    def raw(self, lines, sql_first=False):
        """Lines written as they are: comments, BTEQ commands, annotations, blanks, and the
        tables of gen_ddl.py (sql_first: the first line begins a statement)."""
        self._settle(sql_first)
        self._put("".join(s + CRLF for s in lines), self.part)

    def close(self):
        self._settle(False)
        self.flush_buf()


def main():
    ap = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter,
        epilog="The tables of gen_ddl.py are drawn from random.Random(SEED) exactly as gen_ddl.py\n"
               "draws them; everything else from a second generator seeded from SEED. The same\n"
               "seed and size give the same bytes. A summary goes to standard error.")
    ap.add_argument("--size-mb", type=float, default=1.0,
                    help="approximate output size in MB (10^6 bytes of UTF-8)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--out", default="-", help="output file (default stdout)")
    args = ap.parse_args()

    target = int(args.size_mb * 1_000_000)
    clean_rng = random.Random(args.seed)               # gen_ddl.py's own sequence
    rng = random.Random(args.seed * 104729 + 7)        # everything added here
    rend = gen_ddl.Renderer(False)
    state = {"default_db": ""}
    recent = Recent()
    for tname, tcols in REF_TARGETS:
        recent.add(tname, tcols + ["LOAD_TS", "VALID_FROM_DT"])

    out = sys.stdout.buffer if args.out == "-" else open(args.out, "wb")
    w = Writer(out, rng)
    w.raw(["/* Generated mixed warehouse script for benchmarks of the lenient reading.",
           f"   seed={args.seed} size_mb={args.size_mb}",
           "   Testovací data: žluťoučký kůň úpěl ďábelské ódy (Czech letters). */", ""])

    clean_idx = 0
    n = 0                    # counter for the names made here
    tables = {"clean": 0, "wide": 0}
    in_bteq = False
    left_in_file = 0

    def check():
        if in_bteq and rng.random() < 0.6:
            w.raw([bteq_check(rng)])

    while w.size < target:
        n += 1
        if left_in_file <= 0:
            if in_bteq:
                w.raw([".LABEL NO_ROWS"] if rng.random() < 0.2 else [])
                w.raw([".LOGOFF;", f".QUIT {rng.choice([0, 0, 0, 4])};", ""])
            in_bteq = rng.random() < 0.55
            left_in_file = rng.randint(15, 250)
            ext = ".bteq" if in_bteq else ".sql"
            w.raw(["", "-- " + "=" * 70,
                   f"-- file: {rng.choice(SCRIPT_DIRS)}/{rng.randint(1, 99):03d}_{rng.choice(WIDE_ENTITIES).lower()}{ext}",
                   f"-- author: {rng.choice(AUTHORS)}, {rng.randint(2015, 2024)}-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}",
                   f"-- {rng.choice(STEP_NOTES)}",
                   "-- " + "=" * 70])
            if in_bteq:
                w.raw(bteq_logon(rng))
        left_in_file -= 1

        x = rng.random()
        if x < 0.30:
            # the next step of gen_ddl.py, unchanged: a DATABASE statement or a table with
            # what follows it (its comments, statistics and annotations)
            if clean_rng.random() < 0.04:
                db = clean_rng.choice(DATABASES)
                state["default_db"] = db
                w.raw([f"DATABASE {db};", ""])
                check()
                continue
            t = gen_ddl.make_table(clean_rng, clean_idx, state)
            clean_idx += 1
            tables["clean"] += 1
            lines, _ = rend.render(t)
            full = f"{t.db}.{t.name}"
            if rng.random() < 0.25:
                w.stmt(f"DROP TABLE {full}")
                if in_bteq:
                    w.raw([".IF ERRORCODE <> 0 AND ERRORCODE <> 3807 THEN .QUIT 8;"])
            w.part = "clean"
            w.raw(lines, lines[0].startswith("CREATE"))
            w.part = "other"
            recent.add(full, [c.name for c in t.columns])
            check()
        elif x < 0.46:
            tables["wide"] += 1
            tname, stmts = make_wide_table(rng, n, recent)
            if rng.random() < 0.3:
                w.stmt(f"DROP TABLE {tname}")
            w.part = "wide"
            for text, droppable in stmts:
                w.stmt(text, droppable)
            w.part = "other"
            if rng.random() < 0.2:
                w.raw([f"--+ +stereotype={q(rng.choice(['SRC_TABLE', 'REF', 'HIST']))}"])
            check()
        elif x < 0.56:
            # a load step on a recent table
            t, s = recent.pick(rng), recent.pick(rng)
            short = rng.random() < 0.15
            bt = rng.random() < 0.25
            if bt:
                w.stmt("BT", False)
            w.stmt(stmt_delete(rng, t, short))
            if rng.random() < 0.6:
                w.stmt(stmt_insert_select(rng, t, s, short))
            else:
                w.stmt(stmt_merge(rng, t, s))
            if rng.random() < 0.3:
                w.stmt(stmt_update(rng, t, short))
            if bt:
                w.stmt("ET", False)
            check()
        elif x < 0.63:
            # reference data: a run of INSERT .. VALUES
            t = recent.pick(rng)
            short = rng.random() < 0.1
            for text in insert_values_run(rng, t, short):
                w.stmt(text)
            check()
        elif x < 0.71:
            t = recent.pick(rng)
            y = rng.random()
            if y < 0.6:
                w.stmt(stmt_select(rng, t, rng.random() < 0.15))
            elif y < 0.8:
                w.stmt("LOCKING ROW FOR ACCESS" + CRLF + stmt_select(rng, t))
            else:
                f = f"/tmp/export_{n}.txt"
                if in_bteq:
                    w.raw([f".EXPORT REPORT FILE = {f}"])
                w.stmt(stmt_select(rng, t))
                if in_bteq:
                    w.raw([".EXPORT RESET"])
            check()
        elif x < 0.77:
            w.stmt(stmt_view(rng, recent.pick(rng), n))
            check()
        elif x < 0.79:
            w.stmt(stmt_macro(rng, recent.pick(rng), n), False)
            check()
        elif x < 0.82:
            w.raw(["", f"-- procedure {n}; replaced on every deployment"])
            w.stmt(stmt_procedure(rng, recent.pick(rng), recent.pick(rng), n), False)
            check()
        elif x < 0.835:
            w.stmt(stmt_function(rng, n), False)
            check()
        elif x < 0.87:
            w.stmt(stmt_ctas(rng, recent.pick(rng), n))
            check()
        elif x < 0.96:
            w.stmt(stmt_misc(rng, recent.pick(rng), n))
            check()
        else:
            y = rng.random()
            if y < 0.5:
                w.raw(["", f"-- step {n}: {rng.choice(STEP_NOTES)}"])
            elif y < 0.75:
                w.raw([f"/* {rng.choice(CZECH)};", f"   {rng.choice(COMMENT_LINES)} */"])
            elif in_bteq:
                w.raw([rng.choice([f".OS rm -f /tmp/export_{n}.txt", ".SET TITLEDASHES OFF",
                                   f".REMARK 'step {n}'", ".SET RETRY OFF"])])
            else:
                w.raw([""])
    if in_bteq:
        w.raw([".LOGOFF;", ".QUIT 0;"])
    w.close()
    if out is not sys.stdout.buffer:
        out.close()
    c = w.counts
    print(f"gen_mixed_ddl: {w.size} bytes, {tables['clean']} tables of gen_ddl.py, "
          f"{tables['wide']} wider tables, {c['statements']} statements written with the writer "
          f"({c['without_semicolon']} without ';', {c['empty']} followed by ';;'); bytes: "
          + ", ".join(f"{k} {100 * v / max(w.size, 1):.0f}%" for k, v in w.by_part.items()),
          file=sys.stderr)


if __name__ == "__main__":
    main()
