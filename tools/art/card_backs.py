"""The twenty card backs. The first six are free; the others cost gems."""


import card_back_emblems as emblems
import card_back_patterns as patterns
import card_back_scenes as scenes
from card_ornaments import BORDER
from card_shapes import WHITE, border, card_edge, simplified, write_card

BACKS = [
    emblems.rosette,
    patterns.trellis,
    patterns.chevrons,
    patterns.linked_rings,
    patterns.tartan,
    patterns.argyle,
    patterns.gilded_fans,
    scenes.night_sky,
    scenes.sunrise_at_sea,
    emblems.sunburst,
    scenes.peacock,
    emblems.rose_window,
    patterns.star_tiles,
    emblems.honeycomb,
    scenes.mountains,
    scenes.blossom,
    emblems.compass,
    patterns.tumbling_blocks,
    emblems.laurel,
    emblems.crown_jewels,
]


# Drawn from their outlines as they are: as circles, the rows of dots of this one would come out up to 13 of 255 apart
# on the smallest cards.
OUTLINED = {emblems.crown_jewels}


def back(design):
    return [*design(), border(BORDER, WHITE), card_edge()]


def main():
    for number, design in enumerate(BACKS):
        write_card(f"backs/{number}", *(back(design) if design in OUTLINED else simplified(*back(design))))


if __name__ == "__main__":
    main()
