-- One customer table: the smallest script that shows every part of a table record.
CREATE MULTISET TABLE SALES.CUSTOMER (
    CUST_ID INTEGER NOT NULL
)
UNIQUE PRIMARY INDEX (CUST_ID);
