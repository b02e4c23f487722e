"""Gives a cut of a font a family name of its own.

The title face's licence reserves its name for the unmodified font, so the menu's cut of it
goes by another name; its copyright and licence records stay as they are.
Usage: rename_face.py FONT FAMILY
"""
import sys

from fontTools.ttLib import TTFont

path, family = sys.argv[1], sys.argv[2]
font = TTFont(path)
names = font["name"]
style = names.getDebugName(2) or "Regular"
postscript = family.replace(" ", "") + "-" + style.replace(" ", "")
for record in list(names.names):
    if record.nameID in (1, 16):
        names.setName(family, record.nameID, record.platformID, record.platEncID, record.langID)
    elif record.nameID == 3:
        names.setName(postscript, 3, record.platformID, record.platEncID, record.langID)
    elif record.nameID == 4:
        names.setName(f"{family} {style}", 4, record.platformID, record.platEncID, record.langID)
    elif record.nameID == 6:
        names.setName(postscript, 6, record.platformID, record.platEncID, record.langID)
font.save(path)
