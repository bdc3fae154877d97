#pragma once
// The game's sound: looping background music and short effects, and the player's sound
// switches and a few other persistent flags.
#include <string>

#include "core/common/DataEnum.h"
#include "platform/audio/Audio.h"

class MusicManager {
 public:
  static MusicManager* Instance;

  // Sources on the device in use (the default device when null).
  explicit MusicManager(platform::audio::AudioDevice* device = nullptr);
  ~MusicManager();
  MusicManager(const MusicManager&) = delete;
  MusicManager& operator=(const MusicManager&) = delete;

  platform::audio::AudioSource cellSource;
  platform::audio::AudioSource btnSource;
  platform::audio::AudioSource bgmSourcel;

  void PlayMusic(SoundType type);

  static std::string GetBgmKey() { return "bgmset"; }
  static std::string GetBtnKey() { return "btnset"; }
  static std::string GetAutoPayKey() { return "autopay_001"; }
  static std::string GetAddScoreKey() { return "addscore_002"; }
  static std::string GetSurNameKey() { return "surnameset"; }
  static std::string GetGameTestKey() { return "gametest_002"; }
  static std::string GetZhiDingKey() { return "zhiding_001"; }

  bool GetBgmState() const;
  void SetBgmState(bool b);
  void UpdateBgmInfo() { SetBgmState(GetBgmState()); }
  bool GetBtnState() const;
  void SetBtnState(bool b);
  bool GetAutoPayState() const;
  void SetAutoPayState(bool b);
  bool GetAddScoreState() const;
  void SetAddScoreState(bool b);
  bool GetSurNameState() const;
  void SetSurnameState(bool b);
  bool GetGameTestState() const;
  void SetGameTestState(bool b);
};
