// Syntax highlighting
import { readFile } from 'fs';

/* A block comment
   over two lines */
export async function greet(name = "world") {
    const text = `Hello, ${name}!
over two lines`;
    let rate = 1.5e-3 + 0x1F + 1_000_000 + 10n;
    for (const $c of text) {
        if ($c === '\n') return null;
    }
    return await readFile(text);
}

// regexes, escapes, templates and comments
/* outer /* inner */ const after = 1;
const re = /ab+c\/d[/]/gi, div = a / b / c;
const s1 = 'single \' quote', s2 = "double \" quote\\";
const cont = "line \
continued";
const t = `nested ${`inner ${x}`} and \` tick
second line ${ a + b }`;
const big = 0b1010n + 0o17 + .5e-3;
class Point { #x = 0; static #count; get x() { return this.#x; } }
label: for (;;) { break label; }
const obj = { 'key': null, "other": undefined, [computed]: true };
const bad = "unterminated
/* open comment
   to the end of the file
