CREATE TABLE d.t (c INT #, d DECIMAL(, e VARCHAR(10) CHARACTER SET);
/*+ +nosuchkey=1 +cdcfirstthread=x */
CREATE TABLE