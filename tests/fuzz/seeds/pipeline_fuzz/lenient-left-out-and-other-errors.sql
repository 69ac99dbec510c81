/* Generated DDL workload for benchmarks.
   seed=2 size_mb=0.003 encoding=utf-8 peer_compatible=0 errors=0
   Testovací data: žluťoučký kůň úpěl ďábelské ódy (Czech letters). */

/* Země původu.
   Pozor: sloupce s příponou _DT jsou v UTC */
CREATE MULTISET TABLE CRM_STG.product_0,
    NO FALLBACK, NO BEFORE JOURNAL, NO AFTER JOURNAL
(
    segment_id                  DECIMAL(18,0),   -- Skóre rizika klienta
    supplier_name               VARCHAR(93) CHARACTER SET LATIN NOT CASESPECIFIC TITLE 'Accounting period',
    region_acct_nbr             VARCHAR(20) CHARACTER SET LATIN NOT CASESPECIFIC,
    call_dt                     DATE FORMAT 'YYYY-MM-DD' TITLE 'Customer risk score',
    supplier_tax_name           VARCHAR(255) CHARACTER SET UNICODE NOT CASESPECIFIC TITLE 'Země původu',
    warehouse_name              VARCHAR(255) CHARACTER SET UNICODE NOT CASESPECIFIC,
    payment_ts                  TIMESTAMP(6),
    invoice_dt                  DATE FORMAT 'YYYY-MM-DD',   -- Účetní období
    currency_cd                 VARCHAR(12) CHARACTER SET UNICODE CASESPECIFIC COMPRESS ('X'),
    claim_id                    BIGINT,
    session_credit_flag         CHAR(1) CHARACTER SET LATIN NOT CASESPECIFIC NOT NULL DEFAULT 'N',
    party_rate_amt              DECIMAL(18,2) NOT NULL DEFAULT 0.00 COMPRESS 0.00,   -- Datum vzniku záznamu
    risk_segment_id             INTEGER,   -- Datum vzniku záznamu
    batch_party_dt              DATE FORMAT 'YYYY-MM-DD' TITLE 'Validity flag',
    party_ts                    TIMESTAMP(6) WITH TIME ZONE,   -- Období platnosti
    payment_cd                  CHAR(1) CHARACTER SET LATIN NOT CASESPECIFIC,
    card_flag                   CHAR(1) CHARACTER SET LATIN NOT CASESPECIFIC COMPRESS ('Y','N'),
    addr_nbr                    VARCHAR(20) NOT CASESPECIFIC CHARACTER SET LATIN,
    party_dt                    DATE FORMAT 'YYYY-MM-DD',
    rate_rate                   FLOAT,
    channel_order_amt           DECIMAL(18,2) TITLE 'Invoice line' NOT NULL DEFAULT 0.00,
    warehouse_id                DECIMAL(18,0) NOT NULL,
    item_cnt                    BYTEINT,
    agent_txn_cnt               INTEGER,
    branch_cnt                  BYTEINT,
    load_ts                     TIMESTAMP(6) WITH TIME ZONE NOT NULL,
    valid_from_dt               DATE FORMAT 'YYYY-MM-DD' NOT NULL
)
UNIQUE PRIMARY INDEX ( segment_id );
COMMENT ON TABLE CRM_STG.product_0 IS 'Kód měny dle ISO 4217 - Pozor: sloupce s příponou _DT jsou v UTC';
--+ +column.payment_cd.etl_src_label='Město a PSČ'
--+ +src_header_parser=0
--+ +cdc_vd_delta_source_col='CHANGE_TS'

CREATE MULTISET TABLE REF_DATA.party_1,
    FALLBACK
(
    shipping_limit_id           DECIMAL(18,0) NOT NULL,
    session_desc                VARCHAR(500) NOT CASESPECIFIC CHARACTER SET UNICODE,
    risk_segment_amt            DECIMAL(38,6),
    warehouse_amt               DECIMAL(18,2),
    risk_cd                     VARCHAR(12) CHARACTER SET LATIN NOT CASESPECIFIC,
    source_id                   INTEGER,
    billing_payload             JSON(32000) CHARACTER SET LATIN,   --          BYTEINT,
    load_ts                     TIMESTAMP(6) WITH TIME ZONE NOT NULL,
    valid_from_dt               DATE FORMAT 'YYYY-MM-DD' NOT NULL
)
UNIQUE PRIMARY INDEX ( segment_id );
COMMENT ON TABLE CRM_STG.product_0 IS 'Kód měny dle ISO 4217 - Pozor: sloupce s příponou _DT jsou v UTC';
--+ +column.payment_cd.etl_src_label='Město a PSČ'
--+ +src_header_parser=0
--+ +cdc_vd_delta_source_col='CHANGE_TS'

CREATE MULTISET TABLE REF_DATA.party_1,
    FALLBACK
(
    shipping_limit_id           DECIMAL(18,0) NOT NULL,
    session_desc                VARCHAR(500) NOT CASESPECIFIC CHARACTER SET UNICODE,
    risk_segment_amt            DECIMAL(38,6),
    warehouse_amt               DECIMAL(18,2),
    risk_cd                     VARCHAR(12) CHARACTER SET LATIN NOT CASESPECIFIC,
    source_id                   INTEGER,
    billing_payload             JSON(32000) CHARACTER SET LATIN,   -- Tabulka se plní denně z pro,
    empl_desc                   VARCHAR(1000) CHARACTER SET LATIN NOT CASESPECIFIC TITLE 'Město a PSČ' COMPRESS,
    rate_empl_nbr               DECIMAL(12,0),   -- Město a PSČ
    billing_rate                NUMBER(38,10),
    parent_amt                  DECIMAL(15,2),
    limit_payload               JSON(64000) CHARACTER SET LATIN,
    region_name                 VARCHAR(200) CHARACTER SET UNICODE NOT CASESPECIFIC TITLE 'Last change time',
    loan_contract_id            DECIMAL(18,0) NOT NULL,   -- Řádek faktury
    parent_qty                  SMALLINT,
    offer_channel_cd            CHAR(2) CHARACTER SET LATIN NOT CASESPECIFIC COMPRESS ('X','CZ'),
    rate_name                   VARCHAR(60) CHARACTER SET LATIN NOT CASESPECIFIC TITLE 'Příjmení a jméno',
    branch_dt                   DATE FORMAT 'YYYY-MM-DD',
    owner_desc                  VARCHAR(4000) CHARACTER SET LATIN NOT CASESPECIFIC,
    load_ts                     TIMESTAMP(6) WITH TIME ZONE NOT NULL,   -- Zdroj: účetní systém, měsíční uzávěrka
    valid_from_dt               DATE FORMAT 'YYYY-MM-DD' NOT NULL
)
UNIQUE PRIMARY INDEX ( shipping_limit_id );
COMMENT ON TABLE REF_DATA.party_1 IS 'Zůstatek na účtu - do not change without a CAB ticket';
COMMENT ON COLUMN REF_DATA.party_1.device_name IS 'Accounting period';
COMMENT ON COLUMN REF_DATA.party_1.warehouse_amt IS 'Validity period';
COMMENT ON COLUMN REF_DATA.party_1.loan_contract_id IS 'City and postal code';
COMMENT ON COLUMN REF_DATA.party_1.parent_amt IS 'Account note';
/*+ +out_field_delimiter='|'
    +out_folder = '/data/out/crm'
    +src_sdg_sniffer = 'FILE'
    +column.load_ts.etl_src_label = 'Země původu'
    +normalizephone.invoice_payment_amt = 'SK'
*/
--+ +out_sftp_user='etl_user'
--+ +column.session_desc.rule.not_null='session_desc IS NOT NULL'
--+ +column.tax_amt.etl_src_null_placeholder='NULL'

