#include "platform/qt/qt_clock.h"

#include <QDateTime>

namespace platform::qt {

std::int64_t SystemClock::msSince1970() const { return QDateTime::currentMSecsSinceEpoch(); }

LocalDay SystemClock::today() const {
  QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day(), d.dayOfWeek() % 7};
}

RealTimeDriver::RealTimeDriver(Scheduler& scheduler) : scheduler_(scheduler) {
  elapsed_.start();
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void RealTimeDriver::tick() {
  scheduler_.advanceTo(elapsed_.elapsed());
  if (afterTick_) afterTick_();
  reschedule();
}

void RealTimeDriver::reschedule() {
  std::int64_t due = scheduler_.nextDue();
  if (due < 0) {
    timer_.stop();
    return;
  }
  std::int64_t wait = std::max<std::int64_t>(0, due - elapsed_.elapsed());
  timer_.start(static_cast<int>(wait));
}

}  // namespace platform::qt
