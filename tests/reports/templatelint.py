#!/usr/bin/env python3
"""Checks the report templates (src/reports/family/templates/*.html) and their language variants.

Usage: templatelint.py <checkout> structure|html|pictures|variants|--self-test

- structure: every variant has its base's sequence of markers, conditional comments and module
  comments; every base has the markers, flags and modules the reports fill.
- html: `xmllint --html --noout` finds nothing; the document head every template shares; the
  right-to-left variants set dir="rtl" on the document.
- pictures: every picture has a width and a height; the pictures of every template with their
  sizes; a variant shows its base's pictures (the Slovenian full-scan variant has none in its
  enneagram module, the comparison variants add the device photo in their about module).
- variants: the set of language variants is complete and holds nothing else.
- --self-test: runs the checks on small faulty templates and fails unless each fault is caught.

Prints one line per fault and exits non-zero when there is any.
"""
import os
import re
import subprocess
import sys
import tempfile

# Languages written right to left: their variants set the direction for the whole document.
RIGHT_TO_LEFT = ["ar"]
REPORT_CODES = "ar bs cn cs de el es fr hu it jp nl pt ro ru se sl sr tw".split()
VARIANT_CODES = {
    "energy_full.html": REPORT_CODES,
    "energy_compare.html": REPORT_CODES,
    "params.html": [],
    "vantra_energy_full.html": ["de", "es"],
    "vantra_compare.html": [],
    "vantra_report.html": [],
    "nutri_report.html": [],
}

TOKEN = re.compile(
    r"<!--ifdef\[%([A-Z0-9_]+)%\]-->|<!--(endif)-->|<!--(modules)-->|<!--(modulesend)-->"
    r"|<!--module_(\w+?)_end-->|<!--module_(\w+)-->|\[%([A-Z0-9_]+)%\]")
IMG = re.compile(r"<img\b[^>]*>", re.IGNORECASE)
ATTR = re.compile(r"""\b([a-z]+)\s*=\s*("[^"]*"|'[^']*')""", re.IGNORECASE)
DEVICE = ":/reports/reports/images/device.png"
HR = (":/reports/reports/hr.png", "540", "5")
SMALL_LOGO = (":/images/logo_small@2x.png", "95", "30")


def numbered(pattern, first, last, width, height):
    return [(pattern % n, width, height) for n in range(first, last + 1)]


# The pictures of each template (source, width, height), as far as the reports name them.
PICTURES = {
    "energy_full.html": [
        ("logo.png", "250", "75"), (DEVICE, "100", "84"),
        (":/reports/reports/images/infoaura.png", "125", "200"),
        *numbered("lifestyle_%d.png", 1, 6, "80", "80"),
        ("aura.png", "540", "360"), ("params.png", "540", "[%PARAMSHEIGHT%]"),
        ("diagram.png", "540", "240"), ("diagrami.png", "540", "240"), ("orgbalance.png", "540", "460"),
        ("chakras.png", "540", "360"), *numbered(":/images/chakra_%d@2x.png", 1, 7, "64", "64"),
        ("doshas.png", "540", "[%DOSHASHEIGHT%]"), ("vertebrae.png", "220", "440"),
        ("teeth.png", "220", "440"), ("enneagram.png", "500", "500"), ("biorhythms.png", "540", "360"),
        HR, SMALL_LOGO],
    "energy_compare.html": [
        ("logo.png", "250", "75"), (":/reports/reports/images/infoaura.png", "125", "200"),
        ("lifestyle.png", "[%LIFESTYLEWIDTH%]", "[%LIFESTYLEHEIGHT%]"),
        *numbered("lifestyle_%d.png", 1, 6, "80", "80"),
        ("diagram.png", "540", "360"), ("diagrami.png", "540", "360"),
        ("params.png", "[%PARAMSWIDTH%]", "[%PARAMSHEIGHT%]"), ("chakras.png", "540", "360"),
        ("doshas.png", "[%DOSHASWIDTH%]", "[%DOSHASHEIGHT%]"), ("enneagram.png", "500", "500"),
        HR, SMALL_LOGO],
    "params.html": [HR, SMALL_LOGO],
    "vantra_energy_full.html": [
        ("aura.png", "540", "360"), ("params.png", "540", "[%PARAMSHEIGHT%]"), ("chakras.png", "540", "360"),
        ("biorhythms.png", "540", "360"), HR, SMALL_LOGO],
    "vantra_compare.html": [("params.png", "540", "[%PARAMSHEIGHT%]"), HR, SMALL_LOGO],
    "vantra_report.html": [],
    "nutri_report.html": [],
}

# Markers, flags and module ids each base must carry (beyond these it may have more markers).
REQUIRED = {
    "energy_full.html": {
        "markers": ["NAME", "CREATED", "AURADESCR", "PARAMSHEIGHT", "ANALYSYSREPORT", "BRCURDATE",
                    "PARAMSLIST", "SITEURL", "SITEURLNAME"],
        "flags": ["CHAKRASNORMAL", "CHAKRASCENTERS"],
        "modules": ["about", "lifestyle", "efield", "analysis", "areadiagram", "energydiagram",
                    "energybalance", "chakras", "chakrasdescr", "doshas", "vertebra", "teeth", "enneagram",
                    "biorhythms", "yinyang", "organs"]},
    "energy_compare.html": {
        "markers": ["NAMES", "AURALIST", "PARAMSHEIGHT", "PARAMSWIDTH", "DIAGRAMLEGEND", "DIAGRAMILEGEND",
                    "ANALYSISHEADER", "BALANCELEGEND", "CHAKRASHEADER", "CHAKRALIST", "CHAKRASFULLDESCRIPTION",
                    "DOSHASHEIGHT", "DOSHASWIDTH", "DOSHASPARAMS", "DOSHASDESCRIPTION", "ENNEAGRAMLEGEND",
                    "ORGBALANCELIST", "LIFESTYLEHEADER", "LIFESTYLEHEIGHT", "LIFESTYLEWIDTH", "LIFESTYLELEGEND",
                    *["LIFESTYLETITLE%d" % n for n in range(1, 7)],
                    *["LIFESTYLEDESCR%d" % n for n in range(1, 7)],
                    "LIFESTYLEDESCRIPTION", "SITEURL", "SITEURLNAME"],
        "flags": [],
        "modules": ["about", "lifestyle", "efield", "areadiagram", "energydiagram", "analysis",
                    "energybalance", "chakras", "doshas", "enneagram"]},
    "params.html": {"markers": ["FULLTITLE", "PARAMSLIST", "SITEURL", "SITEURLNAME"], "flags": [], "modules": []},
    "vantra_energy_full.html": {
        "markers": ["NAME", "CREATED", "AURADESCR", "PARAMSHEIGHT", "BRCURDATE", "PRODUCTLIST", "SITEURL",
                    "SITEURLNAME"],
        "flags": ["BIORHYTMSEXISTS", "PRODUCTSEXISTS"], "modules": []},
    "vantra_compare.html": {
        "markers": ["NAMES", "CREATED", "AURALIST", "PARAMSHEIGHT", "CHAKRALIST", "BRCURDATE", "SITEURL",
                    "SITEURLNAME"],
        "flags": ["BIORHYTMSEXISTS"], "modules": []},
    "vantra_report.html": {"markers": ["PRODUCTLIST"], "flags": [], "modules": []},
    "nutri_report.html": {"markers": ["PRODUCTLIST"], "flags": [], "modules": []},
}

HEAD = [
    '<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" '
    '"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">',
    '<meta http-equiv="Content-Type" content="text/html; charset=utf-8" />',
    "<title>", '<style type="text/css">',
]


def tokens(text):
    """The structure of a template: ("marker", X), ("ifdef", X), ("endif",), ("modules",), ... in order."""
    result = []
    for m in TOKEN.finditer(text):
        ifdef, endif, modules, modulesend, module_end, module, marker = m.groups()
        if ifdef:
            result.append(("ifdef", ifdef))
        elif endif:
            result.append(("endif",))
        elif modules:
            result.append(("modules",))
        elif modulesend:
            result.append(("modulesend",))
        elif module_end:
            result.append(("module_end", module_end))
        elif module:
            result.append(("module", module))
        else:
            result.append(("marker", marker))
    return result


def describe(token):
    return " ".join(token)


def images(text):
    """(source, width, height, position) of every picture; None for a missing attribute."""
    result = []
    for m in IMG.finditer(text):
        attrs = {k.lower(): v[1:-1] for k, v in ATTR.findall(m.group(0))}
        result.append((attrs.get("src"), attrs.get("width"), attrs.get("height"), m.start()))
    return result


def module_span(text, module):
    start = text.find("<!--module_%s-->" % module)
    end = text.find("<!--module_%s_end-->" % module)
    return (start, end) if 0 <= start < end else None


def base_of(name, bases):
    """The base a file name is a variant of and the language code, or (None, None)."""
    for base in bases:
        stem = base[:-len(".html")]
        m = re.fullmatch(re.escape(stem) + r"_([a-z]{2})\.html", name)
        if m:
            return base, m.group(1)
    return None, None


def structure_faults(name, text, base_text):
    faults = []
    have, want = tokens(text), tokens(base_text)
    if have != want:
        i = 0
        while i < min(len(have), len(want)) and have[i] == want[i]:
            i += 1
        got = describe(have[i]) if i < len(have) else "the end"
        expected = describe(want[i]) if i < len(want) else "the end"
        faults.append("%s: structure differs from its base at item %d: %s where the base has %s"
                      % (name, i + 1, got, expected))
    return faults


def required_faults(name, text):
    faults = []
    seq = tokens(text)
    markers = {t[1] for t in seq if t[0] == "marker"}
    flags = {t[1] for t in seq if t[0] == "ifdef"}
    modules = [t[1] for t in seq if t[0] == "module"]
    need = REQUIRED.get(name, {"markers": [], "flags": [], "modules": []})
    for marker in need["markers"]:
        if marker not in markers:
            faults.append("%s: marker [%%%s%%] missing" % (name, marker))
    for flag in need["flags"]:
        if flag not in flags:
            faults.append("%s: conditional block of %s missing" % (name, flag))
    if need["modules"] and modules != need["modules"]:
        faults.append("%s: modules %s, expected %s" % (name, " ".join(modules), " ".join(need["modules"])))
    opened = 0
    for t in seq:
        if t[0] == "ifdef":
            opened += 1
            if opened > 1:
                faults.append("%s: conditional blocks nested" % name)
        elif t[0] == "endif":
            opened -= 1
            if opened < 0:
                faults.append("%s: <!--endif--> without its opening comment" % name)
                opened = 0
    if opened:
        faults.append("%s: a conditional block is not closed" % name)
    for module in modules:
        if not module_span(text, module):
            faults.append("%s: module %s not closed" % (name, module))
    if modules:
        start, end = text.find("<!--modules-->"), text.find("<!--modulesend-->")
        if not 0 <= start < end:
            faults.append("%s: module blocks without <!--modules--> ... <!--modulesend-->" % name)
    return faults


def html_faults(name, path, text, code):
    faults = []
    if code in RIGHT_TO_LEFT and not re.search(r"<(html|body)\b[^>]*\bdir=\"rtl\"", text, re.IGNORECASE):
        faults.append('%s: right-to-left language without dir="rtl" on html or body' % name)
    run = subprocess.run(["xmllint", "--html", "--noout", path], capture_output=True, text=True)
    if run.returncode != 0 or run.stderr.strip():
        first = (run.stderr.strip().splitlines() or ["exit %d" % run.returncode])[0]
        faults.append("%s: xmllint: %s" % (name, first))
    for part in HEAD:
        if part not in text:
            faults.append("%s: head lacks %s" % (name, part))
    if text.count("<style") != 1:
        faults.append("%s: %d style sheets, expected one" % (name, text.count("<style")))
    return faults


def picture_faults(name, text, base, code, base_text):
    faults = []
    pictures = images(text)
    for src, width, height, _ in pictures:
        if not src:
            faults.append("%s: a picture without src" % name)
        if not width or not height:
            faults.append("%s: picture %s without width and height" % (name, src))
    have = [p[:3] for p in pictures]
    for wanted in PICTURES.get(base, []):
        if base == "energy_full.html" and code == "sl" and wanted[0] == "enneagram.png":
            continue
        if base == "energy_compare.html" and code is None and wanted[0] == DEVICE:
            continue
        if wanted not in have:
            faults.append("%s: picture %s at %s x %s missing" % (name, *wanted))
    if code is None:
        if base == "energy_compare.html" and any(p[0] == DEVICE for p in have):
            faults.append("%s: the base comparison template shows the device photo" % name)
        return faults

    # A variant shows its base's pictures, in the same order, apart from the two exceptions.
    expected = [p[:3] for p in images(base_text)]
    if base == "energy_full.html" and code == "sl":
        span = module_span(text, "enneagram")
        if span and any(span[0] < p[3] < span[1] for p in pictures):
            faults.append("%s: the enneagram module shows a picture" % name)
        base_span = module_span(base_text, "enneagram")
        expected = [p[:3] for p in images(base_text) if not (base_span and base_span[0] < p[3] < base_span[1])]
    if base == "energy_compare.html":
        span = module_span(text, "about")
        devices = [p for p in pictures if p[0] == DEVICE]
        if len(devices) != 1 or devices[0][1:3] != ("100", "84") or not span \
                or not span[0] < devices[0][3] < span[1]:
            faults.append("%s: the about module lacks the device photo at 100 x 84" % name)
        have = [p for p in have if p[0] != DEVICE]
    if have != expected:
        faults.append("%s: pictures differ from its base: %s instead of %s"
                      % (name, ", ".join("%s %sx%s" % p for p in have),
                         ", ".join("%s %sx%s" % p for p in expected)))
    return faults


def variant_faults(names):
    faults = []
    present = set(names)
    for base, codes in VARIANT_CODES.items():
        if base not in present:
            faults.append("template %s missing" % base)
        missing = [c for c in codes if "%s_%s.html" % (base[:-5], c) not in present]
        if missing:
            faults.append("%s: variants missing for %s" % (base, " ".join(missing)))
    for name in sorted(present):
        if name in VARIANT_CODES:
            continue
        base, code = base_of(name, VARIANT_CODES)
        if base is None:
            faults.append("%s: not a template the reports know" % name)
        elif code not in VARIANT_CODES[base]:
            faults.append("%s: a variant no translation names" % name)
    return faults


def check(folder, what):
    names = sorted(n for n in os.listdir(folder) if n.endswith(".html"))
    texts = {}
    for n in names:
        with open(os.path.join(folder, n), encoding="utf-8") as f:
            texts[n] = f.read()
    if what == "variants":
        return variant_faults(names)
    faults = []
    for name in names:
        base, code = (name, None) if name in VARIANT_CODES else base_of(name, VARIANT_CODES)
        if base is None:
            continue  # reported by the variants check
        base_text = texts.get(base, "")
        if what == "structure":
            faults += required_faults(name, texts[name]) if code is None else \
                structure_faults(name, texts[name], base_text)
        elif what == "html":
            faults += html_faults(name, os.path.join(folder, name), texts[name], code)
        elif what == "pictures":
            faults += picture_faults(name, texts[name], base, code, base_text)
    return faults


def self_test(folder):
    """Each fault, made in a copy of the real templates, must be found by its check."""
    real = {n: open(os.path.join(folder, n), encoding="utf-8").read()
            for n in os.listdir(folder) if n.endswith(".html")}
    base_full = real["vantra_energy_full.html"]
    base_compare = real["energy_compare.html"]
    sl_full = real["energy_full.html"]
    span = module_span(sl_full, "enneagram")
    sl_full = sl_full[:span[0]] + re.sub(r"<img\b[^>]*>", "", sl_full[span[0]:span[1]]) + sl_full[span[1]:]
    about = module_span(base_compare, "about")
    device = '<img src="%s" width="100" height="84" align="right" />' % DEVICE
    compare_variant = base_compare[:about[1]] + device + base_compare[about[1]:]
    good = {
        "vantra_energy_full_de.html": base_full,
        "energy_full_sl.html": sl_full,
        "energy_compare_de.html": compare_variant,
    }
    cases = [
        ("structure", "vantra_energy_full_de.html", base_full.replace("[%AURADESCR%]", "", 1), "structure differs"),
        ("structure", "vantra_energy_full_de.html",
         base_full.replace("<!--ifdef[%PRODUCTSEXISTS%]-->", "<!--ifdef[%BIORHYTMSEXISTS%]-->"), "structure differs"),
        ("structure", "energy_compare_de.html",
         compare_variant.replace("<!--module_doshas-->", "<!--module_dosha-->"), "structure differs"),
        ("structure", "vantra_compare.html", real["vantra_compare.html"].replace("<!--endif-->", ""), "not closed"),
        ("structure", "vantra_compare.html", real["vantra_compare.html"].replace("[%CHAKRALIST%]", ""),
         "CHAKRALIST%] missing"),
        ("html", "vantra_energy_full_de.html", base_full.replace("</table>", "</tabel>", 1), "xmllint"),
        ("html", "vantra_energy_full_de.html", base_full.replace("charset=utf-8", "charset=latin1"), "head lacks"),
        ("html", "energy_full_ar.html", real["energy_full.html"], 'without dir="rtl"'),
        ("pictures", "vantra_energy_full_de.html", base_full.replace(' height="360"', "", 1), "without width"),
        ("pictures", "vantra_energy_full_de.html", base_full.replace('"chakras.png"', '"chakra.png"'),
         "chakras.png at 540 x 360 missing"),
        ("pictures", "energy_compare_de.html", base_compare, "lacks the device photo"),
        ("pictures", "energy_compare.html", compare_variant, "shows the device photo"),
        ("pictures", "energy_full_sl.html", real["energy_full.html"], "enneagram module shows a picture"),
        ("pictures", "energy_full_de.html", sl_full, "enneagram.png at 500 x 500 missing"),
        ("variants", "vantra_compare_de.html", base_full, "a variant no translation names"),
        ("variants", "energy_ful_de.html", base_full, "not a template"),
    ]
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        def write(files):
            for n in os.listdir(tmp):
                os.remove(os.path.join(tmp, n))
            for n, t in files.items():
                with open(os.path.join(tmp, n), "w", encoding="utf-8") as f:
                    f.write(t)
        for what in ("structure", "html", "pictures"):
            write({**real, **good})
            clean = [f for f in check(tmp, what) if any(f.startswith(n + ":") for n in good)]
            if clean:
                print("self-test: faults found in sound variants: %s" % "; ".join(clean))
                failures += 1
        write(real)
        before = set(check(tmp, "variants"))
        for what, name, text, expected in cases:
            write({**real, **good, name: text})
            found = [f for f in check(tmp, what) if f.startswith(name + ":") or name in f]
            if what == "variants":
                found = [f for f in set(check(tmp, what)) - before]
            if not any(expected in f for f in found):
                print("self-test: %s check missed '%s' in %s (found: %s)" % (what, expected, name, "; ".join(found)))
                failures += 1
    return failures


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    folder = os.path.join(sys.argv[1], "src", "reports", "family", "templates")
    if sys.argv[2] == "--self-test":
        return 1 if self_test(folder) else 0
    faults = check(folder, sys.argv[2])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
