#pragma once
// What the tests and the benchmarks share in driving the real game: game
// time run on by hand with the wall clock beside it, and the control a finger
// would reach.
#include <QQuickItem>
#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/scheduler.h"

namespace stage_driver {

// Game time runs on by `ms`, timer by timer, so that the wall clock's
// `wallMs` moves with it; `afterStep` runs after each step.
inline void runGameTime(platform::Scheduler& scheduler, std::int64_t& wallMs, std::int64_t ms,
                        const std::function<void()>& afterStep = {}) {
  std::int64_t end = scheduler.now() + ms;
  while (scheduler.now() < end) {
    std::int64_t due = scheduler.nextDue();
    std::int64_t next = (due < 0 || due > end) ? end : std::max(due, scheduler.now());
    wallMs += next - scheduler.now();
    scheduler.advanceTo(next);
    if (afterStep) afterStep();
  }
}

// The topmost shown item below `root` whose name passes: later siblings and
// higher z draw above, so it is the last match of a walk in that order.
inline QQuickItem* topmostShown(QQuickItem* root,
                                const std::function<bool(const QString&)>& named) {
  QQuickItem* best = nullptr;
  std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    if (named(item->objectName())) best = item;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* c : children) walk(c);
  };
  walk(root);
  return best;
}

}  // namespace stage_driver
