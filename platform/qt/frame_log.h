#pragma once
// For the benchmarks: with RURAVADID_FRAME_LOG set, every drawn frame writes
// "frame <microseconds of the monotonic clock> <screen>" to stderr, so that a
// program outside can time the launch and count the frames of an idle screen.
#include <QQuickView>

namespace platform::qt {

// Does nothing unless RURAVADID_FRAME_LOG is set.
void logFramesIfAsked(QQuickView& view);

}  // namespace platform::qt
