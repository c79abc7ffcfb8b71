-- Syntax highlighting
/* A block comment
   over two lines */
declare @total money
select @total = sum(price * 1.5e2), [order id] = 0x1F
  from #orders
 where name like 'O''Brien%' and code <> "x"
if @@error <> 0
    rollback transaction
go

-- comments, strings, quoted names
/* block /* not nested */ SELECT 1;
SELECT "quoted name", `backtick`, [bracketed name]
  FROM orders o
 WHERE o.note = 'It''s a ''quote'''
   AND o.total > 1.5e3 AND o.id IN (1, 2, 3)
   AND o.code LIKE 'a\_%' ESCAPE '\';
INSERT INTO t (a, b) VALUES (NULL, 'multi
line string');
CREATE TABLE x (id INTEGER PRIMARY KEY, name VARCHAR(20) NOT NULL);
UPDATE t SET a = a + 1 WHERE b IS NOT NULL; -- trailing comment
SELECT 'unterminated
/* open comment
   to the end of the file
