#!/bin/sh
# Makes every country picture again from the pinned packages:
#   assets/flags/<CODE>.png, assets/maps/<CODE>.png, assets/banknotes/<CODE>.svg
# Usage: tools/pictures/make.sh [flags] [maps] [banknotes]   (default: all three)
# Needs node and npm, and the Debian packages librsvg2-bin, imagemagick,
# pngquant and fonts-noto-core. Reads assets/countries.csv for the country
# codes and the currency signs, so run tools/countries/make.sh first when the
# facts change. Then look at the result: tools/pictures/sheets.sh.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
[ -d node_modules ] || npm ci --no-audit --no-fund
for kind in ${*:-flags maps banknotes}; do
  node "$kind/make.mjs"
done
