#!/usr/bin/env python3
"""Draws the seven table locations as SVG under assets/locations/<id>/.

Each location has a background the size of the portrait canvas (1080 x 1920: the ground
or cloth the table stands on, with its own colour and pattern), a footer strip
(1080 x 300) along the bottom that shows the place, and a character picture (200 x 200)
for the outro. The renderer draws plain shapes and gradients only, so patterns are
spelled out shape by shape. Run it again after changing a location; the files are
committed.
"""
import math
import os
import random
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "locations")
W, H = 1080, 1920
FW, FH = 1080, 300


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<defs>{defs}</defs>\n{body}</svg>\n')


def vignette(base):
    defs = ('<radialGradient id="v" cx="50%" cy="45%" r="75%">'
            '<stop offset="0.55" stop-color="#000000" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="0.45"/></radialGradient>')
    return defs, f'<rect width="{W}" height="{H}" fill="{base}"/>', \
        f'<rect width="{W}" height="{H}" fill="url(#v)"/>'


def table_outline():
    # A faint border where the table's cloth ends.
    return (f'<rect x="36" y="196" width="{W - 72}" height="{H - 420}" rx="70" fill="none" '
            f'stroke="#ffffff" stroke-opacity="0.10" stroke-width="6"/>')


# ---- 1: garden terrace --------------------------------------------------------------

def flower(x, y, reach, petal, colour, heart, opacity):
    """Five petals round a heart."""
    petals = "".join(f'<circle cx="{x + reach * math.cos(a * 2 * math.pi / 5):.1f}" '
                     f'cy="{y + reach * math.sin(a * 2 * math.pi / 5):.1f}" r="{petal}" '
                     f'fill="{colour}" fill-opacity="{opacity}"/>' for a in range(5))
    return petals + (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{petal * 0.65:.1f}" fill="{heart}" '
                     f'fill-opacity="{opacity}"/>')


def garden_background():
    defs, base, shade = vignette("#2b8a4b")
    lines = []
    for k in range(-20, 30):
        x = k * 130
        lines.append(f'<path d="M{x},0 L{x + H * 0.6},{H}" stroke="#e8ffd8" stroke-opacity="0.07" '
                     f'stroke-width="7"/>')
        lines.append(f'<path d="M{x},0 L{x - H * 0.6},{H}" stroke="#e8ffd8" stroke-opacity="0.07" '
                     f'stroke-width="7"/>')
    rnd = random.Random(1)
    flowers = [flower(rnd.uniform(0, W), rnd.uniform(0, H), 9, 6,
                      rnd.choice(["#ffd1e8", "#fff3a0", "#ffffff"]), "#ffc400", 0.18)
               for _ in range(40)]
    return svg(W, H, base + "".join(lines) + "".join(flowers) + shade + table_outline(), defs)


def garden_footer():
    parts = [f'<rect y="230" width="{FW}" height="70" fill="#b9a27a"/>',
             f'<rect y="230" width="{FW}" height="8" fill="#8f7a55"/>']
    for x in range(0, FW, 90):
        parts.append(f'<rect x="{x}" y="246" width="84" height="46" rx="6" fill="#cdb78e"/>')
    rnd = random.Random(2)
    for x in range(-20, FW + 40, 60):
        r = rnd.uniform(48, 66)
        parts.append(f'<circle cx="{x}" cy="{236 - r * 0.5:.0f}" r="{r:.0f}" fill="#1f6b34"/>')
    for x in range(10, FW, 55):
        r = rnd.uniform(30, 44)
        parts.append(f'<circle cx="{x}" cy="{210 - r * 0.3:.0f}" r="{r:.0f}" fill="#2f8a43"/>')
    for _ in range(36):
        parts.append(flower(rnd.uniform(10, FW - 10), rnd.uniform(150, 225), 7, 5.5,
                            rnd.choice(["#ff6fa8", "#ffe066", "#ffffff", "#c58cff"]), "#ffb300", 1))
    return svg(FW, FH, "".join(parts))


def frog():
    return svg(200, 200,
               '<circle cx="100" cy="100" r="96" fill="#ffd1e8"/>'
               '<ellipse cx="100" cy="128" rx="70" ry="52" fill="#3fa34d"/>'
               '<circle cx="64" cy="72" r="28" fill="#3fa34d"/><circle cx="136" cy="72" r="28" fill="#3fa34d"/>'
               '<circle cx="64" cy="70" r="18" fill="#ffffff"/><circle cx="136" cy="70" r="18" fill="#ffffff"/>'
               '<circle cx="68" cy="72" r="9" fill="#1b1b1b"/><circle cx="132" cy="72" r="9" fill="#1b1b1b"/>'
               '<path d="M62,128 Q100,160 138,128" fill="none" stroke="#1f5e29" stroke-width="6" '
               'stroke-linecap="round"/>'
               '<ellipse cx="100" cy="150" rx="40" ry="14" fill="#9be07a"/>'
               '<circle cx="140" cy="46" r="10" fill="#ff6fa8"/><circle cx="140" cy="46" r="4" fill="#ffb300"/>\n')


# ---- 2: seaside pier ---------------------------------------------------------------

def pier_background():
    defs, base, shade = vignette("#1c6079")
    waves = []
    for row, y in enumerate(range(40, H, 90)):
        shift = (row % 2) * 60
        d = f"M{-120 + shift},{y}"
        for x in range(-120 + shift, W + 120, 120):
            d += f" q30,-26 60,0 q30,26 60,0"
        waves.append(f'<path d="{d}" fill="none" stroke="#d8f3ff" stroke-opacity="0.08" '
                     f'stroke-width="6"/>')
    return svg(W, H, base + "".join(waves) + shade + table_outline(), defs)


def pier_footer():
    parts = [f'<rect y="60" width="{FW}" height="240" fill="#8a5a34"/>']
    for i, y in enumerate(range(60, 300, 48)):
        parts.append(f'<rect y="{y}" width="{FW}" height="44" fill="{"#9c6a40" if i % 2 else "#a8744a"}"/>')
        for x in range((i % 2) * 90, FW, 180):
            parts.append(f'<rect x="{x}" y="{y}" width="4" height="44" fill="#6b4326"/>')
            parts.append(f'<circle cx="{x + 14}" cy="{y + 22}" r="3" fill="#5a3a20"/>')
    for x in range(40, FW, 200):
        parts.append(f'<rect x="{x}" y="0" width="26" height="120" rx="6" fill="#6b4326"/>')
    rope = "M0,40" + "".join(f" Q{x + 50},80 {x + 100},40" for x in range(0, FW, 100))
    parts.append(f'<path d="{rope}" fill="none" stroke="#e9d8a6" stroke-width="10"/>')
    parts.append('<circle cx="900" cy="170" r="62" fill="#ffffff"/><circle cx="900" cy="170" r="30" fill="#8a5a34"/>')
    for a in range(0, 360, 90):
        parts.append(f'<path d="M900,170 L{900 + 70 * math.cos(math.radians(a)):.0f},'
                     f'{170 + 70 * math.sin(math.radians(a)):.0f} '
                     f'L{900 + 70 * math.cos(math.radians(a + 40)):.0f},'
                     f'{170 + 70 * math.sin(math.radians(a + 40)):.0f} Z" fill="#e53935"/>')
    parts.append('<circle cx="900" cy="170" r="30" fill="#8a5a34"/>')
    return svg(FW, FH, "".join(parts))


def gull():
    return svg(200, 200,
               '<circle cx="100" cy="100" r="96" fill="#7fd0f0"/>'
               '<ellipse cx="100" cy="130" rx="58" ry="50" fill="#f4f6f8"/>'
               '<circle cx="100" cy="78" r="44" fill="#ffffff"/>'
               '<path d="M34,128 Q60,100 88,124 Z M166,128 Q140,100 112,124 Z" fill="#9aa7b3"/>'
               '<circle cx="84" cy="72" r="7" fill="#1b1b1b"/><circle cx="116" cy="72" r="7" fill="#1b1b1b"/>'
               '<path d="M86,88 L114,88 L100,110 Z" fill="#ffb300"/>'
               '<path d="M60,40 L140,40 L132,52 L68,52 Z" fill="#1e3a6e"/>'
               '<rect x="70" y="26" width="60" height="18" rx="6" fill="#ffffff"/>\n')


# ---- 3: desert oasis ---------------------------------------------------------------

def desert_background():
    defs, base, shade = vignette("#c0733a")
    bands = []
    for i, y in enumerate(range(-100, H + 200, 150)):
        d = f"M0,{y}" + "".join(f" Q{x + 135},{y + (60 if (x // 270) % 2 else -60)} {x + 270},{y}"
                                for x in range(0, W, 270))
        d += f" L{W},{y + 75} " + "".join(
            f" Q{x - 135},{y + 75 + (60 if (x // 270) % 2 else -60)} {x - 270},{y + 75}"
            for x in range(W, 0, -270)) + " Z"
        bands.append(f'<path d="{d}" fill="{"#f7c98b" if i % 2 else "#7a3a14"}" fill-opacity="0.10"/>')
    sun = '<circle cx="900" cy="260" r="160" fill="#ffe29a" fill-opacity="0.12"/>'
    return svg(W, H, base + "".join(bands) + sun + shade + table_outline(), defs)


def desert_footer():
    parts = ['<path d="M0,150 Q270,60 540,140 Q810,220 1080,110 L1080,300 L0,300 Z" fill="#d9954e"/>',
             '<path d="M0,220 Q300,150 620,220 Q880,270 1080,200 L1080,300 L0,300 Z" fill="#e8b06a"/>']
    for x, h in ((150, 150), (760, 120), (980, 90)):
        parts.append(f'<rect x="{x - 18}" y="{250 - h}" width="36" height="{h}" rx="18" fill="#3f8f4a"/>')
        parts.append(f'<path d="M{x - 18},{250 - h * 0.5} q-34,0 -34,-34 l0,-20" fill="none" '
                     f'stroke="#3f8f4a" stroke-width="22" stroke-linecap="round"/>')
        parts.append(f'<path d="M{x + 18},{250 - h * 0.65} q30,0 30,-30 l0,-14" fill="none" '
                     f'stroke="#3f8f4a" stroke-width="20" stroke-linecap="round"/>')
    parts.append('<path d="M470,240 Q480,140 500,80" fill="none" stroke="#8a5a2b" stroke-width="16"/>')
    for a in (-150, -110, -70, -30, 10):
        ang = math.radians(a)
        parts.append(f'<path d="M500,80 Q{500 + 60 * math.cos(ang):.0f},{80 + 60 * math.sin(ang) - 20:.0f} '
                     f'{500 + 110 * math.cos(ang):.0f},{80 + 110 * math.sin(ang) + 30:.0f}" fill="none" '
                     f'stroke="#2f7a3a" stroke-width="18" stroke-linecap="round"/>')
    parts.append('<ellipse cx="600" cy="262" rx="90" ry="16" fill="#3aa0c8"/>')
    return svg(FW, FH, "".join(parts))


def camel():
    return svg(200, 200,
               '<circle cx="100" cy="100" r="96" fill="#ffe29a"/>'
               '<ellipse cx="100" cy="96" rx="44" ry="54" fill="#c8945a"/>'
               '<ellipse cx="100" cy="134" rx="36" ry="28" fill="#e0b27a"/>'
               '<ellipse cx="58" cy="58" rx="10" ry="18" fill="#a87440"/><ellipse cx="142" cy="58" rx="10" ry="18" fill="#a87440"/>'
               '<circle cx="82" cy="86" r="7" fill="#2b1d16"/><circle cx="118" cy="86" r="7" fill="#2b1d16"/>'
               '<path d="M72,80 Q82,74 92,80 M108,80 Q118,74 128,80" fill="none" stroke="#2b1d16" stroke-width="4"/>'
               '<ellipse cx="88" cy="130" rx="5" ry="3" fill="#6b4326"/><ellipse cx="112" cy="130" rx="5" ry="3" fill="#6b4326"/>'
               '<path d="M86,146 Q100,156 114,146" fill="none" stroke="#6b4326" stroke-width="4" stroke-linecap="round"/>'
               '<path d="M56,40 Q100,14 144,40 L140,54 Q100,36 60,54 Z" fill="#d84a3a"/>\n')


# ---- 4: mountain lodge --------------------------------------------------------------

def lodge_background():
    defs, base, shade = vignette("#7a2621")
    stripes = []
    for x in range(0, W, 180):
        stripes.append(f'<rect x="{x + 40}" y="0" width="70" height="{H}" fill="#0f3d26" fill-opacity="0.35"/>')
        stripes.append(f'<rect x="{x + 128}" y="0" width="6" height="{H}" fill="#f2c14e" fill-opacity="0.25"/>')
    for y in range(0, H, 180):
        stripes.append(f'<rect x="0" y="{y + 40}" width="{W}" height="70" fill="#0f3d26" fill-opacity="0.30"/>')
        stripes.append(f'<rect x="0" y="{y + 128}" width="{W}" height="6" fill="#f2c14e" fill-opacity="0.22"/>')
    return svg(W, H, base + "".join(stripes) + shade + table_outline(), defs)


def lodge_footer():
    parts = ['<path d="M0,170 L160,40 L300,150 L470,20 L640,160 L800,60 L1080,190 L1080,300 L0,300 Z" fill="#5d7189"/>',
             '<path d="M160,40 L200,72 L180,76 L160,66 L140,80 L122,72 Z M470,20 L520,60 L490,62 L470,50 L450,64 L424,58 Z '
             'M800,60 L850,88 L820,92 L800,82 L780,94 L756,88 Z" fill="#ffffff"/>',
             '<rect y="250" width="1080" height="50" fill="#f4f8fb"/>']
    rnd = random.Random(4)
    for x in range(-20, FW + 40, 70):
        h = rnd.uniform(120, 190)
        base_y = 262
        for k in range(3):
            top = base_y - h + k * h * 0.28
            half = 22 + k * 14
            parts.append(f'<path d="M{x},{top:.0f} L{x + half},{top + h * 0.42:.0f} L{x - half},{top + h * 0.42:.0f} Z" '
                         f'fill="#1d4d33"/>')
            parts.append(f'<path d="M{x},{top:.0f} L{x + half * 0.45:.0f},{top + h * 0.18:.0f} '
                         f'L{x - half * 0.45:.0f},{top + h * 0.18:.0f} Z" fill="#ffffff"/>')
        parts.append(f'<rect x="{x - 6}" y="{base_y - 10}" width="12" height="16" fill="#5a3a20"/>')
    return svg(FW, FH, "".join(parts))


def bear():
    return svg(200, 200,
               '<circle cx="100" cy="100" r="96" fill="#2f6b4a"/>'
               '<circle cx="52" cy="54" r="24" fill="#7a4a2a"/><circle cx="148" cy="54" r="24" fill="#7a4a2a"/>'
               '<circle cx="52" cy="54" r="12" fill="#c98e63"/><circle cx="148" cy="54" r="12" fill="#c98e63"/>'
               '<ellipse cx="100" cy="106" rx="62" ry="58" fill="#8a5a34"/>'
               '<ellipse cx="100" cy="128" rx="30" ry="24" fill="#e0b27a"/>'
               '<ellipse cx="100" cy="116" rx="12" ry="8" fill="#2b1d16"/>'
               '<circle cx="76" cy="92" r="7" fill="#2b1d16"/><circle cx="124" cy="92" r="7" fill="#2b1d16"/>'
               '<path d="M90,138 Q100,146 110,138" fill="none" stroke="#2b1d16" stroke-width="4" stroke-linecap="round"/>'
               '<path d="M40,166 L160,166 L150,196 L50,196 Z" fill="#b23a2e"/>'
               '<path d="M40,176 L160,176 M40,186 L160,186" stroke="#0f3d26" stroke-width="4"/>\n')


# ---- 5: night city ------------------------------------------------------------------

def city_background():
    defs, base, shade = vignette("#271d4f")
    rnd = random.Random(5)
    stars = []
    for _ in range(260):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        r = rnd.choice([1.5, 2, 2.5, 3.5])
        stars.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" fill="#ffffff" '
                     f'fill-opacity="{rnd.uniform(0.10, 0.35):.2f}"/>')
    grid = []
    for x in range(0, W + 1, 120):
        grid.append(f'<path d="M{x},0 L{x},{H}" stroke="#ff4fd8" stroke-opacity="0.05" stroke-width="3"/>')
    for y in range(0, H + 1, 120):
        grid.append(f'<path d="M0,{y} L{W},{y}" stroke="#4fd8ff" stroke-opacity="0.05" stroke-width="3"/>')
    moon = ('<circle cx="780" cy="560" r="90" fill="#fff6d0" fill-opacity="0.16"/>'
            '<circle cx="815" cy="540" r="80" fill="#271d4f" fill-opacity="0.9"/>')
    return svg(W, H, base + "".join(grid) + "".join(stars) + moon + shade + table_outline(), defs)


def city_footer():
    parts = []
    rnd = random.Random(55)
    x = 0
    while x < FW:
        w = rnd.choice([80, 100, 120, 140])
        h = rnd.uniform(140, 290)
        colour = rnd.choice(["#151033", "#1d1642", "#241b52"])
        parts.append(f'<rect x="{x}" y="{FH - h:.0f}" width="{w - 6}" height="{h:.0f}" fill="{colour}"/>')
        for wy in range(int(FH - h + 16), FH - 10, 26):
            for wx in range(x + 10, x + w - 20, 22):
                if rnd.random() < 0.45:
                    parts.append(f'<rect x="{wx}" y="{wy}" width="12" height="14" fill="#ffd66b" '
                                 f'fill-opacity="{rnd.uniform(0.5, 0.95):.2f}"/>')
        x += w
    parts.append(f'<rect y="{FH - 10}" width="{FW}" height="10" fill="#ff4fd8"/>')
    return svg(FW, FH, "".join(parts))


def cat():
    return svg(200, 200,
               '<circle cx="100" cy="100" r="96" fill="#ff4fd8"/>'
               '<path d="M44,40 L78,70 L50,92 Z M156,40 L122,70 L150,92 Z" fill="#3a3550"/>'
               '<ellipse cx="100" cy="108" rx="60" ry="54" fill="#3a3550"/>'
               '<ellipse cx="78" cy="100" rx="13" ry="11" fill="#c8ff4f"/><ellipse cx="122" cy="100" rx="13" ry="11" fill="#c8ff4f"/>'
               '<ellipse cx="78" cy="100" rx="4" ry="10" fill="#151033"/><ellipse cx="122" cy="100" rx="4" ry="10" fill="#151033"/>'
               '<path d="M94,122 L106,122 L100,130 Z" fill="#ff9ad5"/>'
               '<path d="M100,130 Q92,140 84,134 M100,130 Q108,140 116,134" fill="none" stroke="#ffffff" stroke-width="3"/>'
               '<path d="M40,122 L72,126 M40,134 L72,132 M160,122 L128,126 M160,134 L128,132" stroke="#ffffff" stroke-width="2.5"/>'
               '<path d="M56,160 Q100,178 144,160" fill="none" stroke="#4fd8ff" stroke-width="8"/>\n')


# ---- 6: autumn park -----------------------------------------------------------------

def leaf(x, y, size, angle, colour, opacity):
    return (f'<g transform="translate({x:.0f},{y:.0f}) rotate({angle:.0f}) scale({size:.2f})">'
            f'<path d="M0,-30 C18,-18 20,10 0,30 C-20,10 -18,-18 0,-30 Z" fill="{colour}" '
            f'fill-opacity="{opacity}"/>'
            f'<path d="M0,-26 L0,38" stroke="{colour}" stroke-opacity="{opacity}" stroke-width="3"/></g>')


def park_background():
    defs, base, shade = vignette("#6a3a1c")
    rnd = random.Random(6)
    leaves = [leaf(rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(0.8, 1.6), rnd.uniform(0, 360),
                   rnd.choice(["#f28c28", "#d9442a", "#f2c14e", "#a8321e"]), 0.16) for _ in range(150)]
    return svg(W, H, base + "".join(leaves) + shade + table_outline(), defs)


def park_footer():
    parts = ['<rect y="240" width="1080" height="60" fill="#5b3a22"/>']
    # The lamp post and the bench.
    parts.append('<rect x="120" y="30" width="14" height="230" fill="#2b2b2b"/>'
                 '<path d="M100,30 L154,30 L144,0 L110,0 Z" fill="#2b2b2b"/>'
                 '<circle cx="127" cy="40" r="16" fill="#ffe29a"/>')
    parts.append('<rect x="600" y="150" width="300" height="16" rx="4" fill="#8a5a34"/>'
                 '<rect x="600" y="176" width="300" height="16" rx="4" fill="#8a5a34"/>'
                 '<rect x="590" y="206" width="320" height="18" rx="4" fill="#9c6a40"/>'
                 '<rect x="616" y="224" width="12" height="40" fill="#2b2b2b"/>'
                 '<rect x="872" y="224" width="12" height="40" fill="#2b2b2b"/>')
    rnd = random.Random(66)
    for _ in range(120):
        parts.append(leaf(rnd.uniform(0, FW), rnd.uniform(232, 300), rnd.uniform(0.5, 0.9), rnd.uniform(0, 360),
                          rnd.choice(["#f28c28", "#d9442a", "#f2c14e", "#a8321e"]), 1))
    return svg(FW, FH, "".join(parts))


def fox():
    return svg(200, 200,
               '<circle cx="100" cy="100" r="96" fill="#f2c14e"/>'
               '<path d="M40,34 L84,66 L52,98 Z M160,34 L116,66 L148,98 Z" fill="#e2631f"/>'
               '<path d="M48,48 L74,68 L56,86 Z M152,48 L126,68 L144,86 Z" fill="#2b1d16"/>'
               '<path d="M36,84 Q100,40 164,84 Q150,150 100,172 Q50,150 36,84 Z" fill="#e2631f"/>'
               '<path d="M52,108 Q80,118 100,172 Q120,118 148,108 Q130,150 100,172 Q70,150 52,108 Z" fill="#ffffff"/>'
               '<circle cx="78" cy="100" r="7" fill="#2b1d16"/><circle cx="122" cy="100" r="7" fill="#2b1d16"/>'
               '<ellipse cx="100" cy="160" rx="9" ry="7" fill="#2b1d16"/>'
               + leaf(150, 40, 0.8, 30, "#d9442a", 1) + '\n')


# ---- 7: ice palace ------------------------------------------------------------------

def ice_background():
    defs, base, shade = vignette("#2c74a4")
    hexes = []
    r = 70
    dx, dy = r * math.sqrt(3), r * 1.5
    for row in range(int(H / dy) + 2):
        for col in range(int(W / dx) + 2):
            cx = col * dx + (row % 2) * dx / 2
            cy = row * dy
            pts = " ".join(f"{cx + r * math.cos(math.radians(60 * k + 30)):.0f},"
                           f"{cy + r * math.sin(math.radians(60 * k + 30)):.0f}" for k in range(6))
            hexes.append(f'<polygon points="{pts}" fill="none" stroke="#e0f7ff" stroke-opacity="0.10" '
                         f'stroke-width="4"/>')
    rnd = random.Random(7)
    flakes = []
    for _ in range(24):
        x, y, s = rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(14, 30)
        for k in range(3):
            a = math.radians(60 * k)
            flakes.append(f'<path d="M{x - s * math.cos(a):.0f},{y - s * math.sin(a):.0f} '
                          f'L{x + s * math.cos(a):.0f},{y + s * math.sin(a):.0f}" stroke="#ffffff" '
                          f'stroke-opacity="0.22" stroke-width="4" stroke-linecap="round"/>')
    return svg(W, H, base + "".join(hexes) + "".join(flakes) + shade + table_outline(), defs)


def ice_footer():
    defs = ('<linearGradient id="c" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="1" stop-color="#8fd8f5"/></linearGradient>')
    parts = []
    rnd = random.Random(77)
    x = -30
    while x < FW + 30:
        w = rnd.uniform(50, 110)
        h = rnd.uniform(90, 260)
        parts.append(f'<polygon points="{x:.0f},{FH} {x + w * 0.5:.0f},{FH - h:.0f} {x + w:.0f},{FH}" '
                     f'fill="url(#c)" fill-opacity="0.92" stroke="#ffffff" stroke-width="3"/>')
        parts.append(f'<path d="M{x + w * 0.5:.0f},{FH - h:.0f} L{x + w * 0.5:.0f},{FH}" stroke="#6cc4ea" '
                     f'stroke-opacity="0.6" stroke-width="3"/>')
        x += w * 0.7
    parts.append(f'<rect y="{FH - 30}" width="{FW}" height="30" fill="#f4fbff"/>')
    return svg(FW, FH, "".join(parts), defs)


def penguin():
    return svg(200, 200,
               '<circle cx="100" cy="100" r="96" fill="#bfeaff"/>'
               '<ellipse cx="100" cy="112" rx="62" ry="72" fill="#1f2a3a"/>'
               '<ellipse cx="100" cy="124" rx="44" ry="56" fill="#ffffff"/>'
               '<ellipse cx="100" cy="74" rx="44" ry="34" fill="#ffffff"/>'
               '<path d="M56,70 Q100,20 144,70 Q122,56 100,72 Q78,56 56,70 Z" fill="#1f2a3a"/>'
               '<circle cx="84" cy="78" r="7" fill="#1b1b1b"/><circle cx="116" cy="78" r="7" fill="#1b1b1b"/>'
               '<path d="M88,92 L112,92 L100,106 Z" fill="#ffb300"/>'
               '<path d="M50,40 Q100,0 150,40 L146,52 Q100,24 54,52 Z" fill="#4fb8e8"/>'
               '<circle cx="100" cy="14" r="10" fill="#ffffff"/>\n')


LOCATIONS = {
    "1": (garden_background, garden_footer, frog),
    "2": (pier_background, pier_footer, gull),
    "3": (desert_background, desert_footer, camel),
    "4": (lodge_background, lodge_footer, bear),
    "5": (city_background, city_footer, cat),
    "6": (park_background, park_footer, fox),
    "7": (ice_background, ice_footer, penguin),
}


def main():
    for location, (background, footer, character) in LOCATIONS.items():
        folder = os.path.join(OUT, location)
        os.makedirs(folder, exist_ok=True)
        for name, draw in (("background", background), ("footer", footer), ("character", character)):
            with open(os.path.join(folder, name + ".svg"), "w") as out:
                out.write(draw())
    return 0


if __name__ == "__main__":
    sys.exit(main())
