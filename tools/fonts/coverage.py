#!/usr/bin/env python3
"""Check that the shipped fonts have a glyph for every character the game
shows from its data: each pack's texts, the currency signs and the fixed
characters. Characters of a script must be in that script's font, not only
in some fallback.

    python3 tools/fonts/coverage.py [FONT_DIR]

Prints one line per pack and exits 1 when a character has no glyph.
"""
import os
import sys

from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import subset  # noqa: E402  (the same character sets the subsets are cut from)


def main(argv):
    font_dir = argv[0] if argv else os.path.join(subset.ROOT, "assets", "fonts")
    cmaps = {}
    unnamed = []
    for fname, *_ in subset.FONTS:
        path = os.path.join(font_dir, fname)
        if not os.path.exists(path):
            print("missing font %s" % fname)
            return 1
        font = TTFont(path)
        cmaps[fname] = set(font.getBestCmap())
        tag = subset.gsub_script(fname)
        if tag and not subset.gsub_names(font, tag):
            unnamed.append(fname)
    for fname in unnamed:
        print("%s FAIL  its GSUB table does not name its script %s" % (fname, subset.gsub_script(fname)))
    everything = set().union(*cmaps.values())

    def home(ch):
        """Fonts that must hold ch: those whose script takes it."""
        name = subset.script_of(ch)
        return [f for f, _s, _i, prefixes, tags, _sh in subset.FONTS
                if name.startswith(prefixes) and not tags]

    failed = bool(unnamed)
    texts = subset.pack_texts()
    for tag in sorted(texts):
        chars = set("".join(texts[tag]))
        missing = sorted(c for c in chars if ord(c) not in everything)
        misplaced = sorted(c for c in chars
                           if any(ord(c) not in cmaps[f] for f in home(c)))
        cjk = [f for f, _s, _i, _p, tags, _sh in subset.FONTS if tags and tag in tags]
        if cjk:
            prefixes = [p for f, _s, _i, p, tags, _sh in subset.FONTS if tags and tag in tags][0]
            misplaced += sorted(c for c in chars if subset.script_of(c).startswith(prefixes)
                                and ord(c) not in cmaps[cjk[0]])
        status = "ok" if not (missing or misplaced) else "FAIL"
        failed |= status != "ok"
        print("%-6s %-4s %4d characters%s%s" % (
            tag, status, len(chars),
            "  no glyph: " + " ".join("U+%04X" % ord(c) for c in missing) if missing else "",
            "  not in its script's font: " + " ".join("U+%04X" % ord(c) for c in misplaced)
            if misplaced else ""))
    signs = set("".join(subset.currency_signs())) | subset.BASE
    missing = sorted(c for c in signs if ord(c) not in everything)
    print("signs  %-4s %4d characters%s" % (
        "ok" if not missing else "FAIL", len(signs),
        "  no glyph: " + " ".join("U+%04X" % ord(c) for c in missing) if missing else ""))
    failed |= bool(missing)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
