/* Generated DDL workload for benchmarks.
   seed=1 size_mb=0.003 encoding=utf-8 peer_comCHAR(100) CHARACTER SET UNICODE NOT CASESPECIFIC TITLE 'FX deal rate',   -- Skóre rizika klienta
    loan_name                   VARCHAR(60 HACR)ACTER SET UNICODE NOT CASESPECIFIC,
    source_id                   INTEGER,
    risk_contract_rate          DECIMAL(9,6),
    credit_branch_desc          VARCHAR(4000) CHARACTER SET UNICODE NOT CASESPECIFIC TITLE 'Stav smlouvy',   -- Datum vzniku záznamu
    limit_cd                    CHAR(3) CHARACTER SET LATIN NOT CASESPECIFIC,
    call_id                    DECIMAL(18,0),
    load_ts                     TIMESTAMP(6) WITH TIME ZONE NOT NULL,   -- see data dictionary, chapter 4
    valid_from_dt               DATE FORMAT 'YYYYUPPERCASEOT NULL
)
PRIMARY INDEX ( country_id );
COMMENT ON TABLE CRM_CORE.card_hist_0 IS 'Customer''s full name - see data dictionary, chapter 4';
--+ +out_file_name_incl_job_id=FALSE
--+ +src_load_init_mask='init_*.dat'

CREATE MULTISET TABLE HR_MART.H_PARTY_HIST_1 ,NO FALLBACK ,
     NO BEFORE JOURNAL,
     NO AFTER JOURNAL,
     CHECKSUM = DEFAULT,
     DEFAULT MERGEBLOCKRATIO,
     BLOCKCOMPRESSION = MANUAL
     (
      PAYMENT_ID INTEGER,
      POLICY_QTY NUMBER(12,0), -- history kept for 10 years (regulatory requirement)
      PARTY_SEGMENT_ID INTEGER,
      PARENT_AMT DECIMAL(15,2) DEFAULT 0.00,
      OFFER_POLICY_CNT INTEGER,
      CHANNEL_NAME VARCHAR(200) NOT CASESPECIFIC CHARACTER SET UNICODE,
      CREDIT_DT DATE FORMAT 'YYYY-MM-DD' DEFAULT DATE '1900-01-01',
      LIMIT_CUST_ID INTEGER,
      COUNTRY_AGENT_RATE FLOAT,
      BATCH_TXN_DESC VARCHAR(1000) CHARACTER SET LATIN NOT CASESPECIFIC TITLE 'Branch identifier',
      CURRENCY_CD CHAR(1) CHARACTER SET LATIN NOT CASESPECIFIC,
      WAREHOUSE_CURRENCY_ID DECIMAL(18,0), -- TODO: review compression after the next reload
      INVOICE_RATE_DT DATE FORMAT 'YYYY-MM-DD' TITLE 'Příjmení a jméno' NOT NULL,
      LOAD_TS TIMESTAMP(6) WITH TIME ZONE NOT NULL,
      VALID_FROM_DT DATE FORMAT 'YYYY-MM-DD' NOT NULL)
PRIMARY INDEX ( PAYMENT_ID );
/*+ +normalizephone.load_ts='SK'
    +cdc_replicat = 'RCRM01'
    +out_sftp_temp_dir = '/inbound/tmp'
*/
--+ +src_load_init_mask='init_*.dat'
COMMENT ON TABLE HR_MART.H_PARTY_HIST_1 IS 'Last change time - do not change without a CAB ticket';

