// The yardstick of the launch: an empty Qt Quick window, started and drawn
// the way the game is, reporting its frames in the game's frame-log format.
#include <QGuiApplication>
#include <QQuickView>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQuickView view;
  QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [] {
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    std::fprintf(stderr, "frame %lld empty 0\n", static_cast<long long>(us));
    std::fflush(stderr);
  });
  view.resize(480, 800);
  view.show();
  return app.exec();
}
