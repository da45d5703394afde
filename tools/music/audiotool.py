#!/usr/bin/env python3
"""Audio tools for render.sh and check.sh (standard library only).

  lint    IN.abc...            every bar holds one measure; every drum
                               pattern has an instrument per stroke
  repeat  IN.abc OUT.abc N     each voice's music written N times over
  looplen IN.mid               loop length in frames at 44.1 kHz
  loopcut IN.f32 OUT.f32 L X   the second pass [L, 2L) of a raw stereo
                               float render, its first X frames cross-faded
                               with the frames after 2L, so the end flows
                               into the start sample for sample; started
                               on the quietest frame of the 10 ms before
  seam    IN.s16               sample jump at the loop seam against the
                               music's own largest steps
  pitch   IN.s16               fundamental frequency of a mono note
"""
import array
import math
import re
import struct
import sys
from fractions import Fraction

RATE = 44100


_NOTE = re.compile(r"(\[[^\]]*\]|[_^=]*[A-Ga-gz][,']*)(\d*)(/?\d*)(>?)")


def _bar_length(bar):
    """Length of one bar in unit notes, for the ABC this folder uses:
    notes, rests, chords, n/m lengths and the > broken rhythm."""
    total, halve = Fraction(0), False
    for note, num, den, broken in _NOTE.findall(bar):
        d = Fraction(int(num) if num else 1)
        if den:
            d /= int(den[1:]) if len(den) > 1 else 2
        if note.startswith("[") and not num:
            inner = re.search(r"[A-Ga-gz][,']*(\d+)", note)
            if inner:
                d = Fraction(int(inner.group(1)))
        if halve:
            d, halve = d / 2, False
        if broken:
            d, halve = d * Fraction(3, 2), True
        total += d
    return total


def lint(paths):
    faults = []
    for path in paths:
        meter = unit = voice = None
        for n, line in enumerate(open(path, encoding="utf-8").read().splitlines(), 1):
            where = f"{path}:{n}"
            if line.startswith("M:"):
                a, b = line[2:].split("/")
                meter = Fraction(int(a), int(b))
            elif line.startswith("L:"):
                a, b = line[2:].split("/")
                unit = Fraction(int(a), int(b))
            elif line.startswith("V:"):
                voice = line[2:]
            elif line.startswith("%%MIDI drum "):
                pattern, *numbers = line.split()[2:]
                strokes = pattern.count("d")
                if len(numbers) not in (strokes, 2 * strokes):
                    faults.append(f"{where}: {strokes} strokes but {len(numbers)} numbers")
            elif voice and line.strip() and not line.startswith("%"):
                music = re.sub(r'"[^"]*"|![^!]*!', "", line)
                for i, bar in enumerate(b for b in music.split("|") if b.strip()):
                    got = _bar_length(bar) * unit
                    if got != meter:
                        faults.append(f"{where}: voice {voice}, bar {i + 1} of the line is {got}, not {meter}")
    for f in faults:
        print(f, file=sys.stderr)
    if faults:
        raise SystemExit(1)


def repeat_abc(src, dst, times):
    lines = open(src, encoding="utf-8").read().splitlines()
    head, voices, order = [], {}, []
    current, in_body = None, False
    for line in lines:
        if not in_body:
            head.append(line)
            in_body = line.startswith("K:")
            continue
        if line.startswith("V:"):
            current = line
            if current not in voices:
                voices[current] = []
                order.append(current)
            continue
        if current is None:
            raise SystemExit(f"{src}: music before the first V: line")
        # %%MIDI settings only set state, so they repeat with the music
        # and each pass starts with the instruments it names.
        if line.strip() and (line.startswith("%%") or not line.startswith("%")):
            voices[current].append(line)
    out = list(head)
    for v in order:
        out.append(v)
        for _ in range(times):
            out.extend(voices[v])
    open(dst, "w", encoding="utf-8").write("\n".join(out) + "\n")


def _varlen(data, pos):
    value = 0
    while True:
        b = data[pos]
        pos += 1
        value = (value << 7) | (b & 0x7F)
        if not b & 0x80:
            return value, pos


def loop_frames(path):
    data = open(path, "rb").read()
    if data[:4] != b"MThd":
        raise SystemExit(f"{path}: not a MIDI file")
    ntracks, division = struct.unpack(">HH", data[10:14])
    pos, tempo, end_tick = 14, 500000, 0
    for _ in range(ntracks):
        assert data[pos:pos + 4] == b"MTrk"
        length = struct.unpack(">I", data[pos + 4:pos + 8])[0]
        p, stop, tick, status = pos + 8, pos + 8 + length, 0, 0
        while p < stop:
            delta, p = _varlen(data, p)
            tick += delta
            b = data[p]
            if b == 0xFF:
                kind = data[p + 1]
                size, q = _varlen(data, p + 2)
                if kind == 0x51:
                    tempo = int.from_bytes(data[q:q + 3], "big")
                p = q + size
            elif b in (0xF0, 0xF7):
                size, q = _varlen(data, p + 1)
                p = q + size
            else:
                if b & 0x80:
                    status = b
                    p += 1
                p += 1 if (status & 0xF0) in (0xC0, 0xD0) else 2
        end_tick = max(end_tick, tick)
        pos = stop
    # abc2midi closes each track a few ticks past the last bar line;
    # a loop is always a whole number of beats.
    beats = round(end_tick / division)
    return round(beats * tempo * RATE / 1_000_000)


def loop_cut(src, dst, length, fade):
    raw = array.array("f")
    with open(src, "rb") as f:
        raw.frombytes(f.read())
    need = 2 * (2 * length + fade)
    if len(raw) < need:
        raise SystemExit(f"{src}: {len(raw) // 2} frames, need {need // 2}")
    out = raw[2 * length:4 * length]
    tail = raw[4 * length:4 * length + 2 * fade]
    for i in range(2 * fade):
        w = (i // 2 + 0.5) / fade
        out[i] = out[i] * w + tail[i] * (1.0 - w)
    # The loop is circular; start the file up to 10 ms early, on its
    # quietest frame, so the very first play does not start with a step
    # out of silence.
    window = range(length - RATE // 100, length)
    start = min(window, key=lambda k: max(abs(out[2 * k]), abs(out[2 * k + 1])))
    if max(abs(out[0]), abs(out[1])) > max(abs(out[2 * start]), abs(out[2 * start + 1])):
        out = out[2 * start:] + out[:2 * start]
    with open(dst, "wb") as f:
        out.tofile(f)


def _read_s16(path):
    data = array.array("h")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder == "big":
        data.byteswap()
    return data


def seam(path):
    """Stereo s16: the step from the last frame to the first, the largest
    step the music itself makes (99.9th percentile) and the largest step
    within 10 ms of the seam; and the first frame, which the very first
    play steps to out of silence."""
    s = _read_s16(path)
    jumps, steps, near = [], [], []
    for ch in (0, 1):
        x = s[ch::2]
        jumps.append(abs(x[0] - x[-1]))
        steps.extend(abs(x[i + 1] - x[i]) for i in range(0, len(x) - 1, 7))
        # Steps within 10 ms either side of the seam, for comparison.
        wrap = list(x[-441:]) + list(x[:441])
        near.extend(abs(wrap[i + 1] - wrap[i]) for i in range(len(wrap) - 1) if i != 440)
    steps.sort()
    p999 = steps[int(len(steps) * 0.999)]
    print(f"{max(jumps)} {p999} {max(near)} {max(abs(s[0]), abs(s[1]))}")


def pitch(path):
    x = _read_s16(path)
    # Skip the attack, take a steady stretch of the decay.
    start, n = int(0.05 * RATE), 4096
    w = [x[start + i] * (0.5 - 0.5 * math.cos(2 * math.pi * i / n)) for i in range(n)]
    lo, hi = int(RATE / 1500), int(RATE / 100)
    best, best_lag, energy = -1e30, lo, sum(v * v for v in w)
    corr = {}
    for lag in range(lo, hi):
        c = sum(w[i] * w[i + lag] for i in range(0, n - lag, 2))
        corr[lag] = c
        if c > best:
            best, best_lag = c, lag
    # The first lag near the best peak is the period, not a multiple of it.
    for lag in range(lo + 1, hi - 1):
        if corr[lag] > 0.85 * best and corr[lag] >= corr[lag - 1] and corr[lag] >= corr[lag + 1]:
            best_lag = lag
            break
    coarse = RATE / best_lag

    # Refine with a fine scan of the spectrum around the coarse estimate.
    def mag(f):
        re = im = 0.0
        k = 2 * math.pi * f / RATE
        for i in range(n):
            re += w[i] * math.cos(k * i)
            im -= w[i] * math.sin(k * i)
        return re * re + im * im

    f, step = coarse, coarse * 0.02
    for _ in range(12):
        f = max((f - step, f, f + step), key=mag)
        step /= 2
    print(f"{f:.2f}")


def main(argv):
    cmd = argv[1] if len(argv) > 1 else ""
    if cmd == "lint":
        lint(argv[2:])
    elif cmd == "repeat":
        repeat_abc(argv[2], argv[3], int(argv[4]))
    elif cmd == "looplen":
        print(loop_frames(argv[2]))
    elif cmd == "loopcut":
        loop_cut(argv[2], argv[3], int(argv[4]), int(argv[5]))
    elif cmd == "seam":
        seam(argv[2])
    elif cmd == "pitch":
        pitch(argv[2])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
