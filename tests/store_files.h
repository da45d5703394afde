#pragma once
// Store files written before a game starts, as an earlier run would leave them.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <string>

namespace testing_game {

inline void writeStore(const std::filesystem::path& dir, const std::string& store,
                       const QJsonObject& values) {
  QFile f(QString::fromStdString((dir / (store + ".json")).string()));
  f.open(QIODevice::WriteOnly);
  f.write(QJsonDocument(values).toJson());
}

inline void writeRaw(const std::filesystem::path& dir, const std::string& file,
                     const std::string& bytes) {
  QFile f(QString::fromStdString((dir / file).string()));
  f.open(QIODevice::WriteOnly);
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

constexpr std::int64_t kDayMs = 86400000;

// "Time" of a player already rewarded on the fixture clock's day.
inline QJsonObject rewardedToday() {
  return {{"min_Live", 20}, {"sec", 20}, {"Day_Nagrada", 1}, {"getDate", 20817}, {"getDay", 3}};
}

}  // namespace testing_game
