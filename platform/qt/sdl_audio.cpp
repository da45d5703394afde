#include "platform/qt/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QResource>
#include <cstdio>

namespace platform::qt {

namespace {
constexpr int kMusicHandle = 1 << 20;  // effects use their channel number + 1
int mixVolume(double v) { return static_cast<int>(v * MIX_MAX_VOLUME + 0.5); }
}  // namespace

namespace {
// Sound libraries below SDL print their own complaints when no device exists;
// the game says it once, in its own words.
bool openQuietly() {
  std::fflush(stderr);
  int saved = dup(STDERR_FILENO);
  int null = open("/dev/null", O_WRONLY);
  if (null >= 0) dup2(null, STDERR_FILENO);
  // The game's own signals stay the platform's: SDL would turn SIGTERM into
  // an event that nobody reads, and the game could not be stopped.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  bool ok = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (saved >= 0) {
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  if (null >= 0) close(null);
  return ok;
}
}  // namespace

SdlAudio::SdlAudio() {
  if (!openQuietly()) {
    std::fprintf(stderr, "ruravadid: no sound device (%s); the game runs silent\n", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(16);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (Clip& c : clips_) {
    if (c.music) Mix_FreeMusic(c.music);
    if (c.chunk) Mix_FreeChunk(c.chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

Audio::Sound SdlAudio::load(std::string_view name) {
  Clip c;
  c.name = name;
  QString path = QString(":/assets/audio/%1.ogg").arg(QString::fromUtf8(name.data(), name.size()));
  // Stored as it is, a sound is read in place: no copy of all the music on the heap.
  QResource resource(path);
  QFile f(path);
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
    c.data = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                     static_cast<qsizetype>(resource.size()));
  else if (f.open(QIODevice::ReadOnly))
    c.data = f.readAll();
  else
    std::fprintf(stderr, "ruravadid: sound %s is missing\n", c.name.c_str());
  clips_.push_back(std::move(c));
  return static_cast<Sound>(clips_.size() - 1);
}

Audio::Playing SdlAudio::playMusic(Sound sound, int repeats, double volume) {
  if (!open_) return 0;
  Clip& c = clip(sound);
  if (!c.music && !c.data.isEmpty()) {
    // The data stays in memory; the decoder streams from it as it plays.
    c.music =
        Mix_LoadMUS_RW(SDL_RWFromConstMem(c.data.constData(), static_cast<int>(c.data.size())), 1);
  }
  Mix_HaltMusic();
  if (!c.music) return 0;
  Mix_VolumeMusic(mixVolume(volume));
  Mix_PlayMusic(c.music, repeats < 1 ? 1 : repeats);
  return kMusicHandle;
}

Audio::Playing SdlAudio::playEffect(Sound sound, double volume) {
  if (!open_) return 0;
  Clip& c = clip(sound);
  if (!c.chunk && !c.data.isEmpty())
    c.chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(c.data.constData(), static_cast<int>(c.data.size())), 1);
  if (!c.chunk) return 0;
  int channel = Mix_PlayChannel(-1, c.chunk, 0);
  if (channel < 0) return 0;
  Mix_Volume(channel, mixVolume(volume));
  return channel + 1;
}

void SdlAudio::setVolume(Playing playing, double volume) {
  if (!open_ || playing == 0) return;
  if (playing == kMusicHandle)
    Mix_VolumeMusic(mixVolume(volume));
  else
    Mix_Volume(playing - 1, mixVolume(volume));
}

void SdlAudio::stopMusic() {
  if (open_) Mix_HaltMusic();
}

}  // namespace platform::qt
