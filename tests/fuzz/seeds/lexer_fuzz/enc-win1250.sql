CREATE TABLE db.t (c VARCHAR(10));
-- P°эliЪ ЮluЭouшk¤ k∙Є ·pьl ясbelskщ єdy
