#include "rating/database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>
#include <atomic>
#include <cstdio>

namespace rating {
namespace {

std::atomic<int> instances{0};

bool postgres(const QString& where) {
  return where.startsWith("postgresql://") || where.startsWith("postgres://");
}

void configure(QSqlDatabase& db, const QString& where) {
  if (!postgres(where)) {
    db.setDatabaseName(where);
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
    return;
  }
  QUrl url(where);
  db.setHostName(url.host());
  db.setPort(url.port(5432));
  db.setUserName(url.userName());
  db.setPassword(url.password());
  db.setDatabaseName(url.path().mid(1));
  db.setConnectOptions("connect_timeout=3");
}

QVariant value(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }

}  // namespace

Database::Database(QString where)
    : where_(std::move(where)), prefix_(QString("rating-%1-").arg(instances++)) {}

Database::~Database() {
  // Only this thread's connection can be closed here; the others end with
  // their threads' process.
  QString name = prefix_ + QString::number(reinterpret_cast<quintptr>(QThread::currentThread()));
  if (QSqlDatabase::contains(name)) {
    { QSqlDatabase::database(name, false).close(); }
    QSqlDatabase::removeDatabase(name);
  }
}

QString Database::connection() {
  QString name = prefix_ + QString::number(reinterpret_cast<quintptr>(QThread::currentThread()));
  if (!QSqlDatabase::contains(name)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(postgres(where_) ? "QPSQL" : "QSQLITE", name);
    configure(db, where_);
  }
  QSqlDatabase db = QSqlDatabase::database(name, false);
  if (db.isOpen()) return name;
  if (!db.open()) {
    std::fprintf(stderr, "rating: database unreachable: %s\n",
                 qPrintable(db.lastError().databaseText()));
    return {};
  }
  if (!ensureSchema(name)) {
    db.close();
    return {};
  }
  return name;
}

bool Database::ensureSchema(const QString& name) {
  QSqlDatabase db = QSqlDatabase::database(name, false);
  QSqlQuery q(db);
  if (!postgres(where_)) {
    // Durable on commit; readers never wait for the writer.
    q.exec("PRAGMA journal_mode=WAL");
    q.exec("PRAGMA synchronous=FULL");
  } else {
    q.exec("SET client_min_messages TO WARNING");  // no notice for a table already made
  }
  const char* statements[] = {
      "CREATE TABLE IF NOT EXISTS \"PlayerObjects\" (\"key\" TEXT PRIMARY KEY, "
      "\"owner\" TEXT NOT NULL, \"level\" INTEGER, \"flag\" INTEGER, \"mail\" TEXT)",
      "CREATE INDEX IF NOT EXISTS \"level\" ON \"PlayerObjects\" (\"level\" DESC)"};
  for (const char* s : statements) {
    // Copies starting together may race to make the table: the loser sees it made.
    if (!q.exec(s) && !q.exec(s)) return false;
  }
  return true;
}

void Database::drop(const QString& name) { QSqlDatabase::database(name, false).close(); }

bool Database::reachable() {
  QString name = connection();
  if (name.isEmpty()) return false;
  QSqlQuery q(QSqlDatabase::database(name, false));
  if (q.exec("SELECT 1")) return true;
  drop(name);
  return false;
}

std::optional<Row> Database::find(const std::string& key, bool& ok) {
  ok = false;
  QString name = connection();
  if (name.isEmpty()) return std::nullopt;
  QSqlQuery q(QSqlDatabase::database(name, false));
  q.prepare(
      "SELECT \"owner\", \"level\", \"flag\", \"mail\" FROM \"PlayerObjects\" "
      "WHERE \"key\" = ?");
  q.addBindValue(QString::fromStdString(key));
  if (!q.exec()) {
    drop(name);
    return std::nullopt;
  }
  ok = true;
  if (!q.next()) return std::nullopt;
  Row row;
  row.key = key;
  row.owner = q.value(0).toString().toStdString();
  if (!q.value(1).isNull()) row.level = q.value(1).toInt();
  if (!q.value(2).isNull()) row.flag = q.value(2).toInt();
  if (!q.value(3).isNull()) row.mail = q.value(3).toString().toStdString();
  return row;
}

Outcome Database::save(const std::string& key, const std::string& owner, int level, int flag,
                       const std::string& mail) {
  QString name = connection();
  if (name.isEmpty()) return Outcome::Unavailable;
  QSqlDatabase db = QSqlDatabase::database(name, false);
  // The first save binds the name to its secret: of racing writers exactly
  // one inserts, and the update below accepts only the owner.
  QSqlQuery insert(db);
  insert.prepare(
      "INSERT INTO \"PlayerObjects\" (\"key\", \"owner\", \"level\", \"flag\", \"mail\") "
      "VALUES (?, ?, ?, ?, ?) ON CONFLICT (\"key\") DO NOTHING");
  for (QVariant v : {QVariant(QString::fromStdString(key)), QVariant(QString::fromStdString(owner)),
                     value(level), value(flag), QVariant(QString::fromStdString(mail))})
    insert.addBindValue(v);
  if (!insert.exec()) {
    drop(name);
    return Outcome::Unavailable;
  }
  if (insert.numRowsAffected() == 1) return Outcome::Done;
  QSqlQuery update(db);
  update.prepare(
      "UPDATE \"PlayerObjects\" SET \"level\" = ?, \"flag\" = ?, \"mail\" = ? "
      "WHERE \"key\" = ? AND \"owner\" = ?");
  for (QVariant v :
       {value(level), value(flag), QVariant(QString::fromStdString(mail)),
        QVariant(QString::fromStdString(key)), QVariant(QString::fromStdString(owner))})
    update.addBindValue(v);
  if (!update.exec()) {
    drop(name);
    return Outcome::Unavailable;
  }
  return update.numRowsAffected() == 1 ? Outcome::Done : Outcome::Refused;
}

std::optional<std::vector<Row>> Database::top(int limit) {
  QString name = connection();
  if (name.isEmpty()) return std::nullopt;
  QSqlQuery q(QSqlDatabase::database(name, false));
  q.setForwardOnly(true);
  q.prepare(
      "SELECT \"key\", \"level\", \"flag\" FROM \"PlayerObjects\" "
      "WHERE \"level\" IS NOT NULL ORDER BY \"level\" DESC LIMIT ?");
  q.addBindValue(limit);
  if (!q.exec()) {
    drop(name);
    return std::nullopt;
  }
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(limit));
  while (q.next()) {
    Row row;
    row.key = q.value(0).toString().toStdString();
    row.level = q.value(1).toInt();
    if (!q.value(2).isNull()) row.flag = q.value(2).toInt();
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace rating
