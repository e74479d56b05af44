#!/usr/bin/python3
"""Prints the rows of a delimited text file as Python's csv module reads
them: one line per row, cells split by \\x1f.
lire_csv.py PATH DELIMITER QUOTE (text in Windows-1252)."""
import csv
import sys

with open(sys.argv[1], newline="", encoding="cp1252") as f:
    for row in csv.reader(f, delimiter=sys.argv[2], quotechar=sys.argv[3]):
        print("\x1f".join(row))
