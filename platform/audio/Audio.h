#pragma once
// Audio playback: clips and sources over SDL2_mixer.
//
// A clip is a sound loaded by resource path ("sound/Button"); a source plays one clip at a time,
// once or looping. Setting a new clip and playing cuts off what the source was playing; two
// sources sound together. With no sound device the game runs silent: a failed open turns sound
// off and nothing reports an error.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::audio {

struct MixerApi;

// A sound by resource path. `file` is the file it is read from; empty when the resource is
// missing, in which case playing it plays nothing.
struct AudioClip {
  std::string name;
  std::string file;
};

// What actually makes sound. Sources are numbered by the device.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // True when sound can be heard (a device is open).
  virtual bool Available() const = 0;
  // A new source number.
  virtual int NewSource() = 0;
  // Starts `clip` on the source, replacing whatever it was playing.
  virtual void Play(int source, const AudioClip& clip, bool loop) = 0;
  virtual void Stop(int source) = 0;
  virtual bool IsPlaying(int source) const = 0;
};

// SDL2_mixer device. The constructor loads SDL2_mixer (once per process) and opens the audio
// device; when that fails (no library, no sound device, no driver) the device stays closed, logs
// one line and plays nothing.
class MixerAudioDevice : public AudioDevice {
 public:
  MixerAudioDevice();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  bool Available() const override { return open_; }
  int NewSource() override;
  void Play(int source, const AudioClip& clip, bool loop) override;
  void Stop(int source) override;
  bool IsPlaying(int source) const override;

 private:
  struct Chunk;
  struct Music;
  Chunk* ChunkFor(const AudioClip& clip);
  Music* MusicFor(const AudioClip& clip);
  void HaltMusicOf(int source);

  const MixerApi* mix_ = nullptr;  // SDL2_mixer, loaded by the first device made
  bool open_ = false;
  bool initedSubsystem_ = false;
  int sources_ = 0;
  std::vector<std::unique_ptr<Chunk>> chunks_;
  // A looping clip (the background music) is streamed from its file rather than decoded
  // whole; the mixer has one such stream, held by `musicSource_` (-1: none).
  std::vector<std::unique_ptr<Music>> musics_;
  int musicSource_ = -1;
};

// The mixer device opened at first use, unless held: plays asked for while held wait (the
// latest per source, reported as playing; a stop forgets it) and start once it is released.
// Its sources are numbered as the mixer's will be.
class LazyMixerAudioDevice : public AudioDevice {
 public:
  LazyMixerAudioDevice();
  ~LazyMixerAudioDevice() override;
  LazyMixerAudioDevice(const LazyMixerAudioDevice&) = delete;
  LazyMixerAudioDevice& operator=(const LazyMixerAudioDevice&) = delete;

  bool Available() const override;
  int NewSource() override;
  void Play(int source, const AudioClip& clip, bool loop) override;
  void Stop(int source) override;
  bool IsPlaying(int source) const override;
  void Hold(bool held);

 private:
  struct Pending {
    AudioClip clip;
    bool loop = false;
  };
  MixerAudioDevice* Mixer();  // opened now unless held; null while held

  std::unique_ptr<MixerAudioDevice> mixer_;
  bool held_ = false;
  int sources_ = 0;
  std::map<int, Pending> pending_;
};

// A device for tests: records every play and stop. A looping play stays playing until stopped
// or replaced; a one-shot play stays playing until FinishAll() (or a later play on the source).
class FakeAudioDevice : public AudioDevice {
 public:
  struct Event {
    int source;
    std::string clip;  // clip name; "" for a stop
    bool loop;
    bool stop;
  };

  bool Available() const override { return available; }
  int NewSource() override;
  void Play(int source, const AudioClip& clip, bool loop) override;
  void Stop(int source) override;
  bool IsPlaying(int source) const override;

  // Ends every one-shot sound, as if their clips had run out.
  void FinishAll();
  // Clip names played on a source, in order.
  std::vector<std::string> PlaysOn(int source) const;

  bool available = true;
  std::vector<Event> events;

 private:
  struct State {
    bool playing = false;
    bool loop = false;
  };
  std::vector<State> states_;
};

// The device sources use when none is given: a LazyMixerAudioDevice, or the device installed
// by SetDefaultAudioDevice (tests, the harness).
AudioDevice& DefaultAudioDevice();
// Installs a device (the caller keeps ownership); nullptr restores the mixer device.
void SetDefaultAudioDevice(AudioDevice* device);
// Holds the default mixer device (LazyMixerAudioDevice::Hold): the game holds it until its first
// frame is shown.
void HoldDefaultAudioDevice(bool held);

// One audio source: a clip, a loop flag, play and stop.
class AudioSource {
 public:
  // Plays on `device`, or on the default device at the time of the call when null.
  explicit AudioSource(AudioDevice* device = nullptr);

  // The clip to play next; null plays nothing. The clip must outlive the source (clips from
  // platform::res live for the app's lifetime).
  void SetClip(const AudioClip* clip) { clip_ = clip; }
  const AudioClip* Clip() const { return clip_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }

  // Starts the clip from its beginning, cutting off what this source was playing.
  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  AudioDevice& Device() const;

  AudioDevice* device_;
  AudioDevice* boundTo_ = nullptr;
  int source_ = -1;
  const AudioClip* clip_ = nullptr;
  bool loop_ = false;
};

}  // namespace platform::audio
