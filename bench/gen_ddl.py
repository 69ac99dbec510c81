#!/usr/bin/env python3
"""Deterministic generator of Teradata DDL workloads for benchmarks.

The text is valid under the tool's grammar (pkg/metadata/grammar/TeradataStatement.g4) and
its extension keys (docs/annotations.md): names are never keywords, DEFAULT takes only literals, SAMPLE is
written +10 or 10.0, every annotation key carries its own leading '+', annotations
stand after the CREATE TABLE they annotate and address only columns of that table,
unique primary index columns exist, and every extension value converts.

Mix per table (seeded): DATABASE statements now and then (tables after one may be
unqualified); CREATE MULTISET/SET TABLE (a few VOLATILE / GLOBAL TEMPORARY) with
table options; 5-60 columns of INTEGER, BIGINT, SMALLINT, BYTEINT, DECIMAL(p,s),
NUMBER, FLOAT, VARCHAR(n)/CHAR(n) CHARACTER SET LATIN/UNICODE NOT CASESPECIFIC,
DATE FORMAT 'YYYY-MM-DD', TIMESTAMP(n) [WITH TIME ZONE], CLOB, JSON, PERIOD(DATE)
with COMPRESS, TITLE, DEFAULT, NOT NULL; UNIQUE PRIMARY INDEX / PRIMARY INDEX with
RANGE_N / CASE_N partitioning; secondary indexes; COMMENT ON TABLE/COLUMN and
COLLECT STATISTICS after the table; "/*+ ... */" and "--+" annotations after the
table; ordinary -- and /* */ comments; Czech letters in comments, titles and
values; CR LF line ends.

--peer-compatible renders the same tables (same seed, same random draws) without
the constructs that the Debian sqlglot 10.6 teradata reader rejects; see
peer_compat_notes() below for the list.

--errors K injects K syntax errors at seeded places (one per chosen table, kinds
in ERROR_KINDS taken in turn, or those named by --error-kinds); --manifest FILE
records counts and the line of each error.

Sizes: --size-mb N means N * 10^6 bytes of encoded output (approximate: generation
stops after the first table that reaches it).
"""

import argparse
import json
import random
import sys

CRLF = "\r\n"

# The grammar's 146 keywords. A name equal to one of them (any letter case) is a syntax error.
KEYWORDS = frozenset("""
AFTER ALL ALWAYS AND AS AUTO AUTOTEMP BEFORE BIGINT BINARY BLOB BLOCKCOMPRESSION
BLOCKCOMPRESSIONALGORITHM BLOCKCOMPRESSIONLEVEL BSON BY BYTE BYTEINT BYTES CASE_N
CASESPECIFIC CHAR CHARACTER CHECKSUM CLOB COLLECT COLOCATE COLUMN COMMENT COMMIT
COMPRESS CONCURRENT CREATE CS DATABASE DATABLOCKSIZE DATE DAY DEC DECIMAL DEFAULT
DELETE DOUBLE DUAL ELZS_H FALLBACK FALSE FLOAT FOR FORMAT FREESPACE GLOBAL GRAPHIC
HASH HOUR IDENTITY INDEX INLINE INSERT INT INTEGER INTERVAL IS ISOLATED JOURNAL JSON
KANJI1 KANJISJIS KBYTES KILOBYTES LARGE LATIN LENGTH LOAD LOADING LOCAL LOG LONG
MANUAL MAP MAXIMUM MAXVALUELENGTH MERGEBLOCKRATIO MINIMUM MINUTE MONTH MULTISET NAMED
NEVER NO NONE NONTEMPORAL NOT NULL NUMBER NUMERIC OBJECT OFF ON OR ORDER PARTITION
PERCENT PERIOD PRECISION PRESERVE PRIMARY PROTECTION RANGE_N REAL ROWS SAMPLE
SYSUDTLIB SECOND SET SMALLINT STATISTICS STATS STORAGE SUMMARY TABLE TEMPORARY TIME
TIMESTAMP TITLE TO TRANSACTIONTIME TRUE UBJSON UC UESCAPE UNICODE UNIQUE UPPERCASE
USING VALIDTIME VALUES VARBYTE VARCHAR VARGRAPHIC VARYING VOLATILE WITH YEAR ZLIB ZONE
""".split())
assert len(KEYWORDS) == 146, len(KEYWORDS)

DATABASES = ["CRM_STG", "CRM_CORE", "DWH_STAGE", "DWH_CORE", "DM_SALES", "DM_RISK",
             "FIN_ODS", "HR_MART", "LOG_ARCHIVE", "REF_DATA", "MKT_SANDBOX", "BILLING_SRC"]

ENTITIES = ["CUSTOMER", "CUSTOMER_ADDRESS", "ACCOUNT", "ACCOUNT_BALANCE", "CONTRACT",
            "PRODUCT", "PARTY", "PARTY_RELATION", "TRANSACTION_DETAIL", "INVOICE",
            "INVOICE_LINE", "PAYMENT", "BRANCH", "EMPLOYEE", "CAMPAIGN",
            "CAMPAIGN_RESPONSE", "CARD", "CARD_AUTHORISATION", "LOAN", "COLLATERAL",
            "EXCHANGE_RATE", "GL_ENTRY", "ORDER_HEADER", "ORDER_ITEM", "SHIPMENT",
            "SUPPLIER", "STOCK_MOVEMENT", "CALL_RECORD", "WEB_SESSION", "CONSENT",
            "COMPLAINT", "RISK_SCORE", "FX_DEAL", "POLICY", "CLAIM"]
TABLE_PREFIXES = ["", "", "", "S_", "T_", "H_", "STG_"]
TABLE_SUFFIXES = ["", "", "", "_HIST", "_SNAP", "_DELTA", "_ARCH"]

STEMS = ["CUST", "ACCT", "PARTY", "ADDR", "CONTRACT", "PRODUCT", "TXN", "BRANCH", "EMPL",
         "CHANNEL", "SEGMENT", "REGION", "COUNTRY", "CURRENCY", "SOURCE", "BATCH", "RISK",
         "CREDIT", "LIMIT", "INVOICE", "PAYMENT", "CARD", "LOAN", "RATE", "FEE", "TAX",
         "ORDER", "ITEM", "SUPPLIER", "WAREHOUSE", "CAMPAIGN", "OFFER", "CALL", "SESSION",
         "DEVICE", "POLICY", "CLAIM", "AGENT", "PARENT", "OWNER", "BILLING", "SHIPPING"]

CZECH = ["Číslo zákazníka", "Datum vzniku záznamu", "Částka transakce v měně účtu",
         "Příznak platnosti", "Poznámka k účtu", "Město a PSČ", "Žádost o úvěr",
         "Řádek faktury", "Stav smlouvy", "Identifikátor pobočky", "Čas poslední změny",
         "Kód měny dle ISO 4217", "Účetní období", "Skóre rizika klienta",
         "Příjmení a jméno", "Země původu", "Období platnosti", "Zůstatek na účtu",
         "Kurz devizového obchodu", "Číselník produktů"]
ENGLISH = ["Customer number", "Record creation date", "Transaction amount",
           "Validity flag", "Account note", "City and postal code", "Loan application",
           "Invoice line", "Contract status", "Branch identifier", "Last change time",
           "Currency code", "Accounting period", "Customer risk score",
           "Customer''s full name", "Country of origin", "Validity period",
           "Account balance", "FX deal rate", "Product catalogue"]
COMMENT_LINES = ["loaded daily from the core banking extract",
                 "do not change without a CAB ticket",
                 "see data dictionary, chapter 4",
                 "Tabulka se plní denně z produkčního extraktu",
                 "Pozor: sloupce s příponou _DT jsou v UTC",
                 "history kept for 10 years (regulatory requirement)",
                 "Zdroj: účetní systém, měsíční uzávěrka",
                 "TODO: review compression after the next reload"]

# Error kinds for --errors. Each yields at least one syntax message, and the
# parse goes on to the end of the script, so all K errors are reported.
ERROR_KINDS = ["decimal_without_precision", "stray_character", "default_function",
               "empty_compress", "sample_without_sign", "annotation_key_without_plus",
               "double_quoted_name"]
# Opt-in kinds (--error-kinds): after the parser's recovery the CREATE TABLE ends and the
# next token cannot begin a statement, so `program` ends there without further messages
# (the script may end at any statement); nothing after the first such error is parsed.
TRUNCATING_KINDS = ["keyword_column_name", "missing_comma", "float_with_precision"]


def peer_compat_notes():
    return [
        "column attributes CHARACTER SET, [NOT] CASESPECIFIC, FORMAT, TITLE, COMPRESS dropped",
        "CLOB(n) CHARACTER SET x -> CLOB(n); JSON(n) CHARACTER SET x -> JSON(n)",
        "PERIOD(DATE) -> DATE; BYTEINT -> SMALLINT",
        "PARTITION BY RANGE_N/CASE_N dropped; MAP = option dropped",
        "VOLATILE / GLOBAL TEMPORARY and ON COMMIT dropped (plain MULTISET table)",
        "secondary indexes written without a leading comma",
        "COMMENT ON and COLLECT STATISTICS statements dropped",
        "every table name qualified with its database",
        "each /*+ ... */ pair rewritten as its own --+ line (same pairs, same order)",
    ]


def q(text):
    """A string literal; text is already in literal form (quotes doubled)."""
    return "'" + text + "'"


class Column:
    __slots__ = ("name", "type_full", "type_compat", "attrs", "kind", "comma_missing",
                 "error")

    def __init__(self, name, type_full, type_compat, attrs, kind):
        self.name = name
        self.type_full = type_full
        self.type_compat = type_compat
        self.attrs = attrs          # list of (text, compat_ok)
        self.kind = kind            # archetype suffix
        self.comma_missing = False
        self.error = None


class Table:
    def __init__(self):
        self.db = ""
        self.name = ""
        self.qualified = True
        self.set_multiset = "MULTISET"
        self.kind = ""              # "", "VOLATILE", "GLOBAL TEMPORARY"
        self.options = []           # list of (text, compat_ok)
        self.columns = []
        self.upi = False
        self.pi_name = ""
        self.pi_cols = []
        self.partition = ""
        self.secondary = []         # list of (text, comma_before)
        self.on_commit = ""
        self.style = "show"
        self.pre_comments = []
        self.inline_comments = {}   # column index -> text
        self.post = []              # list of ("comment_table"|"comment_col"|"stats"|"ext_block"|"ext_line", payload)
        self.refs = set()
        self.errors = []            # list of kind names injected
        self.extra_error_stmts = [] # (kind, text)
        self.rendered = None        # cached render (lines, error places)


def pick_name(rng, used, stem_pool, suffix):
    for _ in range(20):
        stem = rng.choice(stem_pool)
        if rng.random() < 0.25:
            stem = stem + "_" + rng.choice(stem_pool)
        name = stem + "_" + suffix
        if name.upper() not in used:
            break
    else:
        n = 2
        while f"{name}_{n}".upper() in used:
            n += 1
        name = f"{name}_{n}"
    assert name.upper() not in KEYWORDS and name != "U"
    used.add(name.upper())
    return name


def label(rng):
    return rng.choice(CZECH) if rng.random() < 0.5 else rng.choice(ENGLISH)


def make_column(rng, used, suffix=None):
    """One column: returns Column. Draw order is fixed, whatever the render mode."""
    archetypes = ["ID", "NBR", "CD", "NAME", "DESC", "DT", "TS", "AMT", "RATE", "QTY",
                  "FLAG", "CNT", "DOC", "PAYLOAD", "VALIDITY"]
    weights = [10, 6, 12, 8, 4, 10, 6, 9, 3, 4, 6, 3, 1, 1, 1]
    kind = suffix or rng.choices(archetypes, weights)[0]
    name = pick_name(rng, used, STEMS, kind)
    attrs = []
    r = rng.random
    if kind == "ID":
        t = rng.choice(["INTEGER", "INTEGER", "BIGINT", "DECIMAL(18,0)"])
        tc = t
        if r() < 0.3:
            attrs.append(("NOT NULL", True))
    elif kind == "NBR":
        if r() < 0.6:
            n = rng.choice([10, 20, 34, 50])
            t = tc = f"VARCHAR({n})"
            attrs.append(("CHARACTER SET LATIN", False))
            attrs.append(("NOT CASESPECIFIC", False))
        else:
            t = tc = "DECIMAL(12,0)"
    elif kind == "CD":
        n = rng.choice([1, 2, 3, 3, 5, 10])
        if r() < 0.7:
            t = tc = f"CHAR({n})"
        else:
            t = tc = f"VARCHAR({n * 4})"
        attrs.append(("CHARACTER SET " + rng.choice(["LATIN", "LATIN", "UNICODE"]), False))
        attrs.append(("NOT CASESPECIFIC" if r() < 0.85 else "CASESPECIFIC", False))
        if r() < 0.2:
            attrs.append(("TITLE " + q(label(rng)), False))
        if r() < 0.35:
            vals = ["'A'", "'B'", "'C'", "'X'", "'N/A'", "'CZ'", "'SK'", "'EUR'"]
            k = rng.randint(1, 5)
            attrs.append(("COMPRESS (" + ",".join(rng.sample(vals, k)) + ")", False))
    elif kind in ("NAME", "DESC"):
        n = rng.choice([60, 100, 200, 255]) if kind == "NAME" else rng.choice([500, 1000, 4000])
        t = tc = f"VARCHAR({n})"
        attrs.append(("CHARACTER SET UNICODE" if r() < 0.8 else "CHARACTER SET LATIN", False))
        attrs.append(("NOT CASESPECIFIC", False))
        if r() < 0.4:
            attrs.append(("TITLE " + q(label(rng)), False))
        if r() < 0.1:
            attrs.append(("COMPRESS", False))
    elif kind == "DT":
        t = tc = "DATE"
        attrs.append(("FORMAT 'YYYY-MM-DD'", False))
        if r() < 0.2:
            attrs.append(("TITLE " + q(label(rng)), False))
        if r() < 0.2:
            attrs.append(("NOT NULL", True))
        if r() < 0.15:
            attrs.append(("DEFAULT DATE '1900-01-01'", True))
        if r() < 0.15:
            attrs.append(("COMPRESS (DATE '9999-12-31', DATE '1900-01-01')", False))
    elif kind == "TS":
        t = tc = rng.choice(["TIMESTAMP(6)", "TIMESTAMP(6)", "TIMESTAMP(0)",
                             "TIMESTAMP(6) WITH TIME ZONE"])
        if r() < 0.2:
            attrs.append(("NOT NULL", True))
        if r() < 0.1:
            attrs.append(("DEFAULT TIMESTAMP '1900-01-01 00:00:00'", True))
    elif kind == "AMT":
        t = tc = rng.choice(["DECIMAL(18,2)", "DECIMAL(18,2)", "DECIMAL(15,2)", "DECIMAL(38,6)"])
        if r() < 0.2:
            attrs.append(("TITLE " + q(label(rng)), False))
        if r() < 0.15:
            attrs.append(("NOT NULL", True))
        if r() < 0.3:
            attrs.append(("DEFAULT 0.00", True))
        if r() < 0.3:
            attrs.append(("COMPRESS " + rng.choice(["0.00", "(0.00, 1.00, -1.00)"]), False))
    elif kind == "RATE":
        t = tc = rng.choice(["DECIMAL(9,6)", "NUMBER", "NUMBER(38,10)", "FLOAT"])
    elif kind == "QTY":
        t = tc = rng.choice(["INTEGER", "SMALLINT", "NUMBER(12,0)"])
        if r() < 0.3:
            attrs.append(("DEFAULT 0", True))
        if r() < 0.3:
            attrs.append(("COMPRESS 0", False))
    elif kind == "FLAG":
        t = tc = "CHAR(1)"
        attrs.append(("CHARACTER SET LATIN", False))
        attrs.append(("NOT CASESPECIFIC", False))
        if r() < 0.3:
            attrs.append(("NOT NULL", True))
        if r() < 0.4:
            attrs.append(("DEFAULT 'N'", True))
        if r() < 0.6:
            attrs.append(("COMPRESS ('Y','N')", False))
    elif kind == "CNT":
        if r() < 0.5:
            t, tc = "BYTEINT", "SMALLINT"
        else:
            t = tc = "INTEGER"
        if r() < 0.3:
            attrs.append(("DEFAULT -1", True))
    elif kind == "DOC":
        n = rng.choice([1048576, 2097152, 64000])
        cs = rng.choice(["UNICODE", "LATIN"])
        t, tc = f"CLOB({n}) CHARACTER SET {cs}", f"CLOB({n})"
    elif kind == "PAYLOAD":
        n = rng.choice([16000, 32000, 64000])
        if r() < 0.7:
            t, tc = f"JSON({n}) CHARACTER SET LATIN", f"JSON({n})"
        else:
            t = tc = f"JSON({n})"
    elif kind == "VALIDITY":
        t, tc = "PERIOD(DATE)", "DATE"
    else:
        raise AssertionError(kind)
    rng.shuffle(attrs) if r() < 0.1 else None
    return Column(name, t, tc, attrs, kind)


def ext_value(rng, kind):
    if kind == "int":
        return str(rng.randint(0, 999))
    if kind == "bool":
        return rng.choice(["TRUE", "FALSE", "true", "1", "0", "'t'", "'F'"])
    raise AssertionError(kind)


TABLE_KEYS = [
    ("+stereotype", lambda rng: q(rng.choice(["SRC_TABLE", "REF", "HIST", "SNAPSHOT"]))),
    ("+src_source_system", lambda rng: q(rng.choice(["crm", "core", "billing", "erp", "web"]))),
    ("+src_type_of_extract", lambda rng: q(rng.choice(["FULL", "DELTA", "incremental"]))),
    ("+src_toughness", lambda rng: q(rng.choice(["hard", "soft"]))),
    ("+src_alert_zone_begin", lambda rng: ext_value(rng, "int")),
    ("+src_alert_zone_end", lambda rng: ext_value(rng, "int")),
    ("+src_is_critical", lambda rng: ext_value(rng, "bool")),
    ("+src_dat_file_extension", lambda rng: q(".dat")),
    ("+src_log_file_extension", lambda rng: q(".log")),
    ("+src_engine_id", lambda rng: ext_value(rng, "int")),
    ("+src_extract_char_set", lambda rng: q(rng.choice(["utf8", "cp1250", "latin1"]))),
    ("+src_extract_dttm_mask", lambda rng: q("YYYY-MM-DD HH24:MI:SS")),
    ("+src_file_mask", lambda rng: q(rng.choice(["CUST_*.dat", "ACC_[0-9]*.csv", "export_%Y%m%d.txt"]))),
    ("+src_load_init_mask", lambda rng: q("init_*.dat")),
    ("+src_log_file_available", lambda rng: ext_value(rng, "bool")),
    ("+src_skip_header", lambda rng: ext_value(rng, "bool")),
    ("+src_header_parser", lambda rng: ext_value(rng, "bool")),
    ("+src_type_of_mask", lambda rng: q(rng.choice(["regexp", "glob"]))),
    ("+src_field_delimiter", lambda rng: q(rng.choice([";", "|", ","]))),
    ("+src_stg_sniffer", lambda rng: q(rng.choice(["FILE", "Table"]))),
    ("+out_extract_char_set", lambda rng: q("utf8")),
    ("+out_field_delimiter", lambda rng: q("|")),
    ("+out_include_audit_columns", lambda rng: ext_value(rng, "bool")),
    ("+out_include_header", lambda rng: ext_value(rng, "bool")),
    ("+out_file_name_incl_job_id", lambda rng: ext_value(rng, "bool")),
    ("+out_log_file_available", lambda rng: ext_value(rng, "bool")),
    ("+out_log_file_format", lambda rng: q("csv")),
    ("+out_folder", lambda rng: q("/data/out/" + rng.choice(["crm", "risk", "finance"]))),
    ("+out_file_mask", lambda rng: q("EXP_%Y%m%d")),
    ("+out_file_extension", lambda rng: q(".csv")),
    ("+out_log_file_extension", lambda rng: q(".log")),
    ("+out_instance_count", lambda rng: str(rng.randint(1, 8))),
    ("+out_export_filter", lambda rng: q("LOAD_DT >= CURRENT_DATE - 1")),
    ("+out_sftp_transfer", lambda rng: ext_value(rng, "bool")),
    ("+out_sftp_host_name", lambda rng: q("sftp01.example.org")),
    ("+out_sftp_user", lambda rng: q("etl_user")),
    ("+out_sftp_private_key", lambda rng: q("keys/id_etl")),
    ("+out_sftp_remote_dir", lambda rng: q("/inbound/dwh")),
    ("+out_sftp_temp_dir", lambda rng: q("/inbound/tmp")),
    ("+cdc_src_system_name", lambda rng: q(rng.choice(["crm", " core ", "billing"]))),
    ("+cdc_owner_schema", lambda rng: q(rng.choice(["S", "CRM_OWNER", "  APP  "]))),
    ("+cdc_source_table", lambda rng: q(rng.choice(["T_CUSTOMER", "ACCOUNTS", "TXN_LOG"]))),
    ("+cdc_vd_delta_processing", lambda rng: ext_value(rng, "bool")),
    ("+cdc_vd_delta_source_col", lambda rng: q("CHANGE_TS")),
    ("+cdc_vd_delta_target_col", lambda rng: q("LOAD_TS")),
    ("+cdc_replicat", lambda rng: q("RCRM01")),
    ("+cdc_trail_file_path", lambda rng: q("./dirdat/cr")),
    ("+cdc_first_thread", lambda rng: str(rng.randint(1, 4))),
    ("+cdc_last_thread", lambda rng: str(rng.randint(4, 16))),
    ("+cdc_delete_handler", lambda rng: ext_value(rng, "bool")),
]

COLUMN_KEYS = [
    ("primary", lambda rng, c: rng.choice(["true", "TRUE", "1", "'T'", "false"])),
    ("etl_src_not_available", lambda rng, c: ext_value(rng, "bool")),
    ("etl_src_format", lambda rng, c: q(rng.choice(["YYYYMMDD", "999999.99", "X(20)"]))),
    ("etl_src_null_placeholder", lambda rng, c: q(rng.choice(["NULL", "", "\\N"]))),
    ("etl_src_label", lambda rng, c: q(label(rng))),
    ("etl_src_size_in_bytes", lambda rng, c: str(rng.randint(1, 4000))),
    ("cdc_src_column", lambda rng, c: q(c.name)),
    ("cdc_src_data_type", lambda rng, c: q(rng.choice(["NUMBER(18)", "VARCHAR2(100)", "DATE"]))),
    ("cdc_src_scale", lambda rng, c: str(rng.randint(0, 6))),
    ("rule.not_null", lambda rng, c: q(c.name + " IS NOT NULL")),
]

RULES = [("+rule.check_1", "'A = B'"), ("+rule.not_null_check", "'CUST_ID IS NOT NULL'"),
         ("+rule.dq_threshold", "'0.05'"), ("+rule.owner", "'Tým datového skladu'"),
         ("+rule.retention", "'10Y'")]


def make_ext_pairs(rng, table, n):
    pairs = []
    for _ in range(n):
        x = rng.random()
        if x < 0.55:
            key, gen = rng.choice(TABLE_KEYS)
            pairs.append((key, gen(rng)))
        elif x < 0.85:
            c = rng.choice(table.columns)
            key, gen = rng.choice(COLUMN_KEYS)
            table.refs.add(c.name)
            pairs.append((f"+column.{c.name}.{key}", gen(rng, c)))
        elif x < 0.95:
            pairs.append(rng.choice(RULES))
        else:
            c = rng.choice(table.columns)
            pairs.append((f"+normalizephone.{c.name.lower()}", q(rng.choice(["CZ", "SK", "+420"]))))
    return pairs


def make_table(rng, idx, state):
    t = Table()
    r = rng.random
    t.style = "show" if r() < 0.7 else "hand"
    t.db = rng.choice(DATABASES)
    if state["default_db"] and r() < 0.5:
        t.db = state["default_db"]
        t.qualified = r() < 0.4
    ent = rng.choice(ENTITIES)
    t.name = f"{rng.choice(TABLE_PREFIXES)}{ent}{rng.choice(TABLE_SUFFIXES)}_{idx}"
    x = r()
    if x < 0.02:
        t.kind = "VOLATILE"
        t.qualified = False
        t.on_commit = "ON COMMIT PRESERVE ROWS"
    elif x < 0.03:
        t.kind = "GLOBAL TEMPORARY"
        t.on_commit = "ON COMMIT " + rng.choice(["PRESERVE", "DELETE"]) + " ROWS"
    t.set_multiset = "MULTISET" if r() < 0.75 else "SET"
    if t.style == "hand":
        t.name = t.name.lower()
    # options
    opts = []
    if t.kind == "VOLATILE":
        opts.append(("NO LOG", True))
    else:
        opts.append(("NO FALLBACK" if r() < 0.8 else "FALLBACK", True))
        if t.style == "show" or r() < 0.5:
            opts.append(("NO BEFORE JOURNAL", True))
            opts.append(("NO AFTER JOURNAL", True))
        if t.style == "show":
            opts.append(("CHECKSUM = DEFAULT", True))
            opts.append(("DEFAULT MERGEBLOCKRATIO", True))
            if r() < 0.5:
                opts.append(("MAP = TD_MAP1", False))
        if r() < 0.1:
            opts.append(("FREESPACE = " + str(rng.choice([5, 10, 20])) + " PERCENT", True))
        if r() < 0.05:
            opts.append(("BLOCKCOMPRESSION = MANUAL", True))
    t.options = opts
    # columns
    ncols = int(rng.triangular(5, 61, 14))
    used = set()
    cols = [make_column(rng, used, "ID")]
    if r() < 0.4:
        cols.append(make_column(rng, used, "ID"))
    while len(cols) < ncols - 2:
        cols.append(make_column(rng, used))
    # audit columns at the end
    cols.append(Column("LOAD_TS" if "LOAD_TS" not in used else "LOAD_TS_2",
                       "TIMESTAMP(6) WITH TIME ZONE", "TIMESTAMP(6) WITH TIME ZONE",
                       [("NOT NULL", True)], "TS"))
    used.add("LOAD_TS")
    cols.append(Column("VALID_FROM_DT" if "VALID_FROM_DT" not in used else "VALID_FROM_DT_2",
                       "DATE", "DATE", [("FORMAT 'YYYY-MM-DD'", False), ("NOT NULL", True)], "DT"))
    if t.style == "hand":
        for c in cols:
            c.name = c.name.lower()
    t.columns = cols
    for i in range(len(cols) - 1):     # never on the last column: ";" may follow it
        if r() < 0.08:
            t.inline_comments[i] = rng.choice(COMMENT_LINES + CZECH)
    # primary index
    x = r()
    date_cols = [c.name for c in cols if c.kind == "DT"]
    if x < 0.55:
        t.upi = True
        t.pi_cols = [cols[0].name] if r() < 0.7 else [cols[0].name, cols[1].name]
    elif x < 0.95:
        k = rng.choice([1, 1, 1, 2, 3])
        t.pi_cols = [c.name for c in rng.sample(cols[:-2], min(k, len(cols) - 2))]
        if r() < 0.4:
            y = r()
            if y < 0.85:
                unit = rng.choice(["'1' MONTH", "'1' MONTH", "'7' DAY", "'1' DAY", "'1' YEAR"])
                tail = " ,\r\n NO RANGE, UNKNOWN" if r() < 0.5 else ""
                dc = rng.choice(date_cols)
                t.refs.add(dc)
                t.partition = (f"PARTITION BY RANGE_N({dc}  BETWEEN DATE '2010-01-01' AND DATE "
                               f"'2030-12-31' EACH INTERVAL {unit}{tail})")
            else:
                cd = [c.name for c in cols if c.kind in ("CD", "FLAG")]
                if cd:
                    cc = rng.choice(cd)
                    t.refs.add(cc)
                    t.partition = (f"PARTITION BY CASE_N({cc} = 'A', {cc} = 'B', "
                                   f"NO CASE, UNKNOWN)")
    if t.pi_cols and r() < 0.1:
        t.pi_name = ("PI_" if t.style == "show" else "pi_") + t.name[:20]
    t.refs.update(t.pi_cols)
    if r() < 0.2:
        for j in range(rng.choice([1, 1, 2])):
            c = rng.choice(cols)
            t.refs.add(c.name)
            uniq = "UNIQUE " if r() < 0.3 else ""
            nm = f"IX_{idx}_{j} " if r() < 0.5 else ""
            t.secondary.append((f"{uniq}INDEX {nm}( {c.name} )", r() < 0.3))
    if t.kind and not t.on_commit:
        t.on_commit = "ON COMMIT PRESERVE ROWS"
    # leading comments
    if r() < 0.4:
        t.pre_comments.append("-- " + "-" * 60)
        t.pre_comments.append(f"-- Table {t.name}: {rng.choice(COMMENT_LINES)}")
    if r() < 0.2:
        t.pre_comments.append(f"/* {rng.choice(CZECH)}.{CRLF}   {rng.choice(COMMENT_LINES)} */")
    # statements after the table
    post = []
    if r() < 0.5:
        post.append(("comment_table", q(label(rng) + " - " + rng.choice(COMMENT_LINES))))
    if r() < 0.3:
        for c in rng.sample(cols, min(len(cols), rng.randint(1, 5))):
            t.refs.add(c.name)
            post.append(("comment_col", (c.name, q(label(rng)))))
    if r() < 0.4:
        forms = []
        a = rng.choice(t.pi_cols or [cols[0].name])
        t.refs.add(a)
        y = r()
        if y < 0.6:
            forms.append(f"COLUMN ( {a} )")
        elif y < 0.8:
            b = rng.choice(cols).name
            t.refs.add(b)
            forms.append(f"COLUMN ( {a} ) ,\r\n                    COLUMN ( {a} , {b} )")
        else:
            forms.append(f"COLUMN ( {a} ) AS ST_{idx}_1")
        using = ""
        if r() < 0.2:
            using = "USING SAMPLE " + rng.choice(["+10", "10.0", "+5", "2.5"]) + " PERCENT "
        post.append(("stats", f"COLLECT {rng.choice(['STATISTICS', 'STATISTICS', 'STATS'])} {using}"
                              + " ".join(forms)))
        if t.partition and r() < 0.5:
            post.append(("stats", "COLLECT STATISTICS COLUMN ( PARTITION )"))
    if r() < 0.7:
        post.append(("ext_block", make_ext_pairs(rng, t, rng.randint(2, 8))))
    for _ in range(rng.choice([0, 0, 1, 1, 2, 3])):
        post.append(("ext_line", make_ext_pairs(rng, t, 1)[0]))
    # comments, stats and annotations in one of two orders
    if r() < 0.3:
        post.sort(key=lambda p: 0 if p[0].startswith("ext") else 1)
    t.post = post
    return t


class Renderer:
    def __init__(self, compat):
        self.compat = compat

    def tname(self, t):
        if self.compat or t.qualified:
            return f"{t.db}.{t.name}"
        return t.name

    def column_line(self, t, c):
        if c.error == "keyword_column_name":
            name = "TITLE"
        elif c.error == "stray_character":
            # split where neither part is a keyword (OFF#ER_ID would end the parse)
            i = next(i for i in range(2, len(c.name) - 1)
                     if c.name[:i].upper() not in KEYWORDS and c.name[i:].upper() not in KEYWORDS
                     and c.name[i] not in "0123456789")
            name = c.name[:i] + "#" + c.name[i:]
        elif c.error == "double_quoted_name":
            name = '"' + c.name + ' X"'
        else:
            name = c.name
        ty = c.type_compat if self.compat else c.type_full
        if c.error == "decimal_without_precision":
            ty = "DECIMAL"
        elif c.error == "float_with_precision":
            ty = "FLOAT(53)"
        attrs = [a for a, ok in c.attrs if ok or not self.compat]
        if c.error == "default_function":
            attrs.append("DEFAULT CURRENT_DATE")
        elif c.error == "empty_compress":
            attrs.append("COMPRESS ()")
        if t.style == "show":
            return f"{name} {ty}" + "".join(" " + a for a in attrs)
        pad = " " * max(1, 28 - len(name))
        return f"{name}{pad}{ty}" + "".join(" " + a for a in attrs)

    def render(self, t):
        """Returns (lines, [(error kind, line index)]); no line holds a CR LF."""
        L = []
        err_at = []
        compat = self.compat
        L.extend(t.pre_comments)
        kind = "" if compat else (t.kind + " " if t.kind else "")
        head = f"CREATE {t.set_multiset} {kind}TABLE {self.tname(t)}"
        opts = [o for o, ok in t.options if ok or not compat]
        cols = t.columns
        if t.style == "show":
            if opts:
                head += " ," + opts[0] + " ,"
                L.append(head if len(opts) > 1 else head[:-2])
                for i, o in enumerate(opts[1:]):
                    L.append("     " + o + ("," if i < len(opts) - 2 else ""))
            else:
                L.append(head)
            L.append("     (")
            for i, c in enumerate(cols):
                last = i == len(cols) - 1
                sep = ")" if last else ("" if c.comma_missing else ",")
                line = "      " + self.column_line(t, c) + sep
                if i in t.inline_comments:
                    line += " -- " + t.inline_comments[i]
                if c.error:
                    err_at.append((c.error, len(L)))
                if c.comma_missing:
                    err_at.append(("missing_comma", len(L) + 1))
                L.append(line)
        else:
            L.append(head + ("," if opts else ""))
            if opts:
                L.append("    " + ", ".join(opts))
            L.append("(")
            for i, c in enumerate(cols):
                last = i == len(cols) - 1
                sep = "" if last or c.comma_missing else ","
                line = "    " + self.column_line(t, c) + sep
                if i in t.inline_comments:
                    line += "   -- " + t.inline_comments[i]
                if c.error:
                    err_at.append((c.error, len(L)))
                if c.comma_missing:
                    err_at.append(("missing_comma", len(L) + 1))
                L.append(line)
            L.append(")")
        tail = []
        if t.pi_cols:
            u = "UNIQUE " if t.upi else ""
            nm = t.pi_name + " " if t.pi_name else ""
            tail.append(f"{u}PRIMARY INDEX {nm}( {' ,'.join(t.pi_cols)} )")
            if t.partition and not compat:
                tail.append(t.partition)
        for text, comma in t.secondary:
            tail.append(("," if comma and not compat else "") + text)
        if t.on_commit and not compat:
            tail.append(t.on_commit)
        if tail:
            L.extend(tail)
        L[-1] += ";"
        tn = self.tname(t)
        for what, payload in t.post:
            if what == "comment_table":
                if not compat:
                    L.append(f"COMMENT ON TABLE {tn} IS {payload};")
            elif what == "comment_col":
                if not compat:
                    L.append(f"COMMENT ON COLUMN {tn}.{payload[0]} IS {payload[1]};")
            elif what == "stats":
                if not compat:
                    L.append(f"{payload} ON {tn};")
            elif what == "ext_block":
                if compat:
                    for k, v in payload:
                        L.append(f"--+ {k}={v}")
                else:
                    L.append("/*+ " + payload[0][0] + "=" + payload[0][1])
                    for k, v in payload[1:]:
                        L.append("    " + k + " = " + v)
                    L.append("*/")
            elif what == "ext_line":
                k, v = payload
                L.append(f"--+ {k}={v}")
        for kind_, text in t.extra_error_stmts:
            err_at.append((kind_, len(L)))
            L.append(text.replace("{T}", tn))
        L.append("")
        flat, where = [], []
        for s in L:
            where.append(len(flat))
            flat.extend(s.split(CRLF))
        return flat, [(k, where[i]) for k, i in err_at]


def inject_error(rng, t, kind):
    """Mutate table t so that it carries one syntax error of the given kind."""
    free = [c for c in t.columns[:-1] if c.name not in t.refs and not c.error
            and not c.comma_missing]
    if kind in ("keyword_column_name", "decimal_without_precision", "stray_character",
                "default_function", "empty_compress", "float_with_precision",
                "double_quoted_name", "missing_comma"):
        if not free:
            kind = "sample_without_sign"
        else:
            c = rng.choice(free)
            if kind == "missing_comma":
                c.comma_missing = True
            else:
                c.error = kind
            if kind == "stray_character" and len(c.name) < 4:
                c.name = c.name + "_X"
    if kind == "sample_without_sign":
        t.extra_error_stmts.append((kind, "COLLECT STATISTICS USING SAMPLE 10 PERCENT COLUMN ( "
                                    + t.columns[0].name + " ) ON {T};"))
    elif kind == "annotation_key_without_plus":
        t.extra_error_stmts.append((kind, "/*+ src_engine_id=42 */"))
    t.errors.append(kind)
    return kind


def header_lines(args):
    return [
        "/* Generated DDL workload for benchmarks.",
        f"   seed={args.seed} size_mb={args.size_mb} encoding={args.encoding} "
        f"peer_compatible={int(args.peer_compatible)} errors={args.errors}",
        "   Testovací data: žluťoučký kůň úpěl ďábelské ódy (Czech letters). */",
        "",
    ]


def encoded_len(s, enc):
    if enc == "utf-8":
        return len(s.encode("utf-8"))
    if enc == "utf-16le":
        return 2 * len(s)
    return len(s)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--size-mb", type=float, default=1.0,
                    help="approximate output size in MB (10^6 bytes, encoded)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--out", default="-", help="output file (default stdout)")
    ap.add_argument("--encoding", choices=["utf-8", "utf-16le", "windows-1250"], default="utf-8",
                    help="utf-16le is written with the byte-order mark FF FE")
    ap.add_argument("--errors", type=int, default=0, metavar="K",
                    help="inject K syntax errors at seeded places, one per table; with K above "
                         "the number of tables some tables get several, which can mask each "
                         "other or end the parse early")
    ap.add_argument("--error-kinds", default=",".join(ERROR_KINDS),
                    help="comma-separated kinds used in turn for --errors; default: "
                         + ", ".join(ERROR_KINDS) + " (the parse goes on after each); "
                         "also known, ending the parse at the first one: "
                         + ", ".join(TRUNCATING_KINDS))
    ap.add_argument("--peer-compatible", action="store_true",
                    help="leave out what sqlglot 10.6 (teradata) cannot parse")
    ap.add_argument("--manifest", help="write a JSON summary (counts, error lines) to this file")
    args = ap.parse_args()

    enc = args.encoding
    pyenc = {"utf-8": "utf-8", "utf-16le": "utf-16-le", "windows-1250": "cp1250"}[enc]
    target = int(args.size_mb * 1_000_000)
    rng = random.Random(args.seed)
    rend = Renderer(args.peer_compatible)

    head = header_lines(args)
    size = encoded_len(CRLF.join(head) + CRLF, enc)
    blocks = []        # ("db", text) or ("table", Table)
    state = {"default_db": ""}
    idx = 0
    while size < target:
        if rng.random() < 0.04:
            db = rng.choice(DATABASES)
            state["default_db"] = db
            text = f"DATABASE {db};" + CRLF + CRLF
            blocks.append(("db", text))
            size += encoded_len(text, enc)
            continue
        t = make_table(rng, idx, state)
        idx += 1
        t.rendered = rend.render(t)
        size += encoded_len(CRLF.join(t.rendered[0]) + CRLF, enc)
        blocks.append(("table", t))

    tables = [b[1] for b in blocks if b[0] == "table"]
    erng = random.Random(args.seed * 7919 + 17)
    if args.errors:
        if not tables:
            sys.exit("no table to put errors into; raise --size-mb")
        if args.errors <= len(tables):
            chosen = erng.sample(range(len(tables)), args.errors)
        else:
            print(f"gen_ddl: warning: {args.errors} errors for {len(tables)} tables; some tables "
                  "get several, not all of which may be reported", file=sys.stderr)
            chosen = [erng.randrange(len(tables)) for _ in range(args.errors)]
        kinds = [k for k in args.error_kinds.split(",") if k]
        bad = [k for k in kinds if k not in ERROR_KINDS + TRUNCATING_KINDS]
        if bad or not kinds:
            sys.exit(f"unknown error kind(s): {bad}; known: {ERROR_KINDS + TRUNCATING_KINDS}")
        for k, ti in enumerate(chosen):
            inject_error(erng, tables[ti], kinds[k % len(kinds)])

    out_parts = list(head)
    line_no = len(head) + 1    # 1-based line number of the next line
    errors = []
    ncols = 0
    nstmts = 0
    for what, obj in blocks:
        if what == "db":
            out_parts.append(obj[:-4])
            out_parts.append("")
            line_no += 2
            nstmts += 1
            continue
        t = obj
        lines, err_at = rend.render(t) if t.errors else t.rendered
        t.rendered = None
        for kind, li in sorted(err_at, key=lambda kv: kv[1]):
            errors.append({"line": line_no + li, "kind": kind, "table": rend.tname(t)})
        ncols += len(t.columns)
        out_parts.extend(lines)
        line_no += len(lines)
    text = CRLF.join(out_parts) + CRLF
    if enc == "utf-16le":
        text = "\ufeff" + text
    data = text.encode(pyenc)

    if args.out == "-":
        sys.stdout.buffer.write(data)
    else:
        with open(args.out, "wb") as f:
            f.write(data)
    summary = {
        "seed": args.seed, "encoding": enc, "peer_compatible": args.peer_compatible,
        "bytes": len(data), "lines": text.count("\n"), "tables": len(tables), "columns": ncols,
        "database_statements": sum(1 for b in blocks if b[0] == "db"),
        "errors_injected": len(errors), "errors": errors,
        "peer_compat_changes": peer_compat_notes() if args.peer_compatible else [],
    }
    if args.manifest:
        with open(args.manifest, "w", encoding="utf-8") as f:
            json.dump(summary, f, ensure_ascii=False, indent=1)
    print(f"gen_ddl: {len(data)} bytes, {len(tables)} tables, {ncols} columns, "
          f"{len(errors)} injected errors", file=sys.stderr)


if __name__ == "__main__":
    main()
