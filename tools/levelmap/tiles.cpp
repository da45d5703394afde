// Cuts the level map's world strip into PNG tiles at build time, drawn by the
// same SVG renderer the game would use, so that the map shows without
// rasterising 171 KB of paths on every visit.
//   levelmap_tiles <world.svg> <out dir> <tile width> <scale>...
// Writes <out dir>/<scale>x/<k>.png for every tile k from the left.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: levelmap_tiles <world.svg> <out dir> <tile width> <scale>...\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");  // no display at build time
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "levelmap_tiles: cannot read %s\n", argv[1]);
    return 1;
  }
  const QSize units = svg.defaultSize();
  const int tile = std::atoi(argv[3]);
  if (tile <= 0 || units.width() % tile != 0) {
    std::fprintf(stderr, "levelmap_tiles: the strip is not a whole number of tiles\n");
    return 1;
  }
  for (int a = 4; a < argc; ++a) {
    const int scale = std::atoi(argv[a]);
    // The whole strip at once, as one picture of it would be drawn; then cut.
    QImage strip(units * scale, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    svg.render(&painter);
    painter.end();
    const QString dir = QString::fromLocal8Bit(argv[2]) + QString("/%1x").arg(scale);
    QDir().mkpath(dir);
    for (int k = 0; k * tile < units.width(); ++k) {
      QImage part = strip.copy(k * tile * scale, 0, tile * scale, strip.height());
      if (!part.save(dir + QString("/%1.png").arg(k))) {
        std::fprintf(stderr, "levelmap_tiles: cannot write %s\n", qPrintable(dir));
        return 1;
      }
    }
  }
  return 0;
}
