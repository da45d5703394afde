#include "platform/qt/json_store.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <cstdio>

namespace platform::qt {

namespace {
QString key(std::string_view k) {
  return QString::fromUtf8(k.data(), static_cast<qsizetype>(k.size()));
}
QString backupOf(const QString& path) { return path + ".bak"; }
}  // namespace

JsonStore::JsonStore(QString path, QString name) : path_(std::move(path)), name_(std::move(name)) {
  if (!QFile::exists(path_)) return;
  if (load(path_)) return;
  // A damaged store is set aside, never overwritten, and the last good copy used.
  QString aside = path_ + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  QFile::rename(path_, aside);
  bool restored = load(backupOf(path_));
  std::fprintf(stderr, "ruravadid: the store %s was damaged and is kept as %s; %s\n",
               qPrintable(name_), qPrintable(aside),
               restored ? "its last good copy is used" : "no good copy was left, it starts empty");
  if (restored) dirty_ = true;
}

bool JsonStore::load(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return false;
  QJsonParseError error;
  QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
  values_ = doc.object();
  return true;
}

std::optional<double> JsonStore::number(std::string_view k) const {
  QJsonValue v = values_.value(key(k));
  if (!v.isDouble()) return std::nullopt;
  return v.toDouble();
}

std::optional<std::string> JsonStore::text(std::string_view k) const {
  QJsonValue v = values_.value(key(k));
  if (!v.isString()) return std::nullopt;
  return v.toString().toStdString();
}

bool JsonStore::has(std::string_view k) const { return values_.contains(key(k)); }

void JsonStore::set(std::string_view k, double value) {
  values_.insert(key(k), value);
  dirty_ = true;
}

void JsonStore::set(std::string_view k, std::string_view value) {
  values_.insert(key(k), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
  dirty_ = true;
}

bool JsonStore::commit() {
  if (!dirty_) return true;
  QByteArray bytes = QJsonDocument(values_).toJson(QJsonDocument::Indented);
  for (const QString& target : {path_, backupOf(path_)}) {
    QSaveFile f(target);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
      if (!failing_)
        std::fprintf(stderr, "ruravadid: cannot save %s (%s); the game goes on and keeps trying\n",
                     qPrintable(target), qPrintable(f.errorString()));
      failing_ = true;
      return false;
    }
  }
  if (failing_) std::fprintf(stderr, "ruravadid: %s is saved again\n", qPrintable(name_));
  failing_ = false;
  dirty_ = false;
  return true;
}

}  // namespace platform::qt
