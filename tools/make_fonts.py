#!/usr/bin/env python3
"""Renders the standard skin's fonts and the built-in font. Needs Pillow, NumPy, fonts-open-sans and fonts-play."""

import math
import struct
from pathlib import Path
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import lzw
from pack_skin import pack

PROJECT = Path(__file__).resolve().parent.parent
TEXT_FACE = "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"
HEADER_FACE = "/usr/share/fonts/truetype/play/Play-Bold.ttf"
CHARACTERS = [chr(code) for code in range(ord("!"), ord("~") + 1)]
FAINT = 0.08  # less coverage than this would only be a haze
DESIGN_SIZE = 512  # large enough for hinting not to disturb measurements


class Font(NamedTuple):
    family: str
    line_height: int
    ascent: int
    face: str
    em: int
    weight: float = 1  # above 1, partly covered pixels get stronger, which small text needs
    narrowing: float = 1  # below 1, lowercase letters are drawn that much narrower, and closer together

    @property
    def descent(self):
        return self.line_height - self.ascent

    @property
    def name(self):
        return f"{self.family} {self.line_height}"


# The editors choose a text font by the width of its "O": 5.5, 7 and 11 pixels, times the gui scale.
# At 11 pixels the labels of neighbouring controls need a narrower lowercase: 0.95 takes a pixel off b, d, e, p, q and w
# (any narrower, and f loses one too and blurs). The capitals, the "O" among them, keep their width.
BUILT_IN = Font("Tahoma", 11, 9, TEXT_FACE, 10, 1.45, narrowing=0.95)
FONTS = [
    Font("Tahoma", 10, 8, TEXT_FACE, 9, 1.5),
    BUILT_IN,
    Font("Tahoma", 19, 15, TEXT_FACE, 16, 1.2),
    Font("Tahoma", 25, 20, TEXT_FACE, 19, 1.15),
    Font("Tahoma", 39, 31, TEXT_FACE, 33),
    Font("Sofachrome Rg", 23, 18, HEADER_FACE, 21),
    Font("Sofachrome Rg", 44, 35, HEADER_FACE, 41),
]


class Glyph(NamedTuple):
    pixels: np.ndarray
    leading: int
    trailing: int


class Outline:
    """A character drawn large. Its edges are in pixels of the font, from the pen position, rightwards and downwards."""

    def __init__(self, font, face, character, narrowing=1):
        canvas = Image.new("L", (3 * DESIGN_SIZE, 2 * DESIGN_SIZE))
        ImageDraw.Draw(canvas).text((DESIGN_SIZE, DESIGN_SIZE), character, fill=255, font=face, anchor="ls")
        box = canvas.getbbox()
        self.image = canvas.crop(box)
        left, self.top, right, self.bottom = (font.em * (edge / DESIGN_SIZE - 1) for edge in box)
        self.left, self.right = narrowing * left, narrowing * right
        self.advance = narrowing * font.em * face.getlength(character) / DESIGN_SIZE
        self.width = self.right - self.left


def letter_zones(font, face):
    """Pairs the heights that letters share with whole rows. Rounding leans upwards, since that keeps small text open."""
    ascender, capital, small, descender = (Outline(font, face, character) for character in "lHxp")
    capital_row = round(capital.top - 0.4)
    return [
        (ascender.top, min(round(ascender.top), capital_row)),
        (capital.top, capital_row),
        (small.top, round(small.top - 0.2)),
        (0, 0),
        (descender.bottom, min(round(descender.bottom), font.descent)),
    ]


def own_zones(font, outline):
    bottom = min(round(outline.bottom), font.descent)
    height = max(round(outline.bottom - outline.top + 0.3), 1)
    return [(outline.top, max(bottom - height, -font.ascent)), (outline.bottom, bottom)]


def fit_to_grid(font, outline, zones, width):
    """Stretches the outline so that its sides and its zones fall between pixels, which keeps strokes crisp."""
    heights, rows = zip(np.subtract(zones[0], font.line_height), *zones, np.add(zones[-1], font.line_height))
    edges = np.interp(np.arange(-font.ascent, font.descent + 1), rows, heights)
    lines = np.asarray(outline.image.resize((width, outline.image.height), Image.BOX))
    edges = np.round((edges - outline.top) * DESIGN_SIZE / font.em).astype(int)
    levels = [lines[max(a, 0) : max(b, 0)].sum(axis=0) / (b - a) / 255 for a, b in zip(edges, edges[1:])]
    return np.round(255 * np.clip((np.array(levels) - FAINT) * font.weight / (1 - FAINT), 0, 1)).astype(np.uint8)


def render_glyphs(font, face):
    zones = letter_zones(font, face)
    stem = max(round(Outline(font, face, "l").width), 1)
    for character in CHARACTERS:
        outline = Outline(font, face, character, narrowing(font, character))
        width = max(round(outline.width), 1)
        if character in "mTY+":  # puts the middle stroke on whole pixels too
            width = stem + 2 * round((outline.width - stem) / 2)
        leading = math.floor(outline.left + 0.05)
        trailing = math.floor(outline.advance - outline.right + 0.05) + 1
        if character.isdigit():  # all equally wide, so that a changing number stands still
            width = min(width, round(outline.advance) - leading - 1)
            trailing = round(outline.advance) - leading - width
        pixels = fit_to_grid(font, outline, zones if character.isalnum() else own_zones(font, outline), width)
        yield character, Glyph(pixels, leading, trailing)


def narrowing(font, character):
    return font.narrowing if character.islower() else 1


def kerning_lines(font, face):
    advances = {character: face.getlength(character) for character in CHARACTERS}
    features = ["-liga"] if face.layout_engine == ImageFont.Layout.RAQM else None
    for first in CHARACTERS:
        for second in CHARACTERS:
            units = face.getlength(first + second, features=features) - advances[first] - advances[second]
            units *= (narrowing(font, first) + narrowing(font, second)) / 2
            if pixels := round(units * font.em / DESIGN_SIZE):
                yield f"{first}{second}{pixels}"


def metrics_text(font, face, glyphs):
    lines = [
        f"name = {font.name}",
        f"ascent = {font.ascent}",
        f"descent = {font.descent}",
        f"space = {math.ceil(face.getlength(' ') * font.em / DESIGN_SIZE)}",
        "default_leading = 0",
        "default_trailing = 1",
    ]
    lists = {
        "width": [f"{character} {glyph.pixels.shape[1]}" for character, glyph in glyphs.items()],
        "leading": [f"{character} {glyph.leading}" for character, glyph in glyphs.items() if glyph.leading != 0],
        "trailing": [f"{character} {glyph.trailing}" for character, glyph in glyphs.items() if glyph.trailing != 1],
        "kerning": kerning_lines(font, face),
    }
    for key, items in lists.items():
        lines += [key + " {", *items, "}"]
    return "\n".join(lines).encode() + b"\n"


def sheet_bmp(coverage):
    """An 8-bit BMP whose palette turns each index into that alpha."""
    height, width = coverage.shape
    pixels = b"".join(row.tobytes() + bytes(-width % 4) for row in coverage[::-1])
    palette = b"".join(bytes([0, 0, 0, alpha]) for alpha in range(256))
    offset = 54 + len(palette)
    header = struct.pack("<2sI4xIIiiHH24x", b"BM", offset + len(pixels), offset, 40, width, height, 1, 8)
    return header + palette + pixels


def font_file(font):
    face = ImageFont.truetype(font.face, DESIGN_SIZE)
    glyphs = dict(render_glyphs(font, face))
    sheet = sheet_bmp(np.hstack([glyph.pixels for glyph in glyphs.values()]))
    return pack({"bitmap.lzw": lzw.encode(sheet), "x.lzw": lzw.encode(metrics_text(font, face, glyphs))})


def initialiser_list(data):
    rows = (",".join(map(str, data[i : i + 30])) + ",\n" for i in range(0, len(data), 30))
    return "// Written by tools/make_fonts.py.\n" + "".join(rows)


def main():
    files = {font: font_file(font) for font in FONTS}
    for font, data in files.items():
        (PROJECT / f"skins/standard/fonts/{font.name}.zemufont").write_bytes(data)
    (PROJECT / "gfx/fonts/default_font.inc").write_text(initialiser_list(files[BUILT_IN]))


if __name__ == "__main__":
    main()
