CREATE TABLE d.t (cust_id INT, b VARCHAR(10));
/*+ +srcsourcesystem='SYS' +rule.Check_1='A = B' +normalizephone.mobile='420' */
--+ +column.cust_id.primary='0'
/*+ +column.b.etl_src_size_in_bytes=16 +column.b.etl_src_format='YYYY' +cdcfirstthread=3 +OutInstanceCount=2 */
