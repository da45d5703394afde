#!/bin/sh
# Measures the rendered audio in assets/audio:
#   tools/music/check.sh
# Per file: duration, peak and RMS in dBFS (and integrated loudness in LUFS
# when ffmpeg is installed); for the loops the sample jump at the seam
# (last frame to first, 16-bit units) beside the largest step the music
# itself makes (99.9th percentile), and the size of the first frame, which
# the first play starts on out of silence; for the notes the fundamental
# against equal temperament, C5 523.25 Hz up to C6 1046.50 Hz.
# Exits non-zero when a file clips, a seam jumps, or a note is out of tune.
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
DIR=$(cd "$HERE/../.." && pwd)/assets/audio
TOOL="python3 $HERE/audiotool.py"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
status=0

LOOPS="main_menu level_thinking level_asia level_north_america level_south_america level_australia level_africa level_drums"
EXPECTED="523.25 587.33 659.26 698.46 783.99 880.00 987.77 1046.50"

lufs() { # integrated loudness needs 0.4 s at least
  command -v ffmpeg >/dev/null 2>&1 || { echo "-"; return; }
  awk -v s="$2" 'BEGIN {exit !(s < 0.4)}' && { echo "-"; return; }
  ffmpeg -nostats -hide_banner -i "$1" -af ebur128 -f null - 2>&1 |
    awk '/^ *I:/ {v=$2} END {print (v == "" ? "-" : v)}'
}

printf '%-26s %8s %8s %8s %7s  %s\n' file seconds "peak dB" "RMS dB" LUFS notes
for f in "$DIR"/*.ogg; do
  name=$(basename "$f" .ogg)
  stats=$(sox "$f" -n stats 2>&1)
  peak=$(echo "$stats" | awk '/^Pk lev dB/ {print $4}')
  rms=$(echo "$stats" | awk '/^RMS lev dB/ {print $4}')
  secs=$(soxi -D "$f")
  rate=$(soxi -r "$f")
  chans=$(soxi -c "$f")
  extra=""
  [ "$rate" = 44100 ] && [ "$chans" = 2 ] || { extra="$extra ${rate}Hz/${chans}ch!"; status=1; }
  awk -v p="$peak" 'BEGIN {exit !(p > -1.0)}' && { extra="$extra CLIPS"; status=1; }
  kind=$name
  case " $LOOPS " in *" $name "*) kind=loop ;; esac
  case $kind in
    loop)
      sox "$f" -t s16 -e signed -L "$WORK/loop.s16"
      set -- $($TOOL seam "$WORK/loop.s16")
      extra="$extra seam jump $1 (steps up to $3 around it, $2 in the piece), first frame $4"
      # A seam may step as far as the music does next to it or anywhere.
      [ "$1" -le "$3" ] || [ "$1" -le "$2" ] || { extra="$extra SEAM!"; status=1; }
      awk -v s="$secs" 'BEGIN {exit !(s < 30)}' && { extra="$extra SHORT"; status=1; }
      ;;
    note_*)
      i=${name#note_}
      want=$(echo "$EXPECTED" | cut -d' ' -f"$i")
      sox "$f" -t s16 -e signed -L -c 1 "$WORK/note.s16"
      got=$($TOOL pitch "$WORK/note.s16")
      cents=$(awk -v g="$got" -v w="$want" 'BEGIN {printf "%+.1f", 1200 * log(g / w) / log(2)}')
      extra="$extra f0 $got Hz, expected $want Hz ($cents cents)"
      awk -v c="$cents" 'BEGIN {exit !(c > 10 || c < -10)}' && { extra="$extra OUT OF TUNE"; status=1; }
      ;;
  esac
  printf '%-26s %8.2f %8s %8s %7s %s\n' "$name.ogg" "$secs" "$peak" "$rms" "$(lufs "$f" "$secs")" "$extra"
done
total=$(du -cb "$DIR"/*.ogg | awk 'END {print $1}')
echo "total $(awk -v t="$total" 'BEGIN {printf "%.2f", t / 1048576}') MB (limit 8 MB)"
[ "$total" -le 8388608 ] || status=1
exit $status
