#pragma once
#include <QByteArray>
#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"

struct _Mix_Music;
struct Mix_Chunk;
struct SDL_RWops;

namespace platform::qt {

struct SoundLibrary;

// Music is streamed from the shipped Ogg files; effects are decoded once.
// The sound libraries are loaded when asked, on a thread of their own, and
// the device is opened once they are there; what is played before then
// waits for it. Without a sound device every call is silent.
class SdlAudio : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  // Loads the libraries on their own thread; the event loop opens the device
  // when they are there.
  void openSoon();
  // Loads the libraries if they are not there yet, opens the device and plays
  // what was asked meanwhile. Later calls only answer whether there is sound.
  bool open();

  Sound load(std::string_view name) override;
  Playing playMusic(Sound sound, int repeats, double volume) override;
  Playing playEffect(Sound sound, double volume) override;
  void setVolume(Playing playing, double volume) override;
  void stopMusic() override;

 private:
  struct Clip {
    std::string name;
    QByteArray data;
    Mix_Chunk* chunk = nullptr;
  };
  struct Asked {
    Sound sound;
    int repeats;
    double volume;
  };
  Clip& clip(Sound s) { return clips_[static_cast<std::size_t>(s)]; }
  SDL_RWops* readerOf(const Clip& c) const;  // for the mixer to read the clip in place
  Playing startMusic(const Asked& a);
  Playing startEffect(Sound sound, double volume);

  std::unique_ptr<SoundLibrary> sdl_;
  std::thread loading_;
  QObject arrival_;      // what the loading thread calls back through
  bool opened_ = false;  // open() has run
  bool open_ = false;    // and found a device
  std::vector<Clip> clips_;
  _Mix_Music* music_ = nullptr;      // the decoder of the newest music
  Sound musicSound_ = -1;            // and its sound
  std::optional<Asked> musicAsked_;  // before open(): the newest music
  std::vector<Asked> effectsAsked_;  // and every effect
};

}  // namespace platform::qt
