#include "platform/qt/frame_log.h"

#include <QQuickItem>
#include <chrono>
#include <cstdio>

namespace platform::qt {

namespace {
// The shown screen's artwork name: its QML type is named after its file.
QByteArray shownScreen(QQuickView& view) {
  auto* layer =
      view.rootObject() ? view.rootObject()->findChild<QQuickItem*>("screenLayer") : nullptr;
  if (!layer) return "-";
  for (QQuickItem* item : layer->childItems())
    if (item->isVisible()) {
      QByteArray type = item->metaObject()->className();
      return type.left(type.indexOf("_QML"));
    }
  return "-";
}

// How many panels stand over the screen.
int shownPanels(QQuickView& view) {
  auto* layer =
      view.rootObject() ? view.rootObject()->findChild<QQuickItem*>("overlayLayer") : nullptr;
  int shown = 0;
  for (QQuickItem* item : layer ? layer->childItems() : QList<QQuickItem*>{})
    shown += item->isVisible();
  return shown;
}
}  // namespace

void logFramesIfAsked(QQuickView& view) {
  if (!qEnvironmentVariableIsSet("RURAVADID_FRAME_LOG")) return;
  QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&view] {
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    std::fprintf(stderr, "frame %lld %s %d\n", static_cast<long long>(us),
                 shownScreen(view).constData(), shownPanels(view));
    std::fflush(stderr);
  });
}

}  // namespace platform::qt
