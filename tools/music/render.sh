#!/bin/sh
# Renders the game's music and sound effects from the ABC scores in this
# folder into assets/audio/*.ogg (44.1 kHz stereo Ogg Vorbis).
#
#   tools/music/render.sh              render everything
#   tools/music/render.sh notes menu   render only the named scores
#
# Needs the Debian packages abcmidi, fluidsynth, fluid-soundfont-gm, sox,
# libsox-fmt-base (Ogg reading), vorbis-tools and python3; ffmpeg, when
# installed, measures loudness. Run tools/music/check.sh afterwards.
# Unchanged scores render to byte-identical files.
#
# Loops: the score is played three times in a row, the middle pass is
# kept and its head cross-faded with what follows it, so the end of the
# file runs into its start exactly as the music would run on; notes still
# ringing at the end sound on over the start. Every music file is levelled
# to the same integrated loudness (MUSIC_LUFS, with ffmpeg; MUSIC_RMS
# without), the notes and buzzer to EFFECT_RMS, about 6 dB louder, the
# brighter, denser bonus-life call 2 dB below them, the click by its peak.
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
OUT=$(cd "$HERE/../.." && pwd)/assets/audio
SF2=${SF2:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
MUSIC_LUFS=-20
MUSIC_RMS=-22        # used when ffmpeg is missing
EFFECT_RMS=-16
CLICK_PEAK=-4        # a click is all attack: levelled by its peak
QUALITY=3
FADE=2205            # loop seam cross-fade, frames (50 ms)
TOOL="python3 $HERE/audiotool.py"

if command -v ffmpeg >/dev/null 2>&1; then MUSIC="lufs $MUSIC_LUFS"; else MUSIC="rms $MUSIC_RMS"; fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

midi() { # score.abc out.mid
  abc2midi "$1" -o "$2" >"$WORK/abc2midi.log" 2>&1 || { cat "$WORK/abc2midi.log"; exit 1; }
  if grep -q -i -E '^(error|warning)' "$WORK/abc2midi.log"; then
    cat "$WORK/abc2midi.log" >&2
  fi
}

synth() { # in.mid out.f32 (raw stereo float); chorus off: its sweep would differ per pass
  fluidsynth -n -i -q -C 0 -R 1 -g 0.5 -r 44100 -O float -T raw -E little \
    -F "$2" "$SF2" "$1" >/dev/null
}

raw() { echo "-t f32 -e floating-point -r 44100 -c 2 -L"; }

rms_of() { # raw f32 file: overall RMS dBFS
  sox $(raw) "$1" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}'
}

encode() { # in.f32 how target name; how is rms, peak or lufs
  in=$1 how=$2 target=$3 name=$4
  case $how in
    peak) level=$(sox $(raw) "$in" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}') ;;
    lufs) level=$(ffmpeg -nostats -hide_banner -f f32le -ar 44100 -ac 2 -i "$in" -af ebur128 -f null - 2>&1 |
            awk '/^ *I:/ {v=$2} END {print v}') ;;
    *) level=$(rms_of "$in") ;;
  esac
  gain=$(awk -v t="$target" -v r="$level" 'BEGIN {printf "%.2f", t - r}')
  sox -R $(raw) "$in" -b 16 "$WORK/$name.wav" gain "$gain"   # -R: same dither every run
  oggenc -Q -q "$QUALITY" -s 1 -o "$OUT/$name.ogg" "$WORK/$name.wav"
  peak=$(sox "$OUT/$name.ogg" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
  echo "$name.ogg: $how $level -> $target, gain $gain dB, peak $peak dBFS"
  if awk -v p="$peak" 'BEGIN {exit !(p > -1.0)}'; then echo "$name.ogg clips" >&2; exit 1; fi
}

loop() { # score name
  midi "$HERE/$1.abc" "$WORK/$1.mid"
  frames=$($TOOL looplen "$WORK/$1.mid")
  $TOOL repeat "$HERE/$1.abc" "$WORK/$1x3.abc" 3
  midi "$WORK/$1x3.abc" "$WORK/$1x3.mid"
  synth "$WORK/$1x3.mid" "$WORK/$1x3.f32"
  $TOOL loopcut "$WORK/$1x3.f32" "$WORK/$1.f32" "$frames" "$FADE"
  encode "$WORK/$1.f32" $MUSIC "$2"
}

oneshot() { # score name how target sox-effects...
  score=$1 name=$2 how=$3 target=$4
  shift 4
  midi "$HERE/$score.abc" "$WORK/$score.mid"
  [ -f "$WORK/$score.f32" ] || synth "$WORK/$score.mid" "$WORK/$score.f32"
  sox $(raw) "$WORK/$score.f32" $(raw) "$WORK/$name.cut.f32" "$@"
  encode "$WORK/$name.cut.f32" "$how" "$target" "$name"
}

notes() {
  # One score holds the scale, a note every two seconds; each is cut out
  # at its onset, with a short fade after its own decay.
  i=1
  while [ $i -le 8 ]; do
    start=$(( (i - 1) * 2 ))
    oneshot notes "note_$i" rms "$EFFECT_RMS" trim "$start" 0.62 fade t 0.003 0.62 0.22
    i=$((i + 1))
  done
}

click() { oneshot click click peak "$CLICK_PEAK" silence 1 0.0002 0.5% trim 0 0.09 lowpass 4500 fade t 0.001 0.09 0.05; }
buzzer() { oneshot buzzer buzzer rms "$EFFECT_RMS" trim 0 0.5 fade t 0.005 0.5 0.12; }
fanfare() { oneshot fanfare fanfare $MUSIC trim 0 5.6 fade t 0.002 5.6 1.2; }
fanfare_life() { oneshot fanfare_life fanfare_life rms "$((EFFECT_RMS - 2))" trim 0 1.8 fade t 0.002 1.8 0.4; }
menu() { loop menu main_menu; }
thinking() { loop thinking level_thinking; }
asia() { loop asia level_asia; }
north_america() { loop north_america level_north_america; }
south_america() { loop south_america level_south_america; }
australia() { loop australia level_australia; }
africa() { loop africa level_africa; }
drums() { loop drums level_drums; }

$TOOL lint "$HERE"/*.abc

ALL="notes click buzzer fanfare_life fanfare menu thinking asia north_america south_america australia africa drums"
for job in ${*:-$ALL}; do
  case " $ALL " in
    *" $job "*) "$job" ;;
    *) echo "unknown score: $job (one of: $ALL)" >&2; exit 2 ;;
  esac
done
