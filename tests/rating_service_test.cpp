// The rating service as a separate process on loopback, on SQLite and on
// PostgreSQL: its rules, its refusals, races and a crash under load.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/json.h"
#include "rating/database.h"
#include "rating/service.h"
#include "tests/rating_server.h"

using namespace testing_rating;

namespace {

struct Answer {
  int status = 0;
  std::optional<platform::Json> body;
};

class Service : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam() && !std::getenv("RURAVADID_TEST_POSTGRES"))
      GTEST_SKIP() << "no PostgreSQL for this run (./test starts one)";
    database = freshDatabase(GetParam(), tmp.path().toStdString());
    server = std::make_unique<ServerProcess>(database);
  }

  Answer post(const std::string& op, const std::string& body, ServerProcess* to = nullptr) {
    httplib::Client c("127.0.0.1", (to ? to : server.get())->port());
    c.set_read_timeout(10, 0);
    auto r = c.Post(("/v1/" + op).c_str(), body, "application/json");
    if (!r) return {};
    return {r->status, platform::parseJson(r->body)};
  }
  static std::string caller(const std::string& user, int secret) {
    return "\"game\":\"ruravadid\",\"user\":" + platform::Json(user).dump() + ",\"secret\":\"" +
           secretOf(secret) + "\"";
  }
  Answer save(const std::string& user, int secret, int level, int flag = 8,
              const std::string& mail = "a@b.c") {
    return post("save", "{" + caller(user, secret) + ",\"level\":" + std::to_string(level) +
                            ",\"flag\":" + std::to_string(flag) +
                            ",\"mail\":" + platform::Json(mail).dump() + "}");
  }
  Answer load(const std::string& user, int secret) {
    return post("load", "{" + caller(user, secret) + "}");
  }
  // key:level of the ranking, in order.
  std::vector<std::string> ranking(ServerProcess* to = nullptr) {
    Answer a =
        post("range",
             R"({"game":"ruravadid","table":"PlayerObjects","index":"level","limit":1000})", to);
    std::vector<std::string> out;
    if (a.status != 200) return {"status " + std::to_string(a.status)};
    for (const platform::Json& o : *a.body->get("objects")->array()) {
      EXPECT_EQ(o.get("mail"), nullptr) << "the ranking shows no addresses";
      out.push_back(*o.get("key")->string() + ":" + std::to_string(int(*o.get("level")->number())));
    }
    return out;
  }

  QTemporaryDir tmp;
  std::string database;
  std::unique_ptr<ServerProcess> server;
};

TEST_P(Service, RankingIsByLevelHighestFirstAndAtMostTheLimit) {
  EXPECT_EQ(save("Ann", 1, 3).status, 200);
  EXPECT_EQ(save("Bob", 2, 7).status, 200);
  EXPECT_EQ(save("Cy", 3, 5).status, 200);
  EXPECT_EQ(save("Ann", 1, 9).status, 200);  // a later connection raises Ann
  EXPECT_EQ(ranking(), (std::vector<std::string>{"Ann:9", "Bob:7", "Cy:5"}));
  Answer two =
      post("range", R"({"game":"ruravadid","table":"PlayerObjects","index":"level","limit":2})");
  EXPECT_EQ(two.body->get("objects")->array()->size(), 2u);
}

TEST_P(Service, OnlyTheFirstSecretWritesANameAndOnlyItSeesTheMail) {
  ASSERT_EQ(save("Ann", 1, 4, 8, "ann@example.org").status, 200);
  Answer other = save("Ann", 2, 60, 1, "evil@example.org");
  EXPECT_EQ(other.status, 403);
  EXPECT_NE(other.body->get("error"), nullptr);
  EXPECT_EQ(ranking(), std::vector<std::string>{"Ann:4"});
  Answer mine = load("Ann", 1), theirs = load("Ann", 2);
  EXPECT_EQ(*mine.body->get("mail")->string(), "ann@example.org");
  EXPECT_EQ(theirs.body->get("mail"), nullptr);
  // The taken name still shows its level to the name check.
  EXPECT_EQ(*theirs.body->get("level")->number(), 4);
  EXPECT_EQ(load("Nobody", 2).body->get("level"), nullptr);
  // The service keeps a hash of the secret, never the secret itself.
  rating::Database db(QString::fromStdString(database));
  bool ok = false;
  auto row = db.find("Ann", ok);
  ASSERT_TRUE(ok && row);
  EXPECT_EQ(row->owner, rating::secretHash(secretOf(1)));
  EXPECT_EQ(row->owner.find(secretOf(1)), std::string::npos);
}

TEST_P(Service, BadRequestsGetA4xxWithAMessageAndChangeNothing) {
  ASSERT_EQ(save("Ann", 1, 4).status, 200);
  std::string ann = caller("Ann", 1);
  std::string sec = "\"secret\":\"" + secretOf(1) + "\"";
  struct Case {
    const char* what;
    std::string op, body;
    int status;
  } cases[] = {
      {"wrong game", "save",
       "{\"game\":\"other\",\"user\":\"Ann\"," + sec + ",\"level\":50,\"flag\":1,\"mail\":\"m\"}",
       403},
      {"no user id", "sign-in", "{\"game\":\"ruravadid\"," + sec + "}", 400},
      {"no user id to save", "save",
       "{\"game\":\"ruravadid\"," + sec + ",\"level\":50,\"flag\":1,\"mail\":\"m\"}", 400},
      {"21 characters", "save",
       "{" + caller("ÄbcdefghijKlmnopqrstu", 1) + ",\"level\":5,\"flag\":1,\"mail\":\"m\"}", 400},
      {"level 0", "save", "{" + ann + ",\"level\":0,\"flag\":1,\"mail\":\"m\"}", 400},
      {"level past the top", "save", "{" + ann + ",\"level\":1000001,\"flag\":1,\"mail\":\"m\"}",
       400},
      {"level not whole", "save", "{" + ann + ",\"level\":5.5,\"flag\":1,\"mail\":\"m\"}", 400},
      {"flag 197", "save", "{" + ann + ",\"level\":50,\"flag\":197,\"mail\":\"m\"}", 400},
      {"flag -1", "save", "{" + ann + ",\"level\":50,\"flag\":-1,\"mail\":\"m\"}", 400},
      {"level as text", "save", "{" + ann + ",\"level\":\"50\",\"flag\":1,\"mail\":\"m\"}", 400},
      {"malformed JSON", "save", "{" + ann + ",\"level\":50,", 400},
      {"broken UTF-8", "save",
       "{" + caller("A\xC3(", 1) + ",\"level\":50,\"flag\":1,\"mail\":\"m\"}", 400},
      {"short secret", "save",
       "{\"game\":\"ruravadid\",\"user\":\"Ann\",\"secret\":\"abc\",\"level\":50,\"flag\":1,"
       "\"mail\":\"m\"}",
       400},
      {"oversized body", "save",
       "{" + ann + ",\"level\":50,\"flag\":1,\"mail\":\"" + std::string(5000, 'm') + "\"}", 413},
      {"unknown table", "range",
       R"({"game":"ruravadid","table":"Users","index":"level","limit":5})", 404},
      {"limit past 1000", "range",
       R"({"game":"ruravadid","table":"PlayerObjects","index":"level","limit":1001})", 400},
  };
  for (const Case& c : cases) {
    Answer a = post(c.op, c.body);
    EXPECT_EQ(a.status, c.status) << c.what;
    if (c.status != 413) {
      ASSERT_TRUE(a.body && a.body->get("error")) << c.what;
      EXPECT_FALSE(a.body->get("error")->string()->empty()) << c.what;
    }
  }
  EXPECT_EQ(ranking(), std::vector<std::string>{"Ann:4"});
}

TEST_P(Service, NamesReachTheDatabaseOnlyAsValues) {
  const std::string names[] = {"x');DROP TABLE x;--", "O'Brien", "%\\_*", "Ünal 🌍"};
  int secret = 10;
  for (const std::string& n : names) EXPECT_EQ(save(n, ++secret, 2).status, 200) << n;
  EXPECT_EQ(ranking().size(), 4u);
  EXPECT_EQ(*load(names[0], 11).body->get("key")->string(), names[0]);
}

TEST_P(Service, OfManyInstallationsRacingForOneNameExactlyOneGetsIt) {
  constexpr int kRacers = 48;
  std::atomic<int> won{0}, refused{0};
  std::vector<std::thread> racers;
  for (int k = 0; k < kRacers; ++k)
    racers.emplace_back([&, k] {
      int status = save("Contested", 100 + k, 1 + k).status;
      (status == 200 ? won : refused)++;
    });
  for (auto& t : racers) t.join();
  EXPECT_EQ(won.load(), 1);
  EXPECT_EQ(refused.load(), kRacers - 1);
  EXPECT_EQ(ranking().size(), 1u);
}

TEST_P(Service, AKilledServerHasLostNoAcknowledgedSave) {
  constexpr int kWriters = 16;
  std::mutex m;
  std::map<std::string, int> acknowledged;  // name -> last level the server confirmed
  std::atomic<bool> run{true};
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      std::string name = "Writer" + std::to_string(w);
      for (int level = 1; run && level < 100000; ++level) {
        if (save(name, 200 + w, level).status != 200) continue;  // refused: not acknowledged
        std::lock_guard<std::mutex> lock(m);
        acknowledged[name] = level;
      }
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_EQ(server->stop(SIGKILL), -SIGKILL);
  run = false;
  for (auto& t : writers) t.join();
  ASSERT_FALSE(acknowledged.empty()) << "the load reached the server";
  server->start();
  std::map<std::string, int> kept;
  for (const std::string& row : ranking()) {
    auto colon = row.find(':');
    kept[row.substr(0, colon)] = std::stoi(row.substr(colon + 1));
  }
  for (const auto& [name, level] : acknowledged) EXPECT_GE(kept[name], level) << name;
}

TEST_P(Service, CopiesShareOneDatabaseAndStopCleanlyOnSigterm) {
  ServerProcess second(database);
  ASSERT_EQ(save("Ann", 1, 4).status, 200);
  EXPECT_EQ(ranking(&second), std::vector<std::string>{"Ann:4"});
  EXPECT_EQ(
      post("join", "{" + caller("Ann", 1) + ",\"room\":\"test\",\"type\":\"MyCode\"}", &second)
          .status,
      200);
  EXPECT_EQ(second.stop(SIGTERM), 0);
  EXPECT_EQ(server->stop(SIGTERM), 0);
}

INSTANTIATE_TEST_SUITE_P(Databases, Service, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PostgreSQL" : "SQLite"; });

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
