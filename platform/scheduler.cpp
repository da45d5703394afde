#include "platform/scheduler.h"

#include <limits>

namespace platform {

TimerId Scheduler::every(std::int64_t periodMs, std::function<void()> fn) {
  TimerId id = nextId_++;
  timers_[id] = {now_ + periodMs, periodMs, std::make_shared<std::function<void()>>(std::move(fn))};
  return id;
}

TimerId Scheduler::after(std::int64_t delayMs, std::function<void()> fn) {
  TimerId id = nextId_++;
  timers_[id] = {now_ + delayMs, 0, std::make_shared<std::function<void()>>(std::move(fn))};
  return id;
}

TimerId Scheduler::eachFrame(std::function<void()> fn) {
  if (frames_.empty()) nextFrame_ = now_ + kFrameMs;
  TimerId id = nextId_++;
  frames_[id] = std::make_shared<std::function<void()>>(std::move(fn));
  return id;
}

void Scheduler::cancel(TimerId id) {
  timers_.erase(id);
  frames_.erase(id);
}

bool Scheduler::active(TimerId id) const { return timers_.count(id) || frames_.count(id); }

std::int64_t Scheduler::nextDue() const {
  std::int64_t due = std::numeric_limits<std::int64_t>::max();
  for (const auto& [id, t] : timers_) due = std::min(due, t.due);
  if (!frames_.empty()) due = std::min(due, nextFrame_);
  return due == std::numeric_limits<std::int64_t>::max() ? -1 : due;
}

void Scheduler::advanceTo(std::int64_t time) {
  for (;;) {
    std::int64_t due = nextDue();
    if (due < 0 || due > time) break;
    now_ = std::max(now_, due);
    if (!frames_.empty() && nextFrame_ <= now_) {
      nextFrame_ += kFrameMs;
      // A step may cancel itself or others: run over a copy of the ids.
      std::vector<TimerId> ids;
      for (const auto& [id, fn] : frames_) ids.push_back(id);
      for (TimerId id : ids) {
        auto it = frames_.find(id);
        if (it != frames_.end()) {
          auto fn = it->second;
          (*fn)();
        }
      }
      continue;
    }
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      if (it->second.due > now_) continue;
      auto fn = it->second.fn;
      if (it->second.period > 0)
        it->second.due += it->second.period;
      else
        timers_.erase(it);
      (*fn)();
      break;  // the map may have changed: look again
    }
  }
  now_ = std::max(now_, time);
}

}  // namespace platform
