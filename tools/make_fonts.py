#!/usr/bin/env python3
"""Renders the fonts of the standard skin and the built-in font. Needs Pillow, fonts-open-sans and fonts-play."""

import struct
from pathlib import Path
from typing import NamedTuple

from PIL import Image, ImageDraw, ImageFont

import lzw
from pack_skin import pack

PROJECT = Path(__file__).resolve().parent.parent
TEXT_FACE = "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"
HEADER_FACE = "/usr/share/fonts/truetype/play/Play-Bold.ttf"
CHARACTERS = [chr(code) for code in range(ord("!"), ord("~") + 1)]
FAINT = 48  # a column with no more coverage than this is left out at a glyph's sides
DESIGN_SIZE = 2048  # large enough for hinting not to disturb measurements


class Font(NamedTuple):
    family: str
    line_height: int
    ascent: int
    face: str
    em: int
    weight: float = 1  # above 1, partly covered pixels get stronger, which small text needs

    @property
    def name(self):
        return f"{self.family} {self.line_height}"


# The editors choose a text font by the width of its "O": 5.5, 7 and 11 pixels, times the gui scale.
BUILT_IN = Font("Tahoma", 11, 9, TEXT_FACE, 10, 1.35)
FONTS = [
    Font("Tahoma", 10, 8, TEXT_FACE, 9, 1.35),
    BUILT_IN,
    Font("Tahoma", 19, 15, TEXT_FACE, 16, 1.2),
    Font("Tahoma", 25, 20, TEXT_FACE, 21, 1.1),
    Font("Tahoma", 39, 31, TEXT_FACE, 33),
    Font("Sofachrome Rg", 23, 18, HEADER_FACE, 21),
    Font("Sofachrome Rg", 44, 35, HEADER_FACE, 41),
]


class Glyph(NamedTuple):
    image: Image.Image
    leading: int
    trailing: int


def render_glyph(font, face, character):
    pen = font.em
    image = Image.new("L", (3 * font.em, font.line_height))
    overhang = max(face.getbbox(character, anchor="ls")[3] - (font.line_height - font.ascent), 0)
    baseline = font.ascent - (0 if character.isalpha() else overhang)  # letters must stay on the line
    ImageDraw.Draw(image).text((pen, baseline), character, fill=255, font=face, anchor="ls")
    image = image.point(lambda level: round(255 * (level / 255) ** (1 / font.weight)))
    left, _, right, _ = image.point(lambda level: level > FAINT).getbbox()
    advance = round(face.getlength(character))
    return Glyph(image.crop((left, 0, right, font.line_height)), left - pen, pen + advance - right)


def kerning_lines(font):
    face = ImageFont.truetype(font.face, DESIGN_SIZE)
    advances = {character: face.getlength(character) for character in CHARACTERS}
    features = ["-liga"] if face.layout_engine == ImageFont.Layout.RAQM else None
    for first in CHARACTERS:
        for second in CHARACTERS:
            units = face.getlength(first + second, features=features) - advances[first] - advances[second]
            if pixels := round(units * font.em / DESIGN_SIZE):
                yield f"{first}{second}{pixels}"


def metrics_text(font, face, glyphs):
    lines = [
        f"name = {font.name}",
        f"ascent = {font.ascent}",
        f"descent = {font.line_height - font.ascent}",
        f"space = {round(face.getlength(' '))}",
        "default_leading = 0",
        "default_trailing = 1",
    ]
    lists = {
        "width": [f"{character} {glyph.image.width}" for character, glyph in glyphs.items()],
        "leading": [f"{character} {glyph.leading}" for character, glyph in glyphs.items() if glyph.leading != 0],
        "trailing": [f"{character} {glyph.trailing}" for character, glyph in glyphs.items() if glyph.trailing != 1],
        "kerning": kerning_lines(font),
    }
    for key, items in lists.items():
        lines += [key + " {", *items, "}"]
    return "\n".join(lines).encode() + b"\n"


def sheet_bmp(images):
    """An 8-bit BMP whose palette turns each index into that alpha."""
    width, height = sum(image.width for image in images), images[0].height
    rows = (b"".join(image.crop((0, y, image.width, y + 1)).tobytes() for image in images) for y in range(height))
    pixels = b"".join(row + bytes(-width % 4) for row in reversed(list(rows)))
    palette = b"".join(bytes([0, 0, 0, alpha]) for alpha in range(256))
    offset = 54 + len(palette)
    header = struct.pack("<2sI4xIIiiHH24x", b"BM", offset + len(pixels), offset, 40, width, height, 1, 8)
    return header + palette + pixels


def font_file(font):
    face = ImageFont.truetype(font.face, font.em, layout_engine=ImageFont.Layout.BASIC)
    glyphs = {character: render_glyph(font, face, character) for character in CHARACTERS}
    sheet = sheet_bmp([glyph.image for glyph in glyphs.values()])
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
