#pragma once
#include <string_view>

namespace platform {

// Music streams on one channel; effects overlap on their own channels.
class Audio {
 public:
  using Sound = int;
  using Playing = int;  // 0: nothing playing
  virtual ~Audio() = default;
  virtual Sound load(std::string_view name) = 0;  // assets/audio/<name>.ogg
  // Stops the music that plays and starts this one; repeats -1 plays once.
  virtual Playing playMusic(Sound sound, int repeats, double volume) = 0;
  virtual Playing playEffect(Sound sound, double volume) = 0;
  virtual void setVolume(Playing playing, double volume) = 0;
  virtual void stopMusic() = 0;
};

}  // namespace platform
