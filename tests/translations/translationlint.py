#!/usr/bin/env python3
"""Checks every translation file of the program (src/resources/translations/lumetra_*.ts).

Run with the checkout as the only argument; prints one line per fault and fails when there is any.
Besides the translation files it reads the program's sources (src, localserver) for texts that lupdate
cannot see, and so are never translated: a text marked with QT_TRANSLATE_NOOP or given to translate()
that is missing from the translation files (a mark nested inside tr() or translate() is skipped by
lupdate), and a bare literal handed to a file's own translating helper (a function named like
`tablesTr`).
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


SOURCE_DIRS = ["src", "localserver"]
SOURCE_SUFFIXES = (".cpp", ".h")
LITERAL = r'(?:u8|L|u|U)?"(?:[^"\\\n]|\\.)*"'
LITERALS = r"%s(?:\s*%s)*" % (LITERAL, LITERAL)
# QT_TRANSLATE_NOOP("context", "text"), QT_TRANSLATE_NOOP3(...) and translate("context", "text").
MARKED = re.compile(r"\b(QT_TRANSLATE_NOOP3?|translate)\s*\(\s*(%s)\s*,\s*(%s)" % (LITERALS, LITERALS))
# A file's own translating helper (tablesTr, organsTr, ...) called with a literal: lupdate knows only
# tr(), translate() and the QT_*_NOOP marks, so such a text never reaches the translation files.
HELPER_LITERAL = re.compile(r"(?<![\w.>:])([a-z]\w*Tr)\s*\(\s*(?:u8|L|u|U)?\"")
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "?": "?", "a": "\a",
           "b": "\b", "f": "\f", "v": "\v"}


def without_comments(text):
    """The C++ text with its comments blanked out (line ends kept), literals left whole."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def literal_value(text):
    """The value of adjacent C++ string literals, as lupdate reads them (UTF-8 source)."""
    value = []
    for piece in re.findall(LITERAL, text):
        body = piece[piece.index('"') + 1:-1]
        raw = bytearray()
        i = 0
        while i < len(body):
            c = body[i]
            if c != "\\":
                raw += c.encode("utf-8")
                i += 1
                continue
            e = body[i + 1]
            if e == "x":
                digits = re.match(r"[0-9A-Fa-f]+", body[i + 2:]).group(0)
                raw.append(int(digits, 16) & 0xFF)
                i += 2 + len(digits)
            elif e in "uU":
                digits = body[i + 2:i + 6 if e == "u" else i + 10]
                raw += chr(int(digits, 16)).encode("utf-8")
                i += 2 + len(digits)
            elif e in "01234567":
                digits = re.match(r"[0-7]{1,3}", body[i + 1:]).group(0)
                raw.append(int(digits, 8) & 0xFF)
                i += 1 + len(digits)
            else:
                raw += ESCAPES.get(e, e).encode("utf-8")
                i += 2
        value.append(raw.decode("utf-8", "replace"))
    return "".join(value)


def source_marks(text):
    """The (context, text, line) of every marked text and every helper called with a bare literal."""
    code = without_comments(text)
    marked = [(literal_value(m.group(2)), literal_value(m.group(3)), code.count("\n", 0, m.start()) + 1)
              for m in MARKED.finditer(code)]
    helpers = [(m.group(1), code.count("\n", 0, m.start()) + 1) for m in HELPER_LITERAL.finditer(code)]
    return marked, helpers


def ts_texts(path):
    texts = set()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            texts.add((name, message.findtext("source") or ""))
    return texts


def check_sources(root, ts_paths):
    """Faults of texts in the sources that the translation files do not carry."""
    faults = []
    known = {path: ts_texts(path) for path in ts_paths}
    for folder in SOURCE_DIRS:
        for directory, _, names in sorted(os.walk(os.path.join(root, folder))):
            for name in sorted(names):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(directory, name)
                where = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as source:
                    marked, helpers = source_marks(source.read())
                for context, text, line in marked:
                    missing = sorted(os.path.basename(p) for p, texts in known.items() if (context, text) not in texts)
                    if missing:
                        faults.append("%s:%d: %s / %r is not in %s (hidden from lupdate?)"
                                      % (where, line, context, text[:60], ", ".join(missing[:3])
                                         + (" and %d more" % (len(missing) - 3) if len(missing) > 3 else "")))
                for helper, line in helpers:
                    faults.append("%s:%d: %s() is given a bare literal, which lupdate does not see; "
                                  "mark it with QT_TRANSLATE_NOOP" % (where, line, helper))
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
    marked, helpers = source_marks(
        'w.title(w.tr(QT_TRANSLATE_NOOP("Report", "Energy " "Re\\"serv\\u00e9")));\n'
        '// QT_TRANSLATE_NOOP("Report", "commented out")\n'
        'table.set(0, 0, tablesTr("Name"));\n'
        'x = QCoreApplication::translate("Ctx", u8"Gr\\xc3\\xbc\\303\\237e");\n'
        'y = organsTr(QT_TRANSLATE_NOOP("Organs", "Liver"));\n')
    if [(c, t) for c, t, _ in marked] != [("Report", 'Energy Re"servé'), ("Ctx", "Grüße"), ("Organs", "Liver")]:
        bad.append("marked source texts read wrongly: %r" % marked)
    if helpers != [("tablesTr", 3)]:
        bad.append("helpers given bare literals found wrongly: %r" % helpers)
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
        bad += check_sources(root, [os.path.join(folder, "lumetra_%s.ts" % code) for code in only
                                    if os.path.exists(os.path.join(folder, "lumetra_%s.ts" % code))])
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
