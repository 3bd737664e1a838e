#!/usr/bin/env python3
"""The page's data, made at build time: the tile pictures as one PNG (a row per picture list, a
column per picture, 32 x 32 pixels each, from the BMP files the picture maker drew), the sounds,
and the collection (every set of data/Maze with its title, and each maze's title, idea, par and
file) as collection.json.

    make_assets.py PICTURE_NAMES_H NATIVE_BIN MAZE_FOLDER OUT_FOLDER
"""
import json
import os
import re
import shutil
import struct
import sys
import zlib

SIDE = 32


def picture_files(names_header):
    """The file of every picture, list by list, as drawing/picture_names.h names them."""
    text = open(names_header, encoding="utf-8").read()
    count = int(re.search(r"constexpr int kPicturesPerList = (\d+);", text).group(1))
    lists = [[f"{prefix}{n:02d}.bmp" for n in range(1, count + 1)]
             for prefix in re.findall(r'^ *\{il_[a-z_]+, "([^"]+)"\},$', text, re.M)]
    lists.append(re.findall(r'^ *\{inn::[A-Za-z0-9]+, "([^"]+)"\},$', text, re.M))
    return lists


def read_bmp(path):
    """A 32 x 32, 24-bit BMP's pixels as RGB rows, top row first."""
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    bits, = struct.unpack_from("<H", data, 28)
    if data[:2] != b"BM" or width != SIDE or abs(height) != SIDE or bits != 24:
        sys.exit(f"{path}: not a 32 x 32 picture of 24 bits")
    rows = []
    for line in range(SIDE):
        at = offset + 3 * SIDE * line
        bgr = data[at:at + 3 * SIDE]
        rows.append(bytes(b for i in range(0, len(bgr), 3) for b in (bgr[i + 2], bgr[i + 1], bgr[i])))
    return rows[::-1] if height > 0 else rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def atlas(names_header, pictures, out):
    lists = picture_files(names_header)
    columns = max(len(files) for files in lists)
    rows = [bytearray(3 * SIDE * columns) for _ in range(SIDE * len(lists))]
    for l, files in enumerate(lists):
        for i, name in enumerate(files):
            for y, line in enumerate(read_bmp(pictures + name)):
                rows[l * SIDE + y][3 * SIDE * i:3 * SIDE * (i + 1)] = line
    write_png(out, SIDE * columns, SIDE * len(lists), [bytes(r) for r in rows])


def meaningful_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8-sig") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def by_name(lines):
    return dict(line.split(" ", 1) if " " in line else (line, "") for line in lines)


def collection(mazes):
    sets = []
    for folder in sorted(os.listdir(mazes)):
        path = os.path.join(mazes, folder)
        titles = meaningful_lines(os.path.join(path, "titles.txt"))
        if not titles:
            continue
        names = by_name(titles[1:])
        ideas = by_name(meaningful_lines(os.path.join(path, "ideas.txt")))
        pars = by_name(meaningful_lines(os.path.join(path, "pars.txt")))
        entries = []
        for file in sorted(f for f in os.listdir(path) if f.endswith(".maz")):
            name = file[:-4]
            with open(os.path.join(path, file), encoding="ascii", newline="") as f:
                text = f.read()
            par = pars.get(name, "")
            entries.append({"name": name, "title": names.get(name, name), "idea": ideas.get(name, ""),
                            "par": int(par) if par.isdigit() else None, "text": text})
        sets.append({"folder": folder, "title": titles[0], "mazes": entries})
    return sets


def main():
    names_header, native, mazes, out = sys.argv[1:5]
    os.makedirs(os.path.join(out, "snd"), exist_ok=True)
    atlas(names_header, os.path.join(native, "pct32"), os.path.join(out, "tiles.png"))
    for wav in sorted(os.listdir(os.path.join(native, "snd"))):
        shutil.copyfile(os.path.join(native, "snd", wav), os.path.join(out, "snd", wav))
    with open(os.path.join(out, "collection.json"), "w", encoding="utf-8") as f:
        json.dump(collection(mazes), f, ensure_ascii=False, separators=(",", ":"))


main()
