#include "platform/qt/fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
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

namespace {
// Texts take the application's font when they are made and keep it; those
// made before a change of language get the new order too, unless the artwork
// chose their family itself.
void reorderShownTexts(QQuickItem* item, const QStringList& before, const QStringList& after) {
  if (item->inherits("QQuickText")) {
    QFont font = item->property("font").value<QFont>();
    if (font.families() == before) {
      font.setFamilies(after);
      item->setProperty("font", font);
    }
  }
  for (QQuickItem* child : item->childItems()) reorderShownTexts(child, before, after);
}
}  // namespace

void useFontsFor(std::string_view languageTag) {
  QStringList order = shippedFamilies();
  if (order.isEmpty()) return;
  auto first = [&order](const QString& family) {
    if (order.removeAll(family)) order.prepend(family);
  };
  first("Noto Sans");
  first(scriptFamily(languageTag));
  QStringList before = QGuiApplication::font().families();
  QFont font;
  font.setFamilies(order);
  QGuiApplication::setFont(font);
  if (before == order) return;
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (auto* quick = qobject_cast<QQuickWindow*>(window))
      reorderShownTexts(quick->contentItem(), before, order);
}

}  // namespace platform::qt
