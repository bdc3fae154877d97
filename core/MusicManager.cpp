/*
 * Plays the looping background track and the short effect sounds, and keeps on/off settings as 0
 * or 1 in the prefs store. PlayMusic reads the stored switch at each call, so a change needs no
 * restart. The same flag helpers also hold settings unrelated to playback, such as the one the
 * rating event checks before it shows.
 */
#include "core/MusicManager.h"

#include "platform/prefs/Prefs.h"
#include "platform/res/Resources.h"
#include "platform/sys/Random.h"

MusicManager* MusicManager::Instance = nullptr;

namespace {
// The fallback answers for a key that was never stored; any nonzero value reads as true.
bool GetFlag(const std::string& key, int32_t fallback) {
  return platform::prefs::GetPrefs().GetInt(key, fallback) != 0;
}
void SetFlag(const std::string& key, bool b) { platform::prefs::GetPrefs().SetInt(key, b ? 1 : 0); }

const char* ClipPath(SoundType type) {
  switch (type) {
    case SoundType::SoundType_cell: return "sound/Button-Low";
    case SoundType::SoundType_btn_func: return "sound/Button-High";
    case SoundType::SoundType_btn: return "sound/Button";
    case SoundType::SoundType_finish_saizi: return "sound/finish_saizi";
    case SoundType::SoundType_random_saizimoney: return "sound/Coins";
    case SoundType::SoundType_back: return "sound/Close";
    default: return nullptr;
  }
}
}  // namespace

MusicManager::MusicManager(platform::audio::AudioDevice* device)
    : cellSource(device), btnSource(device), bgmSourcel(device) {
  Instance = this;
  bgmSourcel.SetLoop(true);
}

MusicManager::~MusicManager() {
  // Clears the pointer only if it is still this object's, so destroying an older manager leaves a
  // newer one registered.
  if (Instance == this) Instance = nullptr;
}

void MusicManager::PlayMusic(SoundType type) {
  if (type == SoundType::SoundType_bgm) {
    // A track already playing is left alone, so repeated calls neither restart it nor draw another
    // one.
    if (!GetBgmState() || bgmSourcel.IsPlaying()) return;
    const char* track = platform::sys::EngineRandom().Range(0, 2) == 0 ? "bgm_1" : "bgm_2";
    const platform::audio::AudioClip* clip = platform::res::LoadClip(std::string("sound/") + track);
    // A missing clip plays nothing.
    if (!clip) return;
    bgmSourcel.SetClip(clip);
    bgmSourcel.Play();
    return;
  }
  if (!GetBtnState()) return;
  const char* path = ClipPath(type);
  if (!path) return;
  const platform::audio::AudioClip* clip = platform::res::LoadClip(path);
  if (!clip) return;
  // Cell sounds have their own source, so a button sound does not replace their clip; the other
  // effects share btnSource.
  platform::audio::AudioSource& source = type == SoundType::SoundType_cell ? cellSource : btnSource;
  source.SetClip(clip);
  source.Play();
}

bool MusicManager::GetBgmState() const { return GetFlag(GetBgmKey(), 1); }
void MusicManager::SetBgmState(bool b) {
  // The flag is stored first because PlayMusic checks it: in the reverse order, switching the
  // music on would play nothing.
  SetFlag(GetBgmKey(), b);
  if (b) {
    PlayMusic(SoundType::SoundType_bgm);
  } else {
    bgmSourcel.Stop();
  }
}
bool MusicManager::GetBtnState() const { return GetFlag(GetBtnKey(), 1); }
void MusicManager::SetBtnState(bool b) { SetFlag(GetBtnKey(), b); }
bool MusicManager::GetAutoPayState() const { return GetFlag(GetAutoPayKey(), 0); }
void MusicManager::SetAutoPayState(bool b) { SetFlag(GetAutoPayKey(), b); }
bool MusicManager::GetAddScoreState() const { return GetFlag(GetAddScoreKey(), 0); }
void MusicManager::SetAddScoreState(bool b) { SetFlag(GetAddScoreKey(), b); }
bool MusicManager::GetSurNameState() const { return GetFlag(GetSurNameKey(), 1); }
void MusicManager::SetSurnameState(bool b) { SetFlag(GetSurNameKey(), b); }
bool MusicManager::GetGameTestState() const { return GetFlag(GetGameTestKey(), 0); }
void MusicManager::SetGameTestState(bool b) { SetFlag(GetGameTestKey(), b); }
