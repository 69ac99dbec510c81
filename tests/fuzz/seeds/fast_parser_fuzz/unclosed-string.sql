COMMENT ON TABLE d.t IS 'unclosed
string