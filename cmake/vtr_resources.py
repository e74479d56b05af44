#!/usr/bin/env python3
"""Compiles a folder of resource texts (UTF-8) into Windows-1252 tables.

    vtr_resources.py <folder> <output.cpp> <symbol>

The folder holds chaines.txt, menus.txt, accelerateurs.txt and
dialogues.txt. The output defines `const VtrRessource <symbol>[]` sorted by
type then id, and `<symbol>_count`. A damaged entry stops with
"file:line: reason".
"""
import os
import re
import struct
import sys


class Damaged(Exception):
    pass


def fail(path, line, why):
    raise Damaged(f"{path}:{line}: {why}")


def unescape(path, line, text):
    if text.startswith('"'):
        if len(text) < 2 or not text.endswith('"'):
            fail(path, line, "a quoted text must end with a quote")
        text = text[1:-1]
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\":
            if i + 1 >= len(text):
                fail(path, line, "a backslash ends the text")
            n = text[i + 1]
            table = {"n": "\n", "t": "\t", "\\": "\\", '"': '"'}
            if n not in table:
                fail(path, line, f"unknown escape \\{n}")
            out.append(table[n])
            i += 2
            continue
        out.append(c)
        i += 1
    s = "".join(out)
    try:
        b = s.encode("cp1252")
    except UnicodeEncodeError as e:
        fail(path, line, f"character {s[e.start]!r} has no Windows-1252 code")
    if b"\0" in b:
        fail(path, line, "a text cannot hold a zero byte")
    return b


def number(path, line, text, top=0xFFFF):
    if not re.fullmatch(r"[0-9]+", text or ""):
        fail(path, line, f"'{text}' is not a number")
    v = int(text)
    if v > top:
        fail(path, line, f"{v} is out of range")
    return v


def lines(path):
    with open(path, encoding="utf-8") as f:
        try:
            content = f.read()
        except UnicodeDecodeError as e:
            fail(path, 1, f"not UTF-8 ({e})")
    for n, l in enumerate(content.split("\n"), 1):
        l = l.rstrip("\r")
        if not l.strip() or l.lstrip().startswith("#"):
            continue
        yield n, l


def read_strings(path, out):
    for n, l in lines(path):
        m = re.fullmatch(r"([0-9]+) (.*)", l)
        if not m:
            fail(path, n, "expected a number, one blank and the text")
        i = number(path, n, m.group(1))
        if ("STRING", i) in out:
            fail(path, n, f"string {i} comes twice")
        out[("STRING", i)] = unescape(path, n, m.group(2))


def blocks(path, word):
    """Yields (id, head text, start line, [(line, depth, body)])."""
    cur = None
    for n, l in lines(path):
        if cur is None:
            m = re.fullmatch(word + r" ([0-9]+)(?: (.*))?", l)
            if not m:
                fail(path, n, f"expected '{word} N'")
            cur = (number(path, n, m.group(1)), m.group(2), n, [])
            continue
        if l == "end":
            yield cur
            cur = None
            continue
        depth = len(l) - len(l.lstrip("\t"))
        body = l[depth:]
        if body != body.lstrip(" "):
            fail(path, n, "indent with tabs only")
        cur[3].append((n, depth, body))
    if cur is not None:
        fail(path, cur[2], f"{word} {cur[0]} has no 'end'")


def read_menus(path, out):
    for ident, head, start, body in blocks(path, "menu"):
        if head:
            fail(path, start, "a menu line holds only its number")
        if ("MENU", ident) in out:
            fail(path, start, f"menu {ident} comes twice")
        blob = bytearray()
        depth_ok = 0  # deepest level the next entry may take
        for n, depth, text in body:
            if depth > depth_ok:
                fail(path, n, "too deep: only the entries of a popup go one tab further")
            if text == "separator":
                kind, cid, label = 3, 0, b""
                depth_ok = depth
            elif text.startswith("popup "):
                kind, cid, label = 1, 0, unescape(path, n, text[6:])
                depth_ok = depth + 1
            elif text.startswith("item "):
                m = re.fullmatch(r"item ([0-9]+) (.+)", text)
                if not m:
                    fail(path, n, "expected 'item ID TEXT'")
                kind, cid, label = 2, number(path, n, m.group(1)), unescape(path, n, m.group(2))
                depth_ok = depth
            else:
                fail(path, n, f"unknown entry '{text.split(' ')[0]}'")
            if depth > 255:
                fail(path, n, "too deep")
            blob += struct.pack("<BBI", kind, depth, cid) + label + b"\0"
        out[("MENU", ident)] = bytes(blob)


KEY = re.compile(r"((Ctrl|Shift|Alt)\+)*([A-Z0-9]|F([1-9]|1[0-2])|Del|Ins|Return|Enter|"
                 r"Esc|Tab|Backspace|Home|End|PgUp|PgDown|Left|Right|Up|Down|Space)")


def read_accels(path, out):
    for ident, head, start, body in blocks(path, "accel"):
        if head:
            fail(path, start, "an accel line holds only its number")
        if ("ACCEL", ident) in out:
            fail(path, start, f"accel {ident} comes twice")
        blob = bytearray()
        seen = set()
        for n, depth, text in body:
            m = re.fullmatch(r"(\S+) ([0-9]+)", text)
            if depth or not m:
                fail(path, n, "expected 'KEY COMMAND'")
            if not KEY.fullmatch(m.group(1)):
                fail(path, n, f"unknown key '{m.group(1)}'")
            if m.group(1) in seen:
                fail(path, n, f"key {m.group(1)} comes twice")
            seen.add(m.group(1))
            blob += struct.pack("<I", number(path, n, m.group(2))) + m.group(1).encode() + b"\0"
        out[("ACCEL", ident)] = bytes(blob)


def read_dialogs(path, out):
    for ident, head, start, body in blocks(path, "dialog"):
        if ("DIALOG", ident) in out:
            fail(path, start, f"dialog {ident} comes twice")
        blob = bytearray(struct.pack("<I", 0) + unescape(path, start, head or "") + b"\0")
        seen = set()
        for n, depth, text in body:
            m = re.fullmatch(r"([0-9]+) (.*)", text)
            if depth or not m:
                fail(path, n, "expected 'CONTROL TEXT'")
            c = number(path, n, m.group(1))
            if c == 0 or c in seen:
                fail(path, n, f"control {c} comes twice (0 is the caption)")
            seen.add(c)
            blob += struct.pack("<I", c) + unescape(path, n, m.group(2)) + b"\0"
        out[("DIALOG", ident)] = bytes(blob)


def read_toolbars(path, out):
    for ident, head, start, body in blocks(path, "toolbar"):
        if head:
            fail(path, start, "a toolbar line holds only its number")
        if ("TOOLBAR", ident) in out:
            fail(path, start, f"toolbar {ident} comes twice")
        blob = bytearray()
        for n, depth, text in body:
            if depth:
                fail(path, n, "expected a command (0 for a separator)")
            blob += struct.pack("<I", number(path, n, text))
        out[("TOOLBAR", ident)] = bytes(blob)


def main():
    folder, output, symbol = sys.argv[1:4]
    res = {}
    readers = [("chaines.txt", read_strings), ("menus.txt", read_menus),
               ("accelerateurs.txt", read_accels), ("dialogues.txt", read_dialogs),
               ("barres.txt", read_toolbars)]
    try:
        for name, reader in readers:
            path = os.path.join(folder, name)
            if os.path.exists(path):
                reader(path, res)
    except Damaged as e:
        print(e, file=sys.stderr)
        sys.exit(1)
    keys = sorted(res)
    out = ["// Generated from " + folder + "; edit the texts there.",
           '#include <cstdint>',
           '#include "plugin-sdk/ressources.h"', "", "namespace {"]
    for n, k in enumerate(keys):
        data = res[k]
        if k[0] == "STRING":
            data = data + b"\0"
        body = ",".join(str(b) for b in data) or "0"
        out.append(f"const unsigned char d{n}[] = {{{body}}};")
    out += ["} // namespace", "",
            f"extern const VtrRessource {symbol}[] = {{"]
    for n, k in enumerate(keys):
        size = len(res[k])
        out.append(f'    {{"{k[0]}", {k[1]}u, d{n}, {size}u}},')
    out += ["};", f"extern const std::uint32_t {symbol}_count = {len(keys)}u;", ""]
    text = "\n".join(out)
    # Unchanged output keeps the build from recompiling.
    if os.path.exists(output) and open(output).read() == text:
        return
    with open(output + ".tmp", "w") as f:
        f.write(text)
    os.replace(output + ".tmp", output)


if __name__ == "__main__":
    main()
