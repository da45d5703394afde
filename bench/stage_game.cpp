#include "bench/stage_game.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace bench {

platform::LocalDay GameClock::today() const {
  QDate d = QDateTime::fromMSecsSinceEpoch(ms).date();
  return {d.year(), d.month(), d.day(), d.dayOfWeek() % 7};
}

StageGame::StageGame(const QString& dataDir)
    : terranom_(dataDir + "/terranom.json", "terranom"), time_(dataDir + "/Time.json", "Time") {
  stage_ = std::make_unique<platform::qt::QtStage>(view_, [this] { commit(); });
  ads_ = std::make_unique<platform::qt::LocalAds>(*stage_, scheduler_, dataDir);
  system_ = std::make_unique<platform::qt::QtSystem>(*stage_, scheduler_, dataDir);
  backend_ =
      std::make_unique<platform::qt::QtBackend>(dataDir, "", "ruravadid", [this] { commit(); });
  services_ = std::make_unique<shell::Services>(
      shell::Services{*stage_, scheduler_, tweens_, clock_, random_, audio_, terranom_, time_,
                      *ads_, *system_, assets_, text_, backend_->backend(),
                      shell::Config{"appstream:io.github.ruravadid.Ruravadid",
                                    "qrc:/docs/privacy.html", "ruravadid", "", "en"}});
  QObject::connect(&view_, &QQuickWindow::frameSwapped, [this] {
    lastSwap_ = Clock::now();
    ++swaps_;
  });
  view_.resize(480, 800);
  view_.show();
  game_ = std::make_unique<shell::GameRoot>(*services_);
  commit();
  frame(Clock::now());
}

StageGame::~StageGame() {
  game_.reset();
  commit();
  view_.setSource({});  // the artwork goes while the stage's helpers it binds to are there
}

void StageGame::commit() {
  terranom_.commit();
  time_.commit();
}

void StageGame::run(std::int64_t ms) {
  std::int64_t end = scheduler_.now() + ms;
  while (scheduler_.now() < end) {
    std::int64_t due = scheduler_.nextDue();
    std::int64_t next = (due < 0 || due > end) ? end : std::max(due, scheduler_.now());
    clock_.ms += next - scheduler_.now();
    scheduler_.advanceTo(next);
    commit();
  }
  QCoreApplication::processEvents();
}

double StageGame::step() {
  Clock::time_point start = Clock::now();
  std::int64_t next = scheduler_.now() + platform::Scheduler::kFrameMs;
  clock_.ms += platform::Scheduler::kFrameMs;
  scheduler_.advanceTo(next);
  commit();
  return frame(start);
}

double StageGame::frame(Clock::time_point since) {
  // A frame is asked for even when nothing changed, so that every step and
  // every tap is closed by exactly one swapped frame.
  int before = swaps_;
  view_.update();
  QEventLoop loop;
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
  auto done = QObject::connect(&view_, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                               Qt::QueuedConnection);
  giveUp.start(5000);
  if (swaps_ == before) loop.exec();
  QObject::disconnect(done);
  if (swaps_ == before) {
    std::fprintf(stderr, "stage_bench: no frame was drawn within 5 s\n");
    std::exit(1);
  }
  return ms(since, lastSwap_);
}

double StageGame::tap(const std::string& name) {
  QQuickItem* item = find(name);
  if (!item) {
    std::fprintf(stderr, "stage_bench: no shown control named %s (screen %d)\n", name.c_str(),
                 game_->N);
    std::exit(1);
  }
  QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  Clock::time_point start = Clock::now();
  int screen = game_->N;
  QTest::mouseClick(&view_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
  double t = frame(start);
  // The slow ones, named in the log, for whoever profiles them.
  if (t >= 16)
    std::fprintf(stderr, "slow tap: %s on screen %d: %.1f ms\n", name.c_str(), screen, t);
  return t;
}

QQuickItem* StageGame::topmost(const std::function<bool(const QString&)>& named) const {
  // Later siblings and higher z draw above: the last match of a walk in that order.
  QQuickItem* best = nullptr;
  std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    if (named(item->objectName())) best = item;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* c : children) walk(c);
  };
  walk(view_.rootObject());
  return best;
}

QQuickItem* StageGame::find(const std::string& name) const {
  const QString wanted = QString::fromStdString(name);
  return topmost([&](const QString& n) { return n == wanted; });
}

QQuickItem* StageGame::findPrefix(const std::string& prefix) const {
  const QString wanted = QString::fromStdString(prefix);
  return topmost([&](const QString& n) { return n.startsWith(wanted); });
}

std::string StageGame::text(const std::string& name) const {
  QQuickItem* item = find(name);
  return item ? item->property("text").toString().toStdString() : "";
}

}  // namespace bench
