#pragma once
#include <QByteArray>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace platform::qt {

// Music is streamed from the shipped Ogg files; effects are decoded once.
// Without a sound device every call is silent.
class SdlAudio : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  bool available() const { return open_; }

  Sound load(std::string_view name) override;
  Playing playMusic(Sound sound, int repeats, double volume) override;
  Playing playEffect(Sound sound, double volume) override;
  void setVolume(Playing playing, double volume) override;
  void stopMusic() override;

 private:
  struct Clip {
    std::string name;
    QByteArray data;
    _Mix_Music* music = nullptr;
    Mix_Chunk* chunk = nullptr;
  };
  Clip& clip(Sound s) { return clips_[static_cast<std::size_t>(s)]; }

  bool open_ = false;
  std::vector<Clip> clips_;
  int musicPlaying_ = 0;
};

}  // namespace platform::qt
