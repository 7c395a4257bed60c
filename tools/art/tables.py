"""Draws the card tables, wide and upright, and lists the panel colours that go with each."""

import json
from pathlib import Path

import svg
from drawing import mix
from tabletop import cloths, materials, ornaments, scenes
from tabletop.canvas import Canvas

SHAPES = {"wide": (1600, 1000), "upright": (1000, 1600)}

# The program's count of tables, which the settings and the stored choice are held to.
COUNT_HEADER = Path(__file__).resolve().parents[2] / "src/core/table_count.h"
COUNT_TEXT = """// How many tables there are. Written by tools/art/tables.py with the tables' pictures and colours: add a table there.
#pragma once

namespace baize {{

inline constexpr int DRAWN_TABLES = {count};

}}  // namespace baize
"""

# Players' choices and purchases are stored by position, so the order is fixed. The first five are free.
# White text needs a contrast of 7:1 on each panel colour.
TABLES = [
    (cloths.baize, "#124d33"),
    (cloths.linen, "#183c66"),
    (cloths.stripes, "#561726"),
    (cloths.herringbone, "#30373f"),
    (cloths.suits, "#0d484e"),
    (ornaments.deco_fans, "#1a2a31"),
    (materials.walnut, "#462a17"),
    (materials.marquetry, "#4a2016"),
    (scenes.night_sky, "#172352"),
    (scenes.waves, "#0f3c5e"),
    (cloths.damask, "#4d152e"),
    (materials.marble, "#272b33"),
    (cloths.tartan, "#15382f"),
    (cloths.buttoned_leather, "#4b2814"),
    (ornaments.star_tiles, "#12375f"),
    (ornaments.honeycomb, "#43300f"),
    (scenes.palms, "#11402c"),
    (scenes.mountains, "#3b2549"),
    (ornaments.guilloche, "#262560"),
    (scenes.blossom, "#40233d"),
    (ornaments.peacock, "#0b4043"),
    (scenes.aurora, "#0e3344"),
]


def main():
    for index, (paint, _) in enumerate(TABLES):
        for shape, size in SHAPES.items():
            canvas = Canvas(*size, seed=paint.__name__)
            paint(canvas)
            svg.write(f"tables/{index}_{shape}", *size, *canvas.elements())
    rows = ("  " + json.dumps({"color": panel, "color2": mix(panel, "#080a0c", .45)}) for _, panel in TABLES)
    (svg.ASSETS / "tables/colors.json").write_text("[\n" + ",\n".join(rows) + "\n]\n", encoding="utf-8")
    COUNT_HEADER.write_text(COUNT_TEXT.format(count=len(TABLES)), encoding="utf-8")


if __name__ == "__main__":
    main()
