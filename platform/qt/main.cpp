// Ruravadid: a geography quiz for an upright phone screen.
#include <QCommandLineParser>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "platform/device_language.h"
#include "platform/qt/app.h"
#include "platform/qt/frame_log.h"

namespace {
// --help and --version need no display, so they are answered before one is opened.
bool onlyAsking(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    std::string a = argv[k];
    if (a == "--help" || a == "-h" || a == "--help-all" || a == "--version" || a == "-v")
      return true;
  }
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<QCoreApplication> application;
  if (onlyAsking(argc, argv))
    application = std::make_unique<QCoreApplication>(argc, argv);
  else
    application = std::make_unique<QGuiApplication>(argc, argv);
  QCoreApplication& app = *application;
  QGuiApplication::setApplicationName("ruravadid");
  QGuiApplication::setApplicationDisplayName("Ruravadid");
  QGuiApplication::setApplicationVersion(RURAVADID_VERSION);
  QGuiApplication::setDesktopFileName("io.github.ruravadid.Ruravadid");

  QCommandLineParser args;
  args.setApplicationDescription(
      "Ruravadid, a geography quiz about the 197 countries of the world.");
  args.addHelpOption();
  args.addVersionOption();
  QCommandLineOption storeLink("store-link", "Store page of the game.", "url",
                               RURAVADID_STORE_LINK);
  QCommandLineOption privacyLink("privacy-link", "Privacy policy.", "url", RURAVADID_PRIVACY_LINK);
  QCommandLineOption gameId("game-id", "Game identifier at the rating service.", "id",
                            RURAVADID_GAME_ID);
  QCommandLineOption server("server", "Rating server (https://host:port); none: this device only.",
                            "url", RURAVADID_SERVER);
  QCommandLineOption dataDir("data-dir", "Folder of the player's progress.", "folder");
  args.addOptions({storeLink, privacyLink, gameId, server, dataDir});
  args.process(app);

  QString dir =
      args.isSet(dataDir)
          ? args.value(dataDir)
          : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/ruravadid";
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "ruravadid: cannot make the folder %s\n", qPrintable(dir));
    return 1;
  }
  QLockFile lock(dir + "/ruravadid.lock");
  // A lock left by a copy that died is taken over; a live copy keeps it for ever.
  lock.setStaleLockTime(std::numeric_limits<int>::max());
  if (!lock.tryLock(0)) {
    std::fprintf(stderr, "ruravadid: another copy of the game is using %s; this one leaves\n",
                 qPrintable(dir));
    return 1;
  }

  const char* locale = std::getenv("LC_ALL");
  if (!locale || !*locale) locale = std::getenv("LC_MESSAGES");
  if (!locale || !*locale) locale = std::getenv("LANG");

  platform::qt::AppOptions options;
  options.dataDir = dir;
  options.config = {args.value(storeLink).toStdString(), args.value(privacyLink).toStdString(),
                    args.value(gameId).toStdString(), args.value(server).toStdString(),
                    platform::deviceLanguageCode(locale ? locale : "C")};
  platform::qt::loadFonts();
  platform::qt::App game(options);
  game.view().setTitle("Ruravadid");
  game.view().resize(480, 800);
  platform::qt::logFramesIfAsked(game.view());
  game.view().show();
  return app.exec();
}
