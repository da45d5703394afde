#!/bin/sh
# Makes the font subsets in assets/fonts again from the Noto fonts of the
# Debian packages fonts-noto-core and fonts-noto-cjk (fontTools from
# python3-fonttools), then checks that every pack character has a glyph.
# Run it after any change to localization/packs or to the currency signs.
set -eu
cd "$(dirname "$0")/../.."

# The Debian fontTools belongs to the system Python; another python3 first
# on PATH may lack it.
PY=python3
if ! "$PY" -c 'import fontTools' 2>/dev/null; then
    PY=/usr/bin/python3
fi

"$PY" tools/fonts/subset.py
"$PY" tools/fonts/coverage.py
