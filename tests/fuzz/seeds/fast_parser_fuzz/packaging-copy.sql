CREATE TABLE d.a (x INT);
CREATE TABLE d.b (y INT);
/*+ +rule.PACKAGING.COPY='yes' */
COMMENT ON TABLE d.b IS 'it''s';
