#!/bin/sh
# Contact sheets of the flags, maps and banknotes, in game order, for looking
# them over: build/sheets/<kind>-<n>.png. Usage: tools/pictures/sheets.sh [flags|maps|banknotes]...
set -eu
here=$(cd "$(dirname "$0")" && pwd)
assets="$here/../../assets"
sheets="$here/build/sheets"
mkdir -p "$sheets"
codes=$(tail -n +2 "$assets/countries.csv" | cut -d, -f3)
kinds=${*:-flags maps banknotes}
for kind in $kinds; do
  case $kind in
    flags) ext=png; tile=8x6; geo=+6+6 ;;
    maps) ext=png; tile=5x5; geo=360x240+6+6 ;;
    banknotes) ext=svg; tile=5x5; geo=360x240+6+6 ;;
    *) echo "unknown kind $kind" >&2; exit 2 ;;
  esac
  files=""
  for c in $codes; do
    f="$assets/$kind/$c.$ext"
    if [ "$ext" = svg ]; then
      # Rasterise with librsvg, as the game's SVG reader would draw them.
      mkdir -p "$sheets/svg"
      rsvg-convert -w 360 -h 240 -o "$sheets/svg/$c.png" "$f"
      f="$sheets/svg/$c.png"
    fi
    files="$files $f"
  done
  rm -f "$sheets/$kind"-*.png
  # shellcheck disable=SC2086
  montage -label '%t' $files -background '#0E2A47' -fill '#FFF8EE' -pointsize 14 \
    -tile "$tile" -geometry "$geo" "$sheets/$kind-%d.png"
  echo "$kind: $(ls "$sheets/$kind"-*.png | wc -l) sheets in $sheets"
done
