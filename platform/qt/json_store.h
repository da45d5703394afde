#pragma once
#include <QJsonObject>
#include <QString>

#include "platform/store.h"

namespace platform::qt {

// A store kept as one flat JSON object in a file. Writes collect in memory
// and reach the disk together, atomically, when commit() runs after the event
// that made them. Keys the game does not know survive every save.
class JsonStore : public Store {
 public:
  JsonStore(QString path, QString name);

  std::optional<double> number(std::string_view key) const override;
  std::optional<std::string> text(std::string_view key) const override;
  bool has(std::string_view key) const override;
  void set(std::string_view key, double value) override;
  void set(std::string_view key, std::string_view value) override;
  void flush() override { commit(); }

  // Writes pending changes; false when the disk refused them (the old file
  // stays whole and the game goes on).
  bool commit();
  bool dirty() const { return dirty_; }

 private:
  bool load(const QString& file);

  QString path_, name_;
  QJsonObject values_;
  bool dirty_ = false;
  bool failing_ = false;
};

}  // namespace platform::qt
