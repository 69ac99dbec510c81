CREATE TABLE db.t (c VARCHAR(10));
-- Příliš žluťoučký kůň úpěl ďábelské ódy
