# Syntax highlighting
import os

class Greeter:
    """A docstring
    over two lines."""

    def greet(self, name='world'):
        path = r"C:\temp" + f'{name}\n'
        rate = 1.5e-3 + 0x1F + 1_000_000 + 2j
        if name is not None:
            return [x ** 2 for x in range(10)]
        return None  # nothing to do

# strings, escapes, triple quotes
s = 'single \' quote' + "double \" quote\\"
b = b'\x00\xff' + rb'\d+' + Rb"raw"
t = '''triple with ' and '' inside
second line'''
cont = "line \
continued"
f = f"{value!r:>10} {{braces}}" + F'{a["k"]}'
@decorator(arg=1)
async def coro(*args, **kwargs) -> None:
    await other(lambda x: x ** 2)
n = 0o17 + 0b1010 + 1e10 + .5 + 3.14j
if x: pass  # comment with 'quote
u = "unterminated
doc = """open triple string
to the end of the file
