#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/store.h"

namespace platform::qt {

// One thread that writes the snapshots of every store file, so that the
// disk's sync never holds up a frame. Snapshots reach the disk in the order
// they were handed over; one not yet begun is replaced by a newer one of the
// same file. Each write goes through QSaveFile, to the file and then its
// copy: a kill at any moment leaves each of them whole, old or new.
class StoreWriter {
 public:
  // A file's place at the writer; all but the names are the writer's to touch.
  struct File {
    QString path, name;
    std::optional<QByteArray> pending, refused;
    std::uint64_t handed = 0, done = 0;  // snapshots handed over, and written or refused
    bool queued = false, failing = false;
    bool copy = true;  // also kept as <path>.bak
  };
  // The process's writer, there while some store holds it.
  static std::shared_ptr<StoreWriter> shared();
  // Writes what is still waiting, then stops.
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  void write(File& file, QByteArray bytes);
  // Hands the refused snapshot over once more, unless a newer one waits.
  void retry(File& file);
  // Waits until everything handed over for the file is written or refused;
  // false when its last write was refused.
  bool wait(File& file);

 private:
  StoreWriter();
  void enqueue(File& file);
  void run();

  std::mutex mutex_;
  std::condition_variable wake_, written_;
  std::deque<File*> queue_;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts when everything above is there
};

// A store kept as one flat JSON object in a file. Writes collect in memory;
// commit(), after the event that made them, hands their bytes to the writer.
// Keys the game does not know survive every save.
class JsonStore : public Store {
 public:
  JsonStore(QString path, QString name);
  // A clean quit: what is left reaches the disk before the store goes.
  ~JsonStore() override;

  std::optional<double> number(std::string_view key) const override;
  std::optional<std::string> text(std::string_view key) const override;
  bool has(std::string_view key) const override;
  void set(std::string_view key, double value) override;
  void set(std::string_view key, std::string_view value) override;
  void flush() override { commit(); }

  // Hands pending changes to the writer and returns at once. A refused
  // write is tried again at the next commit (the old file stays whole and
  // the game goes on).
  void commit();
  // Waits for the writer: false when the disk refused the last write.
  bool saved();
  bool dirty() const { return dirty_; }

 private:
  bool load(const QString& file);

  QString path_, name_;
  QJsonObject values_;
  bool dirty_ = false;
  std::shared_ptr<StoreWriter> writer_;
  StoreWriter::File file_;
};

}  // namespace platform::qt
