#!/usr/bin/env python3
"""Draws Tonescribe's toolbar strip and icon as XPM text (res/toolbar.xpm,
res/icon.xpm), and the same icon as the desktop's scalable picture
(res/icons/org.tonescribe.Tonescribe.svg) with PNGs rendered from it at the
hicolor sizes (rsvg-convert, from librsvg2-bin). The files are the resources;
run this only to change them."""
import math

# 16 colours: the toolbar bitmap's palette.
PALETTE = {
    '.': 'C0C0C0',  # light grey background
    'k': '000000', 'r': '800000', 'g': '008000', 'y': '808000', 'n': '000080',
    'p': '800080', 't': '008080', 'G': '808080', 'R': 'FF0000', 'L': '00C000',
    'Y': 'FFFF00', 'B': '0000FF', 'M': 'FF00FF', 'C': '00FFFF', 'w': 'FFFFFF',
}

FONT = {  # 3 x 5 digits and letters
    '2': ['###', '..#', '###', '#..', '###'], '5': ['###', '#..', '###', '..#', '###'],
    '6': ['###', '#..', '###', '#.#', '###'], '1': ['.#.', '##.', '.#.', '.#.', '###'],
    '0': ['###', '#.#', '#.#', '#.#', '###'], 'H': ['#.#', '#.#', '###', '#.#', '#.#'],
    'z': ['...', '###', '.#.', '#..', '###'], 'd': ['..#', '..#', '###', '#.#', '###'],
    'B': ['##.', '#.#', '##.', '#.#', '##.'],
}


def blank(w, h, c='.'):
    return [[c] * w for _ in range(h)]


def text(img, x, y, s, c):
    for ch in s:
        for dy, row in enumerate(FONT[ch]):
            for dx, bit in enumerate(row):
                if bit == '#':
                    img[y + dy][x + dx] = c
        x += 4


def grid(img, x0):
    for y in range(2, 22):
        for x in range(2, 22):
            if (x - 2) % 5 == 0 or (y - 2) % 5 == 0:
                img[y][x0 + x] = 'G'


def toolbar():
    img = blank(120, 24)
    # 1: play, a grey triangle pointing right.
    for y in range(5, 19):
        half = 7 - abs(y - 11.5)
        for x in range(8, 8 + int(half * 1.6) + 1):
            img[y][x] = 'G'
    # 2: a grid with a green zigzag wave across it.
    grid(img, 24)
    corners = [(2, 12), (5, 5), (10, 19), (15, 5), (20, 19), (21, 16)]
    for (x0, y0), (x1, y1) in zip(corners, corners[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(steps + 1):
            x = x0 + round((x1 - x0) * i / steps)
            y = y0 + round((y1 - y0) * i / steps)
            img[y][24 + x] = 'g'
            img[y][24 + min(x + 1, 21)] = 'g'
    # 3: a grid with dark red lines rising from its base, a spectrum.
    grid(img, 48)
    for x, height in ((5, 6), (8, 16), (11, 9), (14, 13), (17, 4), (19, 7)):
        for y in range(21 - height, 22):
            img[y][48 + x] = 'r'
    # 4: "256Hz" in black above "10dB" in blue.
    text(img, 72 + 2, 5, '256Hz', 'k')
    text(img, 72 + 4, 14, '10dB', 'B')
    # 5: a loudspeaker with blue arcs.
    for y in range(9, 15):
        for x in range(97, 101):
            img[y][x] = 'k'
    for y in range(5, 19):
        spread = abs(y - 11.5)
        if spread <= 2.5 + (106 - 101):
            for x in range(101, 106):
                if abs(y - 11.5) <= 2.5 + (x - 100):
                    img[y][x] = 'k'
    for r in (3, 6, 9):
        for a in range(-50, 51, 5):
            x = 106 + int(round(r * math.cos(math.radians(a))))
            y = 12 + int(round(r * math.sin(math.radians(a))))
            if 0 <= x < 120 and 0 <= y < 24:
                img[y][x] = 'B'
    return img


ICON_COLORS = {'a': 'E02020', 'b': 'F0A000', 'c': '20A020', 'd': '2060E0', 'e': 'A040C0', 'f': '20B0B0',
               's': '404040'}
# Six bars on stems, from the top and from the bottom: (x, colour, side, height).
ICON_BARS = [(3, 'a', 'top', 12), (13, 'b', 'top', 8), (23, 'c', 'top', 15),
             (8, 'd', 'bottom', 10), (18, 'e', 'bottom', 14), (27, 'f', 'bottom', 7)]
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]


def icon():
    img = blank(32, 32, ' ')
    colors = ICON_COLORS
    bars = ICON_BARS
    for x, c, side, height in bars:
        if side == 'top':
            for y in range(0, 6):
                img[y][x + 2] = 's'  # the stem
            for y in range(6, 6 + height):
                for dx in range(5):
                    img[y][x + dx] = c
        else:
            for y in range(26, 32):
                img[y][x + 2] = 's'
            for y in range(26 - height, 26):
                for dx in range(5):
                    if x + dx < 32:
                        img[y][x + dx] = c
    return img, colors


def write(path, name, img, colors):
    h, w = len(img), len(img[0])
    lines = [f'"{w} {h} {len(colors)} 1",']
    for key, value in colors.items():
        lines.append(f'"{key} c {value}",' if value != 'None' else f'"{key} c None",')
    for row in img:
        lines.append('"' + ''.join(row) + '",')
    lines[-1] = lines[-1].rstrip(',')
    with open(path, 'w') as f:
        f.write('/* XPM */\n')
        f.write(f'static const char* const {name}[] = {{\n' + '\n'.join(lines) + '\n};\n')


def icon_svg():
    """The icon's picture on a 32-unit grid, one rectangle per bar and stem."""
    shapes = []
    for x, c, side, height in ICON_BARS:
        if side == 'top':
            stem, bar = (x + 2, 0, 1, 6), (x, 6, min(5, 32 - x), height)
        else:
            stem, bar = (x + 2, 26, 1, 6), (x, 26 - height, min(5, 32 - x), height)
        shapes.append(f'  <rect x="{stem[0]}" y="{stem[1]}" width="{stem[2]}" height="{stem[3]}" '
                      f'fill="#{ICON_COLORS["s"]}"/>')
        shapes.append(f'  <rect x="{bar[0]}" y="{bar[1]}" width="{bar[2]}" height="{bar[3]}" '
                      f'fill="#{ICON_COLORS[c]}"/>')
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            '  <title>Tonescribe</title>\n' + '\n'.join(shapes) + '\n</svg>\n')


def write_icons():
    import os
    import subprocess
    os.makedirs('res/icons', exist_ok=True)
    svg = 'res/icons/org.tonescribe.Tonescribe.svg'
    with open(svg, 'w') as f:
        f.write(icon_svg())
    for size in ICON_SIZES:
        subprocess.run(['rsvg-convert', '-w', str(size), '-h', str(size), '-o',
                        f'res/icons/org.tonescribe.Tonescribe-{size}.png', svg], check=True)


if __name__ == '__main__':
    write_icons()
    write('res/toolbar.xpm', 'toolbar_xpm', toolbar(), {k: '#' + v for k, v in PALETTE.items()})
    pixels, colors = icon()
    write('res/icon.xpm', 'icon_xpm', pixels, {' ': 'None', **{k: '#' + v for k, v in colors.items()}})
