#pragma once
// Everything the game uses from outside itself, handed to the parts that need it.
#include <string>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "platform/text.h"
#include "platform/tween.h"

namespace shell {

struct Config {
  std::string storeLink;
  std::string privacyLink;
  std::string gameId;
  std::string server;
  std::string deviceLanguage;
};

struct Services {
  platform::Stage& stage;
  platform::Scheduler& scheduler;
  platform::Tweens& tweens;
  platform::WallClock& clock;
  platform::Random& random;
  platform::Audio& audio;
  platform::Store& terranom;
  platform::Store& time;
  platform::Ads& ads;
  platform::System& system;
  platform::Assets& assets;
  platform::TextTools& text;
  platform::Backend& backend;  // the rating service
  Config config;
};

}  // namespace shell
