#!/usr/bin/env python3
"""Reads screenshots of the game's client area for the end-to-end tests.

The game shows its 4:3 scene in a viewport that depends on the picture's size;
the program named by ZQ_GEOMETRY (zqboardgeometry) says where it lies.

  zqscreenshot.py stones SHOT.png
      one line "x,y,colour" per intersection that shows a stone (colour black or
      white), sampled at four points 0.01 layer units diagonally around it (6
      pixels in an 800 x 600 window), so a stone drawn off its intersection is
      not recognised there.
  zqscreenshot.py diff A.png AX AY B.png BX BY W H
      the mean absolute difference (0..255) between two W x H crops.
  zqscreenshot.py mean SHOT.png X Y W H
      the mean channel value (0..255) of a crop.
  zqscreenshot.py intersection WIDTH HEIGHT X Y
      "column row": the client pixel of board intersection (X, Y) in a window
      whose client area is WIDTH x HEIGHT.
ZQ_BOARD_GEOMETRY holds "first-x first-y pitch" of the board's lines in layer
units, as that program prints them.
"""
import functools
import os
import subprocess
import sys

SAMPLE = 0.01  # layer units from the intersection, diagonally: 6 pixels in a 600-pixel-high scene


def load(path):
    """Width, height and RGB bytes of a picture, by way of ImageMagick's PPM."""
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    fields = []
    pos = 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    return width, height, ppm[pos + 1:]


def pixel(image, x, y):
    width, _, data = image
    i = (y * width + x) * 3
    return data[i], data[i + 1], data[i + 2]


def classify(rgb):
    r, g, b = rgb
    luminance = 0.299 * r + 0.587 * g + 0.114 * b
    spread = max(rgb) - min(rgb)
    if luminance < 80:
        return "black"
    if luminance > 140 and spread < 25:  # the wood is far more saturated
        return "white"
    return "board"


@functools.lru_cache(maxsize=None)
def scene(width, height):
    """The scene's viewport: left and top edges in client pixels, and its height."""
    printed = subprocess.run([os.environ["ZQ_GEOMETRY"], str(width), str(height)],
                             check=True, capture_output=True, text=True).stdout
    x, y, _, size = map(int, printed.split())
    return x, height - y - size, size


def layer_pixel(width, height, lx, ly):
    """Client pixel (column, row from the top) of a point in layer units."""
    left, top, size = scene(width, height)
    return round(left + lx * size), round(top + (1 - ly) * size)


def intersection(x, y):
    """Layer units of board intersection (x, y)."""
    first_x, first_y, pitch = (float(v) for v in os.environ["ZQ_BOARD_GEOMETRY"].split())
    return first_x + x * pitch, first_y + y * pitch


def stones(path):
    image = load(path)
    for y in range(15):
        for x in range(15):
            lx, ly = intersection(x, y)
            # Diagonal points fall between the grid lines, on the stone if there is one.
            samples = [layer_pixel(image[0], image[1], lx + dx, ly + dy)
                       for dx in (-SAMPLE, SAMPLE) for dy in (-SAMPLE, SAMPLE)]
            kinds = {classify(pixel(image, sx, sy)) for sx, sy in samples}
            if len(kinds) == 1 and kinds != {"board"}:
                print(f"{x},{y},{kinds.pop()}")


def diff(a, ax, ay, b, bx, by, w, h):
    first, second = load(a), load(b)
    total = 0
    for dy in range(h):
        for dx in range(w):
            pa = pixel(first, ax + dx, ay + dy)
            pb = pixel(second, bx + dx, by + dy)
            total += sum(abs(p - q) for p, q in zip(pa, pb))
    print(f"{total / (w * h * 3):.2f}")


def mean(path, x, y, w, h):
    image = load(path)
    total = sum(sum(pixel(image, x + dx, y + dy)) for dy in range(h) for dx in range(w))
    print(f"{total / (w * h * 3):.2f}")


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    if command == "stones":
        stones(args[0])
    elif command == "diff":
        diff(args[0], int(args[1]), int(args[2]), args[3], int(args[4]), int(args[5]), int(args[6]), int(args[7]))
    elif command == "intersection":
        width, height, x, y = map(int, args[:4])
        print(*layer_pixel(width, height, *intersection(x, y)))
    elif command == "mean":
        mean(args[0], *map(int, args[1:5]))
    else:
        sys.exit(f"unknown command {command}")
