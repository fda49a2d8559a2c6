#!/usr/bin/env python3
"""Draws the ten bot characters as SVG parts under assets/characters/<name>/.

Every part of a portrait shares one 200 x 200 frame, so the parts stack: body (backdrop,
shoulders, neck), three heads (idle, happy, sad: hair, face and features), the two
eyelids that close over the idle head's eyes, and glasses for those who wear them.
Run it again after changing a character; the files are committed.
"""
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "characters")

INK = "#2b1d16"
LIPS = "#a8323e"

# name: skin, skin shade, hair, hair style, eyes, backdrop, shirt, shirt style, extras
CHARACTERS = {
    "nadia":   dict(skin="#c98e63", shade="#a8714c", hair="#2a1a12", style="long",
                    eyes="#4a2c17", back="#2f9c95", shirt="#f2c14e", cut="vneck",
                    extras=["hoops"]),
    "emily":   dict(skin="#f6d3bd", shade="#dfb29a", hair="#c8582a", style="bob",
                    eyes="#3f7a3a", back="#9b8ad6", shirt="#2e6fb5", cut="collar",
                    extras=["freckles"]),
    "jenny":   dict(skin="#f1c7a5", shade="#d9a883", hair="#f0cf6a", style="ponytail",
                    eyes="#3d6fb0", back="#ef8fb4", shirt="#ffffff", cut="stripes",
                    extras=[], glasses="#c2185b"),
    "cyndy":   dict(skin="#7a4a2c", shade="#5f3720", hair="#17110d", style="curly",
                    eyes="#2b1a10", back="#f3b23a", shirt="#7b3fa0", cut="round",
                    extras=["studs"]),
    "luke":    dict(skin="#efc09c", shade="#d49e78", hair="#8a5a32", style="short",
                    eyes="#3b78a8", back="#6bb7e8", shirt="#3d8b3d", cut="hoodie",
                    extras=["stubble"]),
    "scott":   dict(skin="#f4cfb0", shade="#dcae8c", hair="#e3b13c", style="spiky",
                    eyes="#4d8a4a", back="#f0803c", shirt="#273b6b", cut="collar",
                    extras=["freckles"]),
    "joe":     dict(skin="#8d5a3b", shade="#6e4229", hair="#d9d4cc", style="bald",
                    eyes="#2d1a0f", back="#8a9a3c", shirt="#b23a2e", cut="buttons",
                    extras=["beard"]),
    "eric":    dict(skin="#e9b88f", shade="#cc9870", hair="#1d1d24", style="sidepart",
                    eyes="#5a3a22", back="#4b6584", shirt="#e8e2d0", cut="tie",
                    extras=[], glasses="#222222"),
    "allyson": dict(skin="#f3cdb6", shade="#d9ab92", hair="#8e2f23", style="bun",
                    eyes="#6a4a8c", back="#ff7f6e", shirt="#1f8a82", cut="round",
                    extras=["necklace"]),
    "zhao":    dict(skin="#eec89c", shade="#d4a97a", hair="#101014", style="neat",
                    eyes="#2a1a12", back="#c63c3c", shirt="#f5f0e6", cut="mandarin",
                    extras=[], glasses="#6b4a2a"),
}

EYE_L, EYE_R, EYE_Y = 83, 117, 90


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" '
            'viewBox="0 0 200 200">\n' + body + '</svg>\n')


def body_part(c):
    parts = [f'<circle cx="100" cy="100" r="97" fill="{c["back"]}"/>',
             f'<circle cx="100" cy="100" r="97" fill="none" stroke="#ffffff" '
             f'stroke-opacity="0.35" stroke-width="5"/>',
             f'<circle cx="100" cy="100" r="84" fill="#ffffff" fill-opacity="0.10"/>',
             f'<rect x="86" y="124" width="28" height="34" rx="8" fill="{c["shade"]}"/>',
             f'<path d="M26,200 C26,166 58,150 100,150 C142,150 174,166 174,200 Z" '
             f'fill="{c["shirt"]}"/>']
    cut = c["cut"]
    if cut == "vneck":
        parts.append(f'<path d="M84,150 L100,174 L116,150 Z" fill="{c["shade"]}"/>')
    elif cut == "collar":
        parts.append('<path d="M78,150 L96,170 L90,150 Z M122,150 L104,170 L110,150 Z" '
                     'fill="#ffffff" stroke="#00000033" stroke-width="1"/>')
    elif cut == "stripes":
        for y in (164, 178, 192):
            parts.append(f'<rect x="26" y="{y}" width="148" height="6" fill="#e35d7a"/>')
        parts.append(f'<path d="M86,150 Q100,162 114,150 Z" fill="{c["shade"]}"/>')
    elif cut == "round":
        parts.append(f'<path d="M84,150 Q100,164 116,150 Z" fill="{c["shade"]}"/>')
    elif cut == "hoodie":
        parts.append('<path d="M60,156 Q100,186 140,156 L134,152 Q100,176 66,152 Z" '
                     'fill="#2d6b2d"/>')
        parts.append('<path d="M92,168 L90,192 M108,168 L110,192" stroke="#ffffff" '
                     'stroke-width="3" stroke-linecap="round"/>')
    elif cut == "buttons":
        parts.append(f'<path d="M88,150 L100,166 L112,150 Z" fill="{c["shade"]}"/>')
        for y in (174, 186):
            parts.append(f'<circle cx="100" cy="{y}" r="3" fill="#f5e6c8"/>')
    elif cut == "tie":
        parts.append('<path d="M80,150 L100,168 L120,150 Z" fill="#ffffff"/>')
        parts.append('<path d="M96,160 L104,160 L108,196 L100,200 L92,196 Z" fill="#2a4d8f"/>')
    elif cut == "mandarin":
        parts.append('<path d="M84,150 Q100,160 116,150 L116,158 Q100,168 84,158 Z" '
                     'fill="#c63c3c"/>')
        parts.append('<path d="M100,160 L100,200" stroke="#c63c3c" stroke-width="3"/>')
    if "necklace" in c["extras"]:
        parts.append('<path d="M86,152 Q100,172 114,152" fill="none" stroke="#f2d16b" '
                     'stroke-width="2.5"/><circle cx="100" cy="166" r="4" fill="#f2d16b"/>')
    return svg("\n".join(parts) + "\n")


def hair_back(c):
    h, s = c["hair"], c["style"]
    if s == "long":
        return f'<path d="M48,92 C46,36 154,36 152,92 L156,168 Q100,180 44,168 Z" fill="{h}"/>'
    if s == "bob":
        return f'<path d="M48,94 C46,36 154,36 152,94 L154,130 Q100,142 46,130 Z" fill="{h}"/>'
    if s == "ponytail":
        return (f'<ellipse cx="152" cy="80" rx="15" ry="34" transform="rotate(24 152 80)" '
                f'fill="{h}"/><circle cx="140" cy="56" r="7" fill="#c2185b"/>')
    if s == "curly":
        blobs = [f'<ellipse cx="100" cy="78" rx="62" ry="54" fill="{h}"/>']
        for x, y in ((44, 96), (156, 96), (40, 70), (160, 70), (52, 44), (148, 44),
                     (76, 28), (124, 28), (100, 22)):
            blobs.append(f'<circle cx="{x}" cy="{y}" r="17" fill="{h}"/>')
        return "".join(blobs)
    if s == "bun":
        return (f'<circle cx="100" cy="32" r="19" fill="{h}"/>'
                f'<path d="M86,44 Q100,52 114,44" stroke="#f2d16b" stroke-width="3" fill="none"/>')
    return ""


def hair_front(c):
    h, s = c["hair"], c["style"]
    if s == "long":
        return f'<path d="M56,82 C56,40 144,40 144,82 C124,60 92,58 56,82 Z" fill="{h}"/>'
    if s == "bob":
        return f'<path d="M56,88 C52,40 148,40 144,84 C126,72 100,54 56,88 Z" fill="{h}"/>'
    if s == "ponytail":
        return f'<path d="M56,82 C54,40 146,40 144,82 C132,62 68,62 56,82 Z" fill="{h}"/>'
    if s == "curly":
        return "".join(f'<circle cx="{x}" cy="{y}" r="11" fill="{c["hair"]}"/>'
                       for x, y in ((66, 50), (84, 42), (100, 40), (116, 42), (134, 50)))
    if s == "short":
        return (f'<path d="M57,82 C56,38 144,38 143,82 C136,66 120,58 100,60 '
                f'C80,58 64,66 57,82 Z" fill="{h}"/>')
    if s == "spiky":
        return (f'<path d="M56,84 L52,52 L68,58 L70,30 L86,46 L98,20 L110,44 L126,26 L130,54 '
                f'L148,48 L144,84 C130,62 70,62 56,84 Z" fill="{h}"/>')
    if s == "bald":
        return (f'<path d="M56,96 C52,74 58,66 62,64 L64,96 Z M144,96 C148,74 142,66 138,64 '
                f'L136,96 Z" fill="{h}"/>'
                '<ellipse cx="86" cy="52" rx="14" ry="7" fill="#ffffff" fill-opacity="0.18"/>')
    if s == "sidepart":
        return (f'<path d="M56,86 C52,38 148,38 144,86 C140,68 128,56 112,54 C98,66 80,74 56,86 Z" '
                f'fill="{h}"/>')
    if s == "bun":
        return (f'<path d="M56,84 C54,42 146,42 144,84 C134,66 112,58 100,58 C88,58 66,66 56,84 Z" '
                f'fill="{h}"/>')
    if s == "neat":
        return (f'<path d="M57,80 C56,40 144,40 143,80 L138,68 Q100,56 62,68 Z" fill="{h}"/>')
    return ""


def face(c):
    parts = [f'<circle cx="57" cy="94" r="9" fill="{c["shade"]}"/>',
             f'<circle cx="143" cy="94" r="9" fill="{c["shade"]}"/>',
             f'<ellipse cx="100" cy="88" rx="42" ry="48" fill="{c["skin"]}"/>',
             f'<path d="M97,96 Q100,106 104,104" fill="none" stroke="{c["shade"]}" '
             f'stroke-width="3" stroke-linecap="round"/>']
    if "hoops" in c["extras"]:
        parts.append('<circle cx="56" cy="108" r="6" fill="none" stroke="#f2c14e" stroke-width="2.5"/>'
                     '<circle cx="144" cy="108" r="6" fill="none" stroke="#f2c14e" stroke-width="2.5"/>')
    if "studs" in c["extras"]:
        parts.append('<circle cx="56" cy="104" r="4" fill="#7fd3f0"/>'
                     '<circle cx="144" cy="104" r="4" fill="#7fd3f0"/>')
    if "freckles" in c["extras"]:
        for x, y in ((74, 104), (80, 108), (70, 109), (126, 104), (120, 108), (130, 109)):
            parts.append(f'<circle cx="{x}" cy="{y}" r="1.6" fill="#b0643a"/>')
    if "stubble" in c["extras"]:
        parts.append(f'<path d="M66,108 C70,136 130,136 134,108 C126,128 74,128 66,108 Z" '
                     f'fill="{c["hair"]}" fill-opacity="0.35"/>')
    return "".join(parts)


def beard(c):
    if "beard" not in c["extras"]:
        return ""
    h = c["hair"]
    return (f'<path d="M60,98 C60,146 140,146 140,98 C134,118 120,126 100,126 '
            f'C80,126 66,118 60,98 Z" fill="{h}"/>'
            f'<path d="M82,112 Q100,104 118,112 Q100,118 82,112 Z" fill="{h}"/>')


def open_eyes(c, size=1.0):
    out = []
    for x in (EYE_L, EYE_R):
        out.append(f'<ellipse cx="{x}" cy="{EYE_Y}" rx="{7.5 * size}" ry="{6.5 * size}" fill="#ffffff"/>'
                   f'<circle cx="{x}" cy="{EYE_Y + 0.5}" r="{4.3 * size}" fill="{c["eyes"]}"/>'
                   f'<circle cx="{x}" cy="{EYE_Y + 0.5}" r="{2 * size}" fill="{INK}"/>'
                   f'<circle cx="{x + 1.6}" cy="{EYE_Y - 1.4}" r="1.3" fill="#ffffff"/>')
    return "".join(out)


def brows(c, kind):
    brow = c["hair"] if c["style"] != "bald" else "#8c8070"
    if kind == "idle":
        d = "M74,77 Q83,73 92,77 M108,77 Q117,73 126,77"
    elif kind == "happy":
        d = "M74,73 Q83,66 92,72 M108,72 Q117,66 126,73"
    else:
        d = "M74,80 Q84,78 92,72 M108,72 Q116,78 126,80"
    return (f'<path d="{d}" fill="none" stroke="{brow}" stroke-width="4" '
            f'stroke-linecap="round"/>')


def mouth(c, kind):
    if kind == "idle":
        return (f'<path d="M87,116 Q100,125 113,116" fill="none" stroke="{LIPS}" '
                f'stroke-width="3.5" stroke-linecap="round"/>')
    if kind == "happy":
        return (f'<path d="M80,112 Q100,140 120,112 Z" fill="{LIPS}"/>'
                '<path d="M84,113 L116,113 L113,118 L87,118 Z" fill="#ffffff"/>'
                '<ellipse cx="72" cy="108" rx="8" ry="5" fill="#ff6f7f" fill-opacity="0.45"/>'
                '<ellipse cx="128" cy="108" rx="8" ry="5" fill="#ff6f7f" fill-opacity="0.45"/>')
    return (f'<path d="M86,124 Q100,112 114,124" fill="none" stroke="{LIPS}" '
            f'stroke-width="3.5" stroke-linecap="round"/>'
            '<path d="M76,98 Q72,108 76,112 Q80,108 76,98 Z" fill="#5fb6f0"/>')


def happy_eyes():
    return "".join(f'<path d="M{x - 8},{EYE_Y + 2} Q{x},{EYE_Y - 8} {x + 8},{EYE_Y + 2}" '
                   f'fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
                   for x in (EYE_L, EYE_R))


def head(c, kind):
    eyes = happy_eyes() if kind == "happy" else open_eyes(c, 0.9 if kind == "sad" else 1.0)
    return svg(hair_back(c) + face(c) + beard(c) + hair_front(c) + eyes + brows(c, kind) +
               mouth(c, kind) + "\n")


def eyelid(c, x):
    return svg(f'<ellipse cx="{x}" cy="{EYE_Y}" rx="9" ry="7.5" fill="{c["skin"]}"/>'
               f'<path d="M{x - 8},{EYE_Y + 1} Q{x},{EYE_Y + 6} {x + 8},{EYE_Y + 1}" fill="none" '
               f'stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>\n')


def glasses(colour):
    lens = 'fill="#ffffff" fill-opacity="0.18"'
    return svg(f'<rect x="68" y="79" width="30" height="22" rx="7" {lens} stroke="{colour}" '
               f'stroke-width="3.5"/>'
               f'<rect x="102" y="79" width="30" height="22" rx="7" {lens} stroke="{colour}" '
               f'stroke-width="3.5"/>'
               f'<path d="M98,88 Q100,85 102,88 M68,86 L58,84 M132,86 L142,84" fill="none" '
               f'stroke="{colour}" stroke-width="3"/>\n')


def write(folder, name, text):
    with open(os.path.join(folder, name + ".svg"), "w") as out:
        out.write(text)


def main():
    for name, c in CHARACTERS.items():
        folder = os.path.join(OUT, name)
        os.makedirs(folder, exist_ok=True)
        write(folder, "body", body_part(c))
        for kind in ("idle", "happy", "sad"):
            write(folder, "head-" + kind, head(c, kind))
        write(folder, "eyelid-left", eyelid(c, EYE_L))
        write(folder, "eyelid-right", eyelid(c, EYE_R))
        if "glasses" in c:
            write(folder, "glasses", glasses(c["glasses"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
