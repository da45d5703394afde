#pragma once
// The two ways the rating travels: over HTTP(S) to a rating server, or to
// the same rating library in-process on an SQLite file of the data folder.
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "platform/backend.h"
#include "rating/service.h"

namespace platform::qt {

inline constexpr int kBackendTimeoutMs = 4000;

class HttpTransport : public BackendTransport {
 public:
  // `afterEvent` runs after every answer's handler (stores reach the disk).
  HttpTransport(QString server, std::function<void()> afterEvent);
  void post(std::string_view operation, std::string body, Answer answer,
            std::function<void()> failed) override;
  // Plain http is refused except to this machine.
  static bool allowed(const QUrl& server);

 private:
  QUrl server_;
  QNetworkAccessManager manager_;
  std::function<void()> afterEvent_;
};

class LocalTransport : public BackendTransport {
 public:
  LocalTransport(QString databaseFile, std::string gameId, std::function<void()> afterEvent);
  ~LocalTransport() override;
  void post(std::string_view operation, std::string body, Answer answer,
            std::function<void()> failed) override;

 private:
  rating::Service service_;
  std::function<void()> afterEvent_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The installation's secret: 64 hex digits in a file only its owner can
// read, made on first use.
std::string installationSecret(const QString& dataDir);

// The game's backend: a server when one is configured, else in-process.
class QtBackend {
 public:
  QtBackend(const QString& dataDir, const std::string& server, const std::string& gameId,
            std::function<void()> afterEvent);
  Backend& backend() { return *backend_; }

 private:
  std::unique_ptr<BackendTransport> transport_;
  std::unique_ptr<RatingBackend> backend_;
};

}  // namespace platform::qt
