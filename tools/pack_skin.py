#!/usr/bin/env python3
"""Packs a folder into a zarc archive, the format that config/zarc.h describes."""

import argparse
import struct
from pathlib import Path


def chunk(tag, payload):
    return tag + struct.pack("<I", 8 + len(payload)) + payload


def name_chunk(name):
    return chunk(b"name", name.encode() + b"\0")


def pack_entry(name, contents):
    if isinstance(contents, dict):
        return pack(contents, name)
    return chunk(b"file", name_chunk(name) + chunk(b"data", contents))


def pack(entries, name=None):
    """The archive of a dict from names to bytes (files) or further dicts (directories). Only the root has no name."""
    header = struct.pack("<I", len(entries)) + (b"" if name is None else name_chunk(name))
    return chunk(b"zarc", header + b"".join(pack_entry(*entry) for entry in entries.items()))


def read_folder(folder):
    """In order of name, since among equally good fonts or images the earlier one is chosen."""
    paths = sorted(path for path in folder.iterdir() if not path.name.startswith("."))
    return {path.name: read_folder(path) if path.is_dir() else path.read_bytes() for path in paths}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("archive", type=Path)
    arguments = parser.parse_args()
    arguments.archive.write_bytes(pack(read_folder(arguments.folder)))


if __name__ == "__main__":
    main()
