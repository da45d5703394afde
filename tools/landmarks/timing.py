#!/usr/bin/python3
"""How long Qt's SVG renderer takes to draw each landmark at 1080 pixels wide.

A measurement, not a test: best of several runs per picture, slowest first.
Usage: timing.py [-n RUNS] [-top N] [CODE...]   (default: all, 7 runs, top 15)
"""
import argparse
import glob
import os
import sys
import time

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
from PyQt6.QtCore import Qt, qInstallMessageHandler
from PyQt6.QtGui import QGuiApplication, QImage, QPainter
from PyQt6.QtSvg import QSvgRenderer

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "landmarks")


def best_ms(path, runs):
    svg = QSvgRenderer(path)  # parsed once, as the game keeps it
    image = QImage(1080, 720, QImage.Format.Format_ARGB32_Premultiplied)
    best = float("inf")
    for _ in range(runs):
        image.fill(Qt.GlobalColor.transparent)
        p = QPainter(image)
        p.setRenderHint(QPainter.RenderHint.Antialiasing)
        start = time.perf_counter()
        svg.render(p)
        p.end()
        best = min(best, time.perf_counter() - start)
    return best * 1000


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("-n", type=int, default=7, help="runs per picture")
    ap.add_argument("-top", type=int, default=15, help="how many of the slowest to print")
    ap.add_argument("codes", nargs="*")
    args = ap.parse_args()
    qInstallMessageHandler(lambda kind, context, text: None if text.startswith("QStandardPaths") else print(text, file=sys.stderr))
    app = QGuiApplication([])  # noqa: F841
    files = [os.path.join(FOLDER, c + ".svg") for c in args.codes] or sorted(glob.glob(os.path.join(FOLDER, "*.svg")))
    times = sorted(((best_ms(f, args.n), os.path.basename(f)[:-4]) for f in files), reverse=True)
    for ms, code in times[: args.top] if not args.codes else times:
        print(f"{code:3} {ms:6.2f} ms")
    over = [c for ms, c in times if ms >= 10]
    print(f"{len(times)} pictures, median {times[len(times) // 2][0]:.2f} ms, {len(over)} at 10 ms or more {' '.join(over)}")


if __name__ == "__main__":
    main()
