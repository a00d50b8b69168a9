#!/usr/bin/env python3
"""Draws the logo of the standard skin: the word "zemu" over a wave that rings out. Needs Pillow and NumPy."""

from pathlib import Path

import numpy as np
from PIL import Image, ImageFilter

FOLDER = Path(__file__).resolve().parent.parent / "skins/standard/image/icon"
SIZES = [(50, 22), (60, 29), (75, 36), (123, 59), (148, 71), (185, 89), (246, 118)]

# The design is in the pixels of the smallest size, where its straight strokes fall on whole pixels.
DESIGN_WIDTH, DESIGN_HEIGHT = SIZES[0]
TOP, BASE = 3, 11
MIDDLE = (TOP + BASE) / 2
LETTER_STROKE, WAVE_STROKE = 2.15, 1.25


def arc(x, y, radius, first_degrees, last_degrees):
    angles = np.radians(np.linspace(first_degrees, last_degrees, 24))
    return list(zip(x + radius * np.cos(angles), y - radius * np.sin(angles)))


def letters():
    z = [(3, TOP), (10, TOP), (3, BASE), (10, BASE)]
    e = [(13.5, MIDDLE), *arc(17.5, MIDDLE, 4, 0, 270), (20.5, BASE)]
    m = [(25, BASE), (25, TOP), *arc(32, TOP + 3, 3, 90, 0), (35, BASE)]
    m_stem = [(30, TOP), (30, BASE)]
    u = [(39, TOP), *arc(42, BASE - 3, 3, 180, 270), (46, BASE), (46, TOP)]
    return [z, e, m, m_stem, u]


def wave():
    t = np.linspace(0, 1, 160)
    return [list(zip(3 + 43 * t, 16.5 + 2.9 * (1 - t) ** 1.2 * np.sin(2 * np.pi * (4 * t + 2 * t * t))))]


def coverage(paths, stroke, x, y, scale):
    """Of a round pen along the paths, from each pixel's distance to them."""
    distance = np.inf
    for path in paths:
        for (x0, y0), (x1, y1) in zip(path, path[1:]):
            dx, dy = x1 - x0, y1 - y0
            along = np.clip(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0, 1)
            distance = np.minimum(distance, np.hypot(x - x0 - along * dx, y - y0 - along * dy))
    return np.clip((stroke / 2 - distance) * scale + 0.5, 0, 1)


def gradient_layer(first, last, position, alpha):
    colors = np.array(first) + np.clip(position, 0, 1)[..., None] * np.subtract(last, first)
    return Image.fromarray(np.dstack([colors, alpha * 255]).round().astype(np.uint8))


def logo(width, height):
    scale = width / DESIGN_WIDTH
    rows, columns = np.mgrid[:height, :width] + 0.5
    x, y = columns / scale, (rows - height / 2) / scale + DESIGN_HEIGHT / 2
    word = coverage(letters(), LETTER_STROKE, x, y, scale)
    ring = coverage(wave(), WAVE_STROKE, x, y, scale)

    below = np.roll(np.maximum(word, ring), round(0.7 * scale), axis=0)
    image = gradient_layer((0, 0, 0), (0, 0, 0), x, 0.7 * below).filter(ImageFilter.GaussianBlur(0.6 * scale))
    image.alpha_composite(gradient_layer((255, 255, 255), (208, 220, 234), (y - TOP) / (BASE - TOP), word))
    image.alpha_composite(gradient_layer((255, 210, 90), (255, 128, 56), x / DESIGN_WIDTH, ring))
    return image


def main():
    for width, height in SIZES:
        logo(width, height).save(FOLDER / f"zemu,{width}x{height}.tga", compression="tga_rle")


if __name__ == "__main__":
    main()
