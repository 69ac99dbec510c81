CREATE TABLE d.t (c INT) ; /* unclosed comment
