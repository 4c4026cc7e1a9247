#!/usr/bin/env python3
"""Writes the flat SVG sources of the lifestyle picture (lifestyle/*.svg): backgrounds, the body
with connectors to the six spheres (square and wide layouts) and the six sphere icons, each in a
light and a dark theme, normal and hovered. Run it again after changing a colour or a shape; the
build renders the SVGs to the PNGs the program loads."""

import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lifestyle")

THEMES = {
    "white": dict(bg_top="#F7FAFC", bg_bottom="#E4EDF4", bg_ring="#D6E6F1",
                  body="#A9CDE4", body_edge="#8DB8D4", halo="#E2EFF8", line="#9CC3DC",
                  disc_in="#FFFFFF", disc_out="#EDF4F9", disc_edge="#CFE0EC", icon="#2F8FCB",
                  hover_in="#E8F5FD", hover_out="#D2EAF9", hover_edge="#2F8FCB"),
    "dark": dict(bg_top="#2C323A", bg_bottom="#1C2026", bg_ring="#343C46",
                 body="#4C7898", body_edge="#5D8FB3", halo="#27323D", line="#4F7A99",
                 disc_in="#39424C", disc_out="#2C333B", disc_edge="#4A5866", icon="#6CC4F0",
                 hover_in="#41556A", hover_out="#344556", hover_edge="#6CC4F0"),
}

# Sphere centres as fractions of the body picture (the widget places the spheres there).
SPHERES = [(0.09, 0.17), (0.91, 0.17), (0.01, 0.50), (0.99, 0.50), (0.09, 0.83), (0.91, 0.83)]


def write(name, width, height, body):
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(text)


def background(theme):
    c = THEMES[theme]
    body = (f'  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{c["bg_top"]}"/><stop offset="1" stop-color="{c["bg_bottom"]}"/>'
            f'</linearGradient></defs>\n'
            f'  <rect width="1000" height="1000" fill="url(#sky)"/>\n'
            f'  <circle cx="500" cy="500" r="330" fill="none" stroke="{c["bg_ring"]}" stroke-width="3"/>\n'
            f'  <circle cx="500" cy="500" r="450" fill="none" stroke="{c["bg_ring"]}" stroke-width="2"/>\n')
    write(f"bg_{theme}.svg", 1000, 1000, body)


def figure(c, cx, wide):
    """A plain standing figure centred at cx, head at the top, feet near the bottom."""
    s = f'  <g fill="{c["body"]}" stroke="{c["body"]}" stroke-linecap="round" stroke-linejoin="round">\n'
    s += f'    <circle cx="{cx}" cy="165" r="62" stroke="none"/>\n'
    s += f'    <rect x="{cx - 24}" y="215" width="48" height="50" stroke="none"/>\n'
    s += (f'    <path stroke="none" d="M {cx - 118} 262 Q {cx} 244 {cx + 118} 262 '
          f'L {cx + 84} 470 L {cx + 92} 612 L {cx - 92} 612 L {cx - 84} 470 Z"/>\n')
    if wide:
        # Arms raised outward, towards the upper spheres.
        arms = [((cx - 110, 282), (cx - 215, 345), (cx - 310, 300)),
                ((cx + 110, 282), (cx + 215, 345), (cx + 310, 300))]
    else:
        arms = [((cx - 112, 282), (cx - 140, 430), (cx - 150, 575)),
                ((cx + 112, 282), (cx + 140, 430), (cx + 150, 575))]
    for a in arms:
        pts = " ".join(f"{x},{y}" for x, y in a)
        s += f'    <polyline points="{pts}" fill="none" stroke-width="50"/>\n'
    for side in (-1, 1):
        pts = f"{cx + side * 45},590 {cx + side * 52},760 {cx + side * 50},915"
        s += f'    <polyline points="{pts}" fill="none" stroke-width="64"/>\n'
        s += f'    <ellipse cx="{cx + side * 62}" cy="928" rx="44" ry="20" stroke="none"/>\n'
    s += '  </g>\n'
    return s


def body_picture(theme, wide):
    c = THEMES[theme]
    width, height = (1400, 1000) if wide else (1000, 1000)
    cx = width // 2
    s = f'  <circle cx="{cx}" cy="500" r="300" fill="{c["halo"]}"/>\n'
    # Connectors from the body to each sphere, ending at the sphere's edge (radius 125 here).
    anchors = [(cx - 60, 230), (cx + 60, 230), (cx - 100, 480), (cx + 100, 480), (cx - 50, 760), (cx + 50, 760)]
    for (fx, fy), (ax, ay) in zip(SPHERES, anchors):
        sx, sy = fx * width, fy * height
        d = math.hypot(sx - ax, sy - ay)
        ex, ey = sx + (ax - sx) * 140 / d, sy + (ay - sy) * 140 / d
        mx, my = (ax + ex) / 2, (ay + ey) / 2 + (-40 if fy < 0.5 else 40 if fy > 0.5 else 0)
        s += (f'  <path d="M {ax:.0f} {ay:.0f} Q {mx:.0f} {my:.0f} {ex:.0f} {ey:.0f}" fill="none" '
              f'stroke="{c["line"]}" stroke-width="5" stroke-dasharray="14 12" stroke-linecap="round"/>\n')
        s += f'  <circle cx="{ax}" cy="{ay}" r="9" fill="{c["body_edge"]}"/>\n'
    s += figure(c, cx, wide)
    for (fx, fy), (ax, ay) in zip(SPHERES, anchors):
        s += f'  <circle cx="{ax}" cy="{ay}" r="9" fill="{c["body_edge"]}"/>\n'
    name = f"body_{theme}_fullexpand.svg" if wide else f"body_{theme}.svg"
    write(name, width, height, s)


def spiral(cx, cy, turns, r_max):
    pts = []
    steps = 160
    for i in range(steps + 1):
        t = i / steps
        a = t * turns * 2 * math.pi
        r = 12 + t * (r_max - 12)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def icon(number, colour):
    """The glyph of sphere `number` in the upper part of a 744 x 744 sphere (centre 372, 300)."""
    st = f'fill="none" stroke="{colour}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"'
    fl = f'fill="{colour}"'
    if number == 1:  # physical activity: a dumbbell
        return (f'  <line x1="270" y1="300" x2="474" y2="300" {st}/>\n'
                f'  <rect x="232" y="238" width="36" height="124" rx="10" {fl}/>\n'
                f'  <rect x="476" y="238" width="36" height="124" rx="10" {fl}/>\n'
                f'  <rect x="198" y="262" width="30" height="76" rx="10" {fl}/>\n'
                f'  <rect x="516" y="262" width="30" height="76" rx="10" {fl}/>\n')
    if number == 2:  # nutrition: an apple
        return (f'  <path d="M 372 232 C 330 196 236 204 240 300 C 244 386 318 436 372 410 '
                f'C 426 436 500 386 504 300 C 508 204 414 196 372 232 Z" {fl}/>\n'
                f'  <path d="M 372 232 Q 372 200 392 174" {st}/>\n'
                f'  <path d="M 398 196 Q 440 150 476 176 Q 440 214 398 196 Z" {fl}/>\n')
    if number == 3:  # environment: a leaf
        return (f'  <path d="M 250 420 C 240 270 350 180 500 176 C 506 330 410 424 250 420 Z" {fl}/>\n'
                f'  <path d="M 262 408 Q 360 320 452 224" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" '
                f'stroke-width="14" stroke-linecap="round"/>\n')
    if number == 4:  # psychology: a spiral in a circle
        return (f'  <circle cx="372" cy="300" r="128" {st}/>\n'
                f'  <polyline points="{spiral(372, 300, 2.4, 96)}" fill="none" stroke="{colour}" '
                f'stroke-width="18" stroke-linecap="round"/>\n')
    if number == 5:  # regime of the day: a clock
        ticks = ""
        for k in range(12):
            a = k * math.pi / 6
            r1, r2 = (92, 112) if k % 3 else (80, 112)
            ticks += (f'  <line x1="{372 + r1 * math.sin(a):.1f}" y1="{300 - r1 * math.cos(a):.1f}" '
                      f'x2="{372 + r2 * math.sin(a):.1f}" y2="{300 - r2 * math.cos(a):.1f}" '
                      f'stroke="{colour}" stroke-width="{14 if k % 3 == 0 else 8}" stroke-linecap="round"/>\n')
        return (f'  <circle cx="372" cy="300" r="136" {st}/>\n' + ticks +
                f'  <line x1="372" y1="300" x2="372" y2="218" {st}/>\n'
                f'  <line x1="372" y1="300" x2="430" y2="334" {st}/>\n'
                f'  <circle cx="372" cy="300" r="18" {fl}/>\n')
    if number == 6:  # hormonal activity: a small molecule
        nodes = [(292, 368, 40), (372, 230, 46), (462, 352, 36), (500, 236, 26)]
        bonds = [(0, 1), (1, 2), (2, 3), (0, 2)]
        s = ""
        for a, b in bonds:
            s += (f'  <line x1="{nodes[a][0]}" y1="{nodes[a][1]}" x2="{nodes[b][0]}" y2="{nodes[b][1]}" '
                  f'stroke="{colour}" stroke-width="18" stroke-linecap="round"/>\n')
        for x, y, r in nodes:
            s += f'  <circle cx="{x}" cy="{y}" r="{r}" {fl}/>\n'
        return s
    raise ValueError(number)


def sphere(theme, hover, number):
    c = THEMES[theme]
    inner, outer, edge = ((c["hover_in"], c["hover_out"], c["hover_edge"]) if hover
                          else (c["disc_in"], c["disc_out"], c["disc_edge"]))
    s = (f'  <defs><radialGradient id="disc" cx="0.5" cy="0.4" r="0.6">'
         f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/>'
         f'</radialGradient></defs>\n')
    if hover:
        s += f'  <circle cx="372" cy="372" r="360" fill="{edge}" fill-opacity="0.18"/>\n'
    # The disc's edge lies 41/744 of the width inside the picture; the status ring is drawn there.
    s += f'  <circle cx="372" cy="372" r="331" fill="url(#disc)" stroke="{edge}" stroke-width="{10 if hover else 6}"/>\n'
    s += icon(number, c["icon"])
    folder = os.path.join(OUT, f"sphere_{theme}{'_hover' if hover else ''}")
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, f"icon{number}.svg"), 744, 744, s)


def main():
    os.makedirs(OUT, exist_ok=True)
    for theme in THEMES:
        background(theme)
        body_picture(theme, False)
        body_picture(theme, True)
        for hover in (False, True):
            for n in range(1, 7):
                sphere(theme, hover, n)


if __name__ == "__main__":
    main()
