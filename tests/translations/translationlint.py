#!/usr/bin/env python3
"""Checks every translation file of the program (src/resources/translations/lumetra_*.ts).

Run with the checkout as the only argument; prints one line per fault and fails when there is any.
`--only de,fr` checks only those languages; `--self-test` runs the checks on small faulty entries and fails unless each is caught.
"""
import collections
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

CODES = "ar bs cn cs de el es fr hu it jp ko nl pt ro ru se sl sr tw".split()
# The languages that carry their own full-scan and comparison report templates.
REPORT_LANGUAGES = [c for c in CODES if c != "ko"]
PARTNER_LANGUAGES = ["de", "es"]

PLACEHOLDER = re.compile(r"%(?:L?\d{1,2}|n)")
TAG = re.compile(r"</?([A-Za-z][A-Za-z0-9]*)\b[^<>]*>")
ACCELERATOR = re.compile(r"(?<!&)&(?![&#]|[A-Za-z]+;)(\w)")
WORD = re.compile(r"[^\W\d_]+", re.UNICODE)


def kept_in_english(glossary_path):
    """Texts the glossary allows to stay as in English: the lines "- text" under "## Kept in English"."""
    kept = set()
    if not os.path.exists(glossary_path):
        return kept
    inside = False
    with open(glossary_path, encoding="utf-8") as text:
        for line in text:
            if line.startswith("## "):
                inside = line.strip().lower() == "## kept in english"
            elif inside and line.startswith("- "):
                kept.add(line[2:].strip().strip("`"))
    return kept


def edge_blanks(text):
    return (text[:len(text) - len(text.lstrip())], text[len(text.rstrip()):])


def check_text(source, translation, kept):
    """The faults of one translated text, as short descriptions."""
    faults = []
    if collections.Counter(PLACEHOLDER.findall(source)) != collections.Counter(PLACEHOLDER.findall(translation)):
        faults.append("placeholders differ")
    if collections.Counter(t.lower() for t in TAG.findall(source)) != \
            collections.Counter(t.lower() for t in TAG.findall(translation)):
        faults.append("tags differ")
    if ACCELERATOR.search(source) and not ACCELERATOR.search(translation):
        faults.append("accelerator lost")
    if edge_blanks(source) != edge_blanks(translation):
        faults.append("leading or trailing blanks differ")
    plain = TAG.sub(" ", source)
    if translation == source and len(WORD.findall(plain)) > 2 and source.strip() not in kept:
        faults.append("left in English")
    return faults


def check_file(path, kept, code, templates):
    faults = []
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = "%s: %s / %r" % (os.path.basename(path), name, source[:60])
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                faults.append(where + ": unfinished")
                continue
            forms = [f.text or "" for f in translation.findall("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text or ""]
            for form in forms:
                if not form.strip() and source.strip():
                    faults.append(where + ": empty")
                    continue
                for fault in check_text(source, form, kept):
                    # A plural form may leave out %n when the language's form names the count in words.
                    if fault == "placeholders differ" and message.get("numerus") == "yes":
                        if collections.Counter(p for p in PLACEHOLDER.findall(source) if p != "%n") == \
                                collections.Counter(p for p in PLACEHOLDER.findall(form) if p != "%n"):
                            continue
                    faults.append("%s: %s (%r)" % (where, fault, form[:60]))
            if name == "Report names":
                faults += check_report_name(where, code, source, forms[0], templates)
    return faults


def expected_variant(code, base):
    stem = base[:-len(".html")]
    if base in ("energy_full.html", "energy_compare.html") and code in REPORT_LANGUAGES:
        return "%s_%s.html" % (stem, code)
    if base == "vantra_energy_full.html" and code in PARTNER_LANGUAGES:
        return "%s_%s.html" % (stem, code)
    return base


def check_report_name(where, code, base, translation, templates):
    want = expected_variant(code, base)
    if translation != want:
        return ["%s: names %r, not %r" % (where, translation, want)]
    if templates is not None and base in templates and want not in templates:
        return ["%s: the template %s does not exist" % (where, want)]
    return []


def self_test():
    cases = [
        ("Save %1 of %2", "Speichern %1", "placeholders differ"),
        # Placeholders are counted, not only named: a repeated %1 dropped once is a fault.
        ("%1 of %1 sessions", "%1 Sitzungen", "placeholders differ"),
        ("%L1 s", "%L1 %L1 s", "placeholders differ"),
        ("<b>Energy</b> field", "Energiefeld", "tags differ"),
        ("&Open", "Öffnen", "accelerator lost"),
        (" hour", "Stunde", "leading or trailing blanks differ"),
        ("Calibration was not done", "Calibration was not done", "left in English"),
    ]
    bad = []
    for source, translation, fault in cases:
        if fault not in check_text(source, translation, set()):
            bad.append("not caught: %s in %r -> %r" % (fault, source, translation))
    good = [("Save %1 of %2", "%2: %1 speichern"), ("%1 of %1 sessions", "%1 von %1 Sitzungen"), ("&Open", "Ö&ffnen"), ("OK", "OK"),
            ("Rock &amp; roll", "Rock &amp; Roll"), (" hour", " Stunde")]
    for source, translation in good:
        if check_text(source, translation, set()):
            bad.append("wrongly faulted: %r -> %r" % (source, translation))
    if check_text("Lumetra Energy Field", "Lumetra Energy Field", {"Lumetra Energy Field"}):
        bad.append("the glossary's kept texts are faulted")
    if expected_variant("ko", "energy_full.html") != "energy_full.html" or \
            expected_variant("de", "vantra_energy_full.html") != "vantra_energy_full.html".replace(".html", "_de.html") or \
            expected_variant("fr", "vantra_energy_full.html") != "vantra_energy_full.html":
        bad.append("report variants chosen wrongly")
    return bad


def main():
    if "--self-test" in sys.argv:
        bad = self_test()
    else:
        root = sys.argv[1]
        bad = self_test()
        folder = os.path.join(root, "src", "resources", "translations")
        template_dir = os.path.join(root, "src", "reports", "family", "templates")
        templates = set(os.listdir(template_dir)) if os.path.isdir(template_dir) else None
        found = sorted(os.path.basename(p)[len("lumetra_"):-3] for p in glob.glob(os.path.join(folder, "lumetra_*.ts")))
        if found != sorted(CODES):
            bad.append("translation files %s, expected %s" % (found, sorted(CODES)))
        only = sys.argv[sys.argv.index("--only") + 1].split(",") if "--only" in sys.argv else CODES
        for code in only:
            path = os.path.join(folder, "lumetra_%s.ts" % code)
            glossary = os.path.join(folder, "glossary", "%s.md" % code)
            if not os.path.exists(glossary):
                bad.append("%s: no glossary" % glossary)
            if os.path.exists(path):
                bad += check_file(path, kept_in_english(glossary), code, templates)
    for line in bad:
        print(line)
    print("%d faults" % len(bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
