// Every picture the game ships: present for each country, drawable by the
// game's own renderers, not blank, and within its size.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "shell/countries.h"
#include "shell/pictures.h"

namespace {

std::vector<shell::Country> countries() {
  std::ifstream in(std::string(SOURCE_DIR) + "/assets/countries.csv");
  std::stringstream s;
  s << in.rdbuf();
  return shell::parseCountries(s.str()).countries;
}

QString sourcePath(const std::string& path) {
  return QString::fromStdString(std::string(SOURCE_DIR) + "/" + path);
}

// Distinct colours on a coarse grid: a blank or single-colour picture has one.
int colours(const QImage& image) {
  std::set<QRgb> seen;
  for (int y = 0; y < image.height(); y += std::max(1, image.height() / 40))
    for (int x = 0; x < image.width(); x += std::max(1, image.width() / 40))
      seen.insert(image.pixel(x, y) & 0xF0F0F0F0);
  return static_cast<int>(seen.size());
}

QImage draw(const QString& file, QSize size) {
  if (file.endsWith(".png")) return QImage(file);
  QSvgRenderer svg(file);
  if (!svg.isValid()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  svg.render(&p);
  return image;
}

}  // namespace

TEST(Assets, EveryCountryHasFourDrawablePictures) {
  auto all = countries();
  ASSERT_EQ(all.size(), 197u);
  shell::Pictures pictures(all);
  EXPECT_EQ(pictures.size(), 788u);
  for (const shell::Country& c : all) {
    for (int k = 0; k < 4; ++k) {
      const auto& clip = pictures.of(static_cast<shell::PictureKind>(k), c.continent, c.index);
      EXPECT_EQ(clip.code, c.code);
      QImage image = draw(sourcePath(clip.path()), QSize(360, 240));
      ASSERT_FALSE(image.isNull()) << clip.path();
      EXPECT_GE(colours(image), 3) << clip.path() << " looks blank";
    }
  }
}

TEST(Assets, PicturesKeepTheirSizes) {
  for (const shell::Country& c : countries()) {
    QImage flag(sourcePath("assets/flags/" + c.code + ".png"));
    EXPECT_LE(flag.width(), 304) << c.code;
    EXPECT_LE(flag.height(), 203) << c.code;
    EXPECT_GE(std::max(flag.width(), flag.height()), 200) << c.code;  // sharp at 1080 pixels wide
    QImage map(sourcePath("assets/maps/" + c.code + ".png"));
    EXPECT_EQ(map.size(), QSize(810, 540)) << c.code;
  }
  qint64 bytes = 0;
  for (const char* folder : {"assets/flags", "assets/maps"}) {
    QDirIterator it(sourcePath(folder), {"*.png"});
    while (it.hasNext()) bytes += QFileInfo(it.next()).size();
  }
  EXPECT_LT(bytes, 15 * 1024 * 1024);
}

TEST(Assets, DrawingsUseOnlyWhatTheRendererDraws) {
  // The game's SVG reader has no clip paths, masks, filters or patterns, and a
  // question picture must not spell its answer.
  QRegularExpression forbidden("<(clipPath|mask|filter|pattern|text|image|foreignObject|style)\\b");
  for (const char* folder : {"assets/landmarks", "assets/banknotes"}) {
    QDirIterator it(sourcePath(folder), {"*.svg"});
    int files = 0;
    while (it.hasNext()) {
      QFile f(it.next());
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      QString svg = QString::fromUtf8(f.readAll());
      EXPECT_FALSE(forbidden.match(svg).hasMatch()) << f.fileName().toStdString();
      EXPECT_TRUE(svg.contains("viewBox=\"0 0 360 240\"")) << f.fileName().toStdString();
      ++files;
    }
    EXPECT_EQ(files, 197) << folder;
  }
}

TEST(Assets, EveryLandmarkIsNamed) {
  std::set<std::string> named;
  QDirIterator it(sourcePath("assets/landmarks"), {"*.csv"});
  while (it.hasNext()) {
    QFile f(it.next());
    f.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    for (qsizetype k = 1; k < lines.size(); ++k) {
      QString code = lines[k].section(',', 0, 0);
      EXPECT_FALSE(lines[k].section(',', 1).trimmed().isEmpty()) << code.toStdString();
      named.insert(code.toStdString());
    }
  }
  for (const shell::Country& c : countries()) EXPECT_TRUE(named.count(c.code)) << c.code;
}

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
