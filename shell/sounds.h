#pragma once
// One music channel and one effects channel, each with an on/off volume.
#include <array>

#include "platform/audio.h"
#include "platform/random.h"
#include "platform/store.h"

namespace shell {

class Sounds {
 public:
  Sounds(platform::Audio& audio, platform::Store& terranom);

  // Start-up: the volumes from the store, the menu music and one click.
  void start();
  void menuMusic();
  void levelMusic(platform::Random& random);  // one of the seven level tracks
  void fanfare();
  void stopMusic();

  void click();
  void note(int k);  // k right answers before this one in the streak, 0..7
  void lifeFanfare();
  void buzzer();

  double musicVolume() const { return volumeControl; }
  double effectsVolume() const { return volumeControl_sound; }
  void setMusicVolume(double v);    // applied to the music playing
  void restoreMusicVolume();        // the player's setting again, after focus comes back
  void setEffectsVolume(double v);  // applied to the newest effect

 private:
  void effect(platform::Audio::Sound s);
  void music(platform::Audio::Sound s, int repeats);

  platform::Audio& audio_;
  platform::Store& terranom_;
  double volumeControl = 1;                    // music volume
  double volumeControl_sound = 1;              // effects volume
  platform::Audio::Playing channel = 0;        // the music playing
  platform::Audio::Playing channelOktava = 0;  // the newest effect
  platform::Audio::Sound Main_menu_sound, Fanfar, Fanfar_life, Gudok, Knopka_;
  std::array<platform::Audio::Sound, 7> myArray_Music;  // level tracks
  std::array<platform::Audio::Sound, 8> massiv_Oktava;  // scale notes C..upper C
};

}  // namespace shell
