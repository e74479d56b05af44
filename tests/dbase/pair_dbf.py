#!/usr/bin/python3
"""Reads or writes a table with python3-dbf, the tests' independent peer.

read PATH: prints the table kind, then one line per field
  "F name type length decimals", then one line per record: "*" or " ",
  then each value after a \x1f (text as stored, numbers as Python prints
  them, dates YYYYMMDD, logicals T/F, nothing for an empty value).
write PATH KIND: reads from stdin a first line of field specifications
  ("NOM C(20); AGE N(3,0)") and then one record per line, values split by
  \x1f (a leading "*" marks the record deleted); dates are YYYYMMDD.
"""
import datetime
import sys

import dbf


def show(v):
    if v is None:
        return ""
    if isinstance(v, bool):
        return "T" if v else "F"
    if isinstance(v, (datetime.date,)):
        return v.strftime("%Y%m%d")
    if isinstance(v, dbf.Date):
        return "" if not v else v.strftime("%Y%m%d")
    if isinstance(v, (dbf.Logical,)):
        return "T" if v is dbf.Truth else ("F" if v is dbf.Falsth else "")
    return str(v)


def read(path):
    # The tables carry no code page of their own: they are OEM 850.
    t = dbf.Table(path, codepage="cp850")
    t.open(dbf.READ_ONLY)
    print("V", hex(t._meta.header.version))
    for name in t.field_names:
        info = t.field_info(name)
        print("F", name.upper(), chr(info.field_type), info.length, info.decimal)
    for r in t:
        out = ["*" if dbf.is_deleted(r) else " "]
        for name in t.field_names:
            out.append(show(r[name]))
        print("\x1f".join(out))
    t.close()


def write(path, kind):
    lines = sys.stdin.read().split("\n")
    t = dbf.Table(path, lines[0], dbf_type=kind, codepage="cp850")
    t.open(dbf.READ_WRITE)
    types = [chr(t.field_info(n).field_type) for n in t.field_names]
    for line in lines[1:]:
        if not line:
            continue
        deleted = line.startswith("*")
        vals = line[1:].split("\x1f") if deleted else line.split("\x1f")
        row = []
        for ty, v in zip(types, vals):
            if ty == "D":
                row.append(datetime.date(int(v[:4]), int(v[4:6]), int(v[6:8])) if v else None)
            elif ty in "NF":
                row.append(float(v) if "." in v else int(v))
            elif ty == "L":
                row.append(v == "T")
            else:
                row.append(v)
        t.append(tuple(row))
        if deleted:
            dbf.delete(t[-1])
    t.close()


if __name__ == "__main__":
    if sys.argv[1] == "read":
        read(sys.argv[2])
    else:
        write(sys.argv[2], sys.argv[3])
