#include "platform/qt/fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <map>

namespace platform::qt {

QString scriptFamily(std::string_view languageTag) {
  static const std::map<std::string_view, QString> kScriptFont{
      {"ar", "Noto Sans Arabic"},    {"fa", "Noto Sans Arabic"},     {"ur", "Noto Sans Arabic"},
      {"he", "Noto Sans Hebrew"},    {"hi", "Noto Sans Devanagari"}, {"bn", "Noto Sans Bengali"},
      {"ta", "Noto Sans Tamil"},     {"ja", "Noto Sans CJK JP"},     {"ko", "Noto Sans CJK KR"},
      {"zh-CN", "Noto Sans CJK SC"}, {"zh-TW", "Noto Sans CJK TC"}};
  auto it = kScriptFont.find(languageTag);
  return it == kScriptFont.end() ? QString("Noto Sans") : it->second;
}

QString Fonts::familyFor(const QString& tag) const { return scriptFamily(tag.toStdString()); }

namespace {
QStringList& shippedFamilies() {
  static QStringList families;
  return families;
}
}  // namespace

void loadFonts() {
  QDirIterator it(":/assets/fonts", {"*.ttf", "*.otf"});
  QStringList files;
  while (it.hasNext()) files << it.next();
  files.sort();
  for (const QString& file : files) {
    int id = QFontDatabase::addApplicationFont(file);
    for (const QString& family : QFontDatabase::applicationFontFamilies(id))
      if (!shippedFamilies().contains(family)) shippedFamilies() << family;
  }
  useFontsFor("en");
}

void useFontsFor(std::string_view languageTag) {
  QStringList order = shippedFamilies();
  if (order.isEmpty()) return;
  auto first = [&order](const QString& family) {
    if (order.removeAll(family)) order.prepend(family);
  };
  first("Noto Sans");
  first(scriptFamily(languageTag));
  QFont font;
  font.setFamilies(order);
  QGuiApplication::setFont(font);
}

}  // namespace platform::qt
