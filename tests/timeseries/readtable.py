#!/usr/bin/env python3
"""Reads an exported table (CSV with ";" or XLSX) and prints its rows as JSON lists of texts or numbers."""
import csv
import json
import sys

path = sys.argv[1]
rows = []
if path.endswith(".xlsx"):
    import openpyxl

    sheet = openpyxl.load_workbook(path, read_only=True).active
    for row in sheet.iter_rows(values_only=True):
        rows.append(["" if v is None else v for v in row])
else:
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.reader(f, delimiter=";"):
            rows.append(row)
print(json.dumps(rows))
