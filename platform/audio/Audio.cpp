#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/sys/Library.h"
#include "platform/sys/Log.h"

namespace platform::audio {

namespace {
constexpr int kMixRate = 22050;
}  // namespace

// SDL2_mixer is loaded when the first sound is about to play, not at start: with it come its
// codecs and theirs (fluidsynth, jack, glib, readline and more), which the first frame does not
// need.
struct MixerApi {
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&::Mix_LoadMUS) LoadMUS = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
  decltype(&::Mix_Playing) Playing = nullptr;
  decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;
};

namespace {

// The library, loaded once; null, with a line on the log, when it cannot be.
const MixerApi* LoadMixer() {
  static std::once_flag once;
  static const MixerApi* loaded = nullptr;
  std::call_once(once, [] {
    std::string why;
    void* lib = sys::OpenLibrary("libSDL2_mixer-2.0.so.0", why);
    if (lib == nullptr) {
      sys::Log("audio: cannot load SDL2_mixer, sound off (" + why + ")");
      return;
    }
    static MixerApi api;
    sys::SymbolBinder bind(lib);
    bind(api.OpenAudio, "Mix_OpenAudio");
    bind(api.CloseAudio, "Mix_CloseAudio");
    bind(api.AllocateChannels, "Mix_AllocateChannels");
    bind(api.LoadWAV_RW, "Mix_LoadWAV_RW");
    bind(api.LoadMUS, "Mix_LoadMUS");
    bind(api.FreeChunk, "Mix_FreeChunk");
    bind(api.FreeMusic, "Mix_FreeMusic");
    bind(api.PlayChannel, "Mix_PlayChannel");
    bind(api.PlayMusic, "Mix_PlayMusic");
    bind(api.HaltChannel, "Mix_HaltChannel");
    bind(api.HaltMusic, "Mix_HaltMusic");
    bind(api.Playing, "Mix_Playing");
    bind(api.PlayingMusic, "Mix_PlayingMusic");
    if (!bind.Complete()) {
      sys::Log("audio: the SDL2_mixer found lacks functions the game uses, sound off");
      return;
    }
    loaded = &api;
  });
  return loaded;
}

}  // namespace

// ---------------------------------------------------------------- mixer device

struct MixerAudioDevice::Chunk {
  std::string file;
  Mix_Chunk* chunk = nullptr;  // null when the file could not be decoded
};

struct MixerAudioDevice::Music {
  std::string file;
  Mix_Music* music = nullptr;  // null when the file cannot be streamed
};

MixerAudioDevice::MixerAudioDevice() {
  if ((SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      sys::Log(std::string("audio: no audio driver, sound off (") + SDL_GetError() + ")");
      return;
    }
    initedSubsystem_ = true;
  }
  mix_ = LoadMixer();
  if (mix_ == nullptr) return;
  // Every sound of the game is mono at 22,050 Hz: mixed at that rate and channel count nothing
  // is resampled or spread to two channels on the way, and blocks of 2,048 samples (93 ms) wake
  // the mixing thread about 11 times a second while the music plays.
  if (mix_->OpenAudio(kMixRate, MIX_DEFAULT_FORMAT, 1, 2048) != 0) {
    sys::Log(std::string("audio: no sound device, sound off (") + SDL_GetError() + ")");
    return;
  }
  open_ = true;
  mix_->AllocateChannels(8);
}

MixerAudioDevice::~MixerAudioDevice() {
  if (open_) {
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
    for (auto& m : musics_) {
      if (m->music != nullptr) mix_->FreeMusic(m->music);
    }
    for (auto& c : chunks_) {
      if (c->chunk != nullptr) mix_->FreeChunk(c->chunk);
    }
    mix_->CloseAudio();
  }
  if (initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioDevice::NewSource() {
  const int id = sources_++;
  if (open_ && sources_ > mix_->AllocateChannels(-1)) mix_->AllocateChannels(sources_ + 4);
  return id;
}

MixerAudioDevice::Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
  for (auto& c : chunks_) {
    if (c->file == clip.file) return c.get();
  }
  auto c = std::make_unique<Chunk>();
  c->file = clip.file;
  // The stream is closed here rather than by the mixer: SDL_mixer 2.6 loses it when decoding
  // fails.
  if (SDL_RWops* rw = SDL_RWFromFile(clip.file.c_str(), "rb"); rw != nullptr) {
    c->chunk = mix_->LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
  }
  if (c->chunk == nullptr) {
    sys::LogError("audio: cannot decode " + clip.file + ": " + SDL_GetError());
  }
  chunks_.push_back(std::move(c));
  return chunks_.back().get();
}

MixerAudioDevice::Music* MixerAudioDevice::MusicFor(const AudioClip& clip) {
  for (auto& m : musics_) {
    if (m->file == clip.file) return m.get();
  }
  auto m = std::make_unique<Music>();
  m->file = clip.file;
  // Opening a stream reads only the file's header; the samples are decoded as they play.
  m->music = mix_->LoadMUS(clip.file.c_str());
  musics_.push_back(std::move(m));
  return musics_.back().get();
}

void MixerAudioDevice::HaltMusicOf(int source) {
  if (musicSource_ != source) return;
  mix_->HaltMusic();
  musicSource_ = -1;
}

void MixerAudioDevice::Play(int source, const AudioClip& clip, bool loop) {
  if (!open_ || source < 0) return;
  mix_->HaltChannel(source);
  HaltMusicOf(source);
  if (clip.file.empty()) return;
  if (loop && musicSource_ < 0) {
    // Streamed: a long loop starts at once instead of being decoded and resampled whole first.
    if (Music* m = MusicFor(clip); m->music != nullptr && mix_->PlayMusic(m->music, -1) == 0) {
      musicSource_ = source;
      return;
    }
  }
  Chunk* c = ChunkFor(clip);
  if (c->chunk == nullptr) return;
  mix_->PlayChannel(source, c->chunk, loop ? -1 : 0);
}

void MixerAudioDevice::Stop(int source) {
  if (!open_ || source < 0) return;
  mix_->HaltChannel(source);
  HaltMusicOf(source);
}

bool MixerAudioDevice::IsPlaying(int source) const {
  if (!open_ || source < 0) return false;
  if (source == musicSource_) return mix_->PlayingMusic() != 0;
  return mix_->Playing(source) != 0;
}

// ---------------------------------------------------------------- fake device

int FakeAudioDevice::NewSource() {
  states_.emplace_back();
  return static_cast<int>(states_.size()) - 1;
}

void FakeAudioDevice::Play(int source, const AudioClip& clip, bool loop) {
  if (source < 0 || source >= static_cast<int>(states_.size())) return;
  events.push_back({source, clip.name, loop, false});
  // A missing clip cuts off the old sound but plays nothing, as on the real device.
  states_[source].playing = available && !clip.file.empty();
  states_[source].loop = loop;
}

void FakeAudioDevice::Stop(int source) {
  if (source < 0 || source >= static_cast<int>(states_.size())) return;
  events.push_back({source, "", false, true});
  states_[source].playing = false;
}

bool FakeAudioDevice::IsPlaying(int source) const {
  if (source < 0 || source >= static_cast<int>(states_.size())) return false;
  return states_[source].playing;
}

void FakeAudioDevice::FinishAll() {
  for (auto& s : states_) {
    if (!s.loop) s.playing = false;
  }
}

std::vector<std::string> FakeAudioDevice::PlaysOn(int source) const {
  std::vector<std::string> out;
  for (const auto& e : events) {
    if (e.source == source && !e.stop) out.push_back(e.clip);
  }
  return out;
}

// ---------------------------------------------------------------- held mixer device

LazyMixerAudioDevice::LazyMixerAudioDevice() = default;
LazyMixerAudioDevice::~LazyMixerAudioDevice() = default;

bool LazyMixerAudioDevice::Available() const { return mixer_ != nullptr ? mixer_->Available() : held_; }

int LazyMixerAudioDevice::NewSource() {
  if (MixerAudioDevice* m = Mixer()) return m->NewSource();
  return sources_++;
}

void LazyMixerAudioDevice::Play(int source, const AudioClip& clip, bool loop) {
  if (MixerAudioDevice* m = Mixer()) return m->Play(source, clip, loop);
  pending_[source] = Pending{clip, loop};
}

void LazyMixerAudioDevice::Stop(int source) {
  if (MixerAudioDevice* m = Mixer()) return m->Stop(source);
  pending_.erase(source);
}

bool LazyMixerAudioDevice::IsPlaying(int source) const {
  if (mixer_ != nullptr) return mixer_->IsPlaying(source);
  auto it = pending_.find(source);
  return it != pending_.end() && !it->second.clip.file.empty();
}

void LazyMixerAudioDevice::Hold(bool held) {
  held_ = held;
  if (!held_ && !pending_.empty()) Mixer();
}

MixerAudioDevice* LazyMixerAudioDevice::Mixer() {
  if (mixer_ == nullptr && !held_) {
    mixer_ = std::make_unique<MixerAudioDevice>();
    // Numbered as they were handed out: the mixer numbers its sources from 0 in turn.
    for (int i = 0; i < sources_; ++i) mixer_->NewSource();
    for (const auto& [source, p] : pending_) mixer_->Play(source, p.clip, p.loop);
    pending_.clear();
  }
  return mixer_.get();
}

// ---------------------------------------------------------------- default device

namespace {
AudioDevice* g_installed = nullptr;

LazyMixerAudioDevice& Mixer() {
  // Kept for the app's lifetime.
  static LazyMixerAudioDevice* mixer = new LazyMixerAudioDevice();
  return *mixer;
}
}  // namespace

AudioDevice& DefaultAudioDevice() {
  if (g_installed != nullptr) return *g_installed;
  return Mixer();
}

void HoldDefaultAudioDevice(bool held) { Mixer().Hold(held); }

void SetDefaultAudioDevice(AudioDevice* device) { g_installed = device; }

// ---------------------------------------------------------------- source

AudioSource::AudioSource(AudioDevice* device) : device_(device) {}

AudioDevice& AudioSource::Device() const { return device_ != nullptr ? *device_ : DefaultAudioDevice(); }

void AudioSource::Play() {
  AudioDevice& d = Device();
  if (boundTo_ != &d) {
    boundTo_ = &d;
    source_ = d.NewSource();
  }
  if (clip_ == nullptr) {
    d.Stop(source_);
    return;
  }
  d.Play(source_, *clip_, loop_);
}

void AudioSource::Stop() {
  if (boundTo_ == nullptr || boundTo_ != &Device()) return;
  boundTo_->Stop(source_);
}

bool AudioSource::IsPlaying() const {
  if (boundTo_ == nullptr || boundTo_ != &Device()) return false;
  return boundTo_->IsPlaying(source_);
}

}  // namespace platform::audio
