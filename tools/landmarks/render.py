#!/usr/bin/python3
"""Draw landmark SVGs to PNG with Qt's own SVG renderer, as the game draws them.

Usage: render.py OUT_DIR WIDTH FILE.svg...  (height follows the 3:2 frame)
"""
import os
import sys

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
from PyQt6.QtCore import Qt, qInstallMessageHandler
from PyQt6.QtGui import QGuiApplication, QImage, QPainter
from PyQt6.QtSvg import QSvgRenderer


def main():
    out, width, files = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    # Keep the SVG reader's warnings (they name what it could not draw); drop
    # the start-up note about a missing runtime folder.
    qInstallMessageHandler(lambda kind, context, text: None if text.startswith("QStandardPaths") else print(text, file=sys.stderr))
    app = QGuiApplication(sys.argv[:1])  # noqa: F841 (Qt needs one alive)
    os.makedirs(out, exist_ok=True)
    failed = 0
    for f in files:
        svg = QSvgRenderer(f)
        if not svg.isValid():
            print(f"cannot read {f}", file=sys.stderr)
            failed += 1
            continue
        image = QImage(width, width * 2 // 3, QImage.Format.Format_ARGB32_Premultiplied)
        image.fill(Qt.GlobalColor.transparent)
        p = QPainter(image)
        p.setRenderHint(QPainter.RenderHint.Antialiasing)
        svg.render(p)
        p.end()
        name = os.path.splitext(os.path.basename(f))[0]
        image.save(os.path.join(out, name + ".png"))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
