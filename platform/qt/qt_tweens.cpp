#include "platform/qt/qt_tweens.h"

#include <QEasingCurve>
#include <algorithm>
#include <memory>

namespace platform::qt {

void QtTweens::to(Control control, TweenTo target, double seconds, Ease ease,
                  std::function<void()> done, double delay) {
  struct State {
    Control c;
    TweenTo from, to;
    std::int64_t start, duration;
    QEasingCurve curve;
    std::function<void()> done;
    bool begun = false;
  };
  auto st = std::make_shared<State>();
  st->c = control;
  st->to = target;
  st->start = scheduler_.now() + static_cast<std::int64_t>(delay * 1000);
  st->duration = std::max<std::int64_t>(1, static_cast<std::int64_t>(seconds * 1000));
  st->curve = QEasingCurve(ease == Ease::OutBack ? QEasingCurve::OutBack : QEasingCurve::OutQuad);
  st->done = std::move(done);
  auto id = std::make_shared<TimerId>(0);
  *id = scheduler_.eachFrame([this, st, id] {
    std::int64_t t = scheduler_.now() - st->start;
    if (t < 0) return;
    if (!st->begun) {
      // Start values are taken when the tween begins, after its delay.
      st->begun = true;
      st->from = {st->c.x(), st->c.y(), st->c.scale(), st->c.opacity()};
    }
    double p = std::min(1.0, static_cast<double>(t) / st->duration);
    double k = st->curve.valueForProgress(p);
    auto lerp = [k](double a, double b) { return a + (b - a) * k; };
    if (st->to.x || st->to.y)
      st->c.setPos(st->to.x ? lerp(*st->from.x, *st->to.x) : *st->from.x,
                   st->to.y ? lerp(*st->from.y, *st->to.y) : *st->from.y);
    if (st->to.scale) st->c.setScale(lerp(*st->from.scale, *st->to.scale));
    if (st->to.opacity) st->c.setOpacity(lerp(*st->from.opacity, *st->to.opacity));
    if (p >= 1) {
      scheduler_.cancel(*id);
      std::erase_if(running_, [&](const Running& r) { return r.id == *id; });
      if (st->done) st->done();
    }
  });
  running_.push_back({*id, control});
}

void QtTweens::stop(Control control) {
  std::erase_if(running_, [&](const Running& r) {
    if (!(r.control == control)) return false;
    scheduler_.cancel(r.id);
    return true;
  });
}

}  // namespace platform::qt
