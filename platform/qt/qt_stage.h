#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/stage.h"

namespace platform::qt {

// Calls a handler when a control's signal fires; lives as the control's
// child, so it goes when the control goes.
class SignalRelay : public QObject {
  Q_OBJECT
 public:
  SignalRelay(QObject* owner, std::function<void()> fn, std::function<void()> after)
      : QObject(owner), fn_(std::move(fn)), after_(std::move(after)) {}
 public slots:
  void fire();

 private:
  std::function<void()> fn_;
  std::function<void()> after_;
};

struct PanelHold {
  bool on = false;
  std::vector<std::function<void()>> waiting;  // the builds of panels shown meanwhile, in order
};

class QtStage : public QObject, public Stage {
  Q_OBJECT
 public:
  // `afterEvent` runs after every handler the stage calls: the place where
  // stores are committed and the clock rescheduled.
  QtStage(QQuickView& view, std::function<void()> afterEvent);
  ~QtStage() override;

  Control create(std::string_view artwork) override;
  void add(Control control) override;
  void remove(Control control) override;
  Control showScreen(std::string_view artwork) override;
  void onSwipe(std::function<void(Swipe)> fn) override { swipe_ = std::move(fn); }
  void onBackKey(std::function<void()> fn) override { back_ = std::move(fn); }
  void onFocus(std::function<void(bool)> fn) override { focus_ = std::move(fn); }

  // Panels shown from now on are built only at showHeldPanels(): the game's
  // first frame shows the screen without waiting for the panels above it.
  void holdPanelsBack();
  void showHeldPanels();

  // The topmost shown modal panel, if any: it takes every tap and swipe.
  bool modalOpen() const;
  void dispatchSwipe(Swipe s);
  void dispatchBack();
  void dispatchFocus(bool active);
  const std::function<void()>& afterEvent() const { return afterEvent_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QQuickItem* make(std::string_view artwork, QQuickItem* parent);
  // After the next frame: the heap's free pages back to the system.
  void returnFreedMemory();
  void layout();

  QQuickView& view_;
  QQuickItem* stage_ = nullptr;
  QQuickItem* screenLayer_ = nullptr;
  QQuickItem* overlayLayer_ = nullptr;
  QPointer<QQuickItem> screen_;
  bool trimQueued_ = false;
  std::map<QString, QPointer<QQuickItem>> keptScreens_;  // hidden between their showings
  std::map<QString, QQmlComponent*> components_;
  double nextZ_ = 1;
  std::shared_ptr<PanelHold> hold_ = std::make_shared<PanelHold>();
  std::function<void(Swipe)> swipe_;
  std::function<void()> back_;
  std::function<void(bool)> focus_;
  std::function<void()> afterEvent_;
  QPointF pressAt_;
  bool pressed_ = false;
  QPoint wheelSum_;
};

}  // namespace platform::qt
