#pragma once
// The table "PlayerObjects" with its index "level", on SQLite or PostgreSQL.
// Each thread gets its own connection; a connection that failed is opened
// again on the next call, so the service recovers when the database returns.
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace rating {

struct Row {
  std::string key;
  std::optional<int> level, flag;
  std::optional<std::string> mail;
  std::string owner;  // hash of the secret that first saved the row
};

enum class Outcome { Done, Refused, Unavailable };

class Database {
 public:
  // `where`: an SQLite file, or postgresql://user:password@host:port/name.
  explicit Database(QString where);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  bool reachable();
  // nullopt with `ok` false when the database cannot be reached.
  std::optional<Row> find(const std::string& key, bool& ok);
  // Writes the row when it is new or when `owner` owns it.
  Outcome save(const std::string& key, const std::string& owner, int level, int flag,
               const std::string& mail);
  // The objects with a level, highest first.
  std::optional<std::vector<Row>> top(int limit);

 private:
  QString connection();
  bool ensureSchema(const QString& name);
  void drop(const QString& name);

  QString where_;
  QString prefix_;
};

}  // namespace rating
