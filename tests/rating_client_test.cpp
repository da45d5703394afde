// The game's rating client: what it accepts from a server, where it may
// send, how it keeps its secret and how long it waits.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>

#include "platform/backend.h"
#include "platform/qt/qt_backend.h"

namespace {

TEST(RatingClient, MalformedOrOversizedAnswersAreFailures) {
  std::string big = "{\"objects\":[" + std::string(600 * 1024, ' ') + "]}";
  struct Case {
    const char* what;
    std::string answer;
  } bad[] = {
      {"not JSON", "<html>"},
      {"cut short", R"({"objects":[{"key":"A","level":3})"},
      {"no list", R"({"rows":[]})"},
      {"level as text", R"({"objects":[{"key":"A","level":"3"}]})"},
      {"level not whole", R"({"objects":[{"key":"A","level":3.5}]})"},
      {"no level", R"({"objects":[{"key":"A","flag":3}]})"},
      {"flag out of range", R"({"objects":[{"key":"A","level":3,"flag":197}]})"},
      {"empty key", R"({"objects":[{"key":"","level":3}]})"},
      {"key of 21 characters", R"({"objects":[{"key":"abcdefghijklmnopqrstu","level":3}]})"},
      {"broken UTF-8", "{\"objects\":[{\"key\":\"A\xC3(\",\"level\":3}]}"},
      {"more than asked for", R"({"objects":[{"key":"A","level":3},{"key":"B","level":2}]})"},
      {"oversized", big},
  };
  for (const Case& c : bad) EXPECT_FALSE(platform::parseRange(c.answer, 1)) << c.what;
  auto good = platform::parseRange(R"({"objects":[{"key":"Ünal","level":3,"flag":196}]})", 1);
  ASSERT_TRUE(good);
  EXPECT_EQ((*good)[0].key, "Ünal");
  EXPECT_EQ((*good)[0].flag, 196);
}

TEST(RatingClient, PlainHttpGoesOnlyToThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {{"https://rating.example.org", true}, {"http://127.0.0.1:8080", true},
               {"http://localhost:8080", true},      {"http://[::1]:8080", true},
               {"http://rating.example.org", false}, {"http://10.0.0.2:8080", false},
               {"ftp://127.0.0.1", false},           {"rating.example.org", false}};
  for (const Case& c : cases)
    EXPECT_EQ(platform::qt::HttpTransport::allowed(QUrl(c.url)), c.allowed) << c.url;
}

TEST(RatingClient, TheSecretIsMadeOnceAndOnlyItsOwnerCanReadIt) {
  QTemporaryDir dir;
  std::string first = platform::qt::installationSecret(dir.path());
  EXPECT_EQ(first.size(), 64u);
  EXPECT_EQ(platform::qt::installationSecret(dir.path()), first);
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() + "/rating-secret").toLocal8Bit().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  QTemporaryDir other;
  EXPECT_NE(platform::qt::installationSecret(other.path()), first);
}

TEST(RatingClient, AServerThatNeverAnswersIsAFailureWithinSeconds) {
  QTcpServer silent;  // takes the connection and says nothing
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  platform::qt::HttpTransport transport("http://127.0.0.1:" + QString::number(silent.serverPort()),
                                        {});
  bool failed = false, answered = false;
  transport.post(
      "sign-in", "{}", [&](int, std::string) { answered = true; }, [&] { failed = true; });
  QElapsedTimer t;
  t.start();
  while (!failed && !answered && t.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(answered);
}

}  // namespace
