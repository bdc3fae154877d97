// Sound: the music and effect switches, the three sources, and missing clips.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/MusicManager.h"
#include "platform/audio/Audio.h"
#include "platform/prefs/Prefs.h"
#include "platform/res/Resources.h"
#include "platform/sys/Random.h"

namespace {

// Each test drives a real MusicManager against a recording audio device, in-memory settings and
// scripted random numbers, then reads back the recorded events and stored keys. The settings and
// random source are registered globally in the constructor body, after all members exist, so the
// manager itself is built before they are in place. The destructor body clears both registrations
// while the objects behind them are still alive.
class MusicTest : public ::testing::Test {
 protected:
  MusicTest() {
    platform::prefs::SetPrefs(&prefs);
    platform::sys::SetEngineRandom(&rnd);
  }
  ~MusicTest() override {
    platform::sys::SetEngineRandom(nullptr);
    platform::prefs::SetPrefs(nullptr);
  }
  // Clip names played, in order, over all sources.
  std::vector<std::string> AllPlays() const {
    // The device records stops as well as starts, so the stops are filtered out before plays are
    // counted.
    std::vector<std::string> out;
    for (const auto& e : audio.events)
      if (!e.stop) out.push_back(e.clip);
    return out;
  }

  platform::prefs::MemoryPrefs prefs;
  platform::sys::ScriptedRandom rnd;
  platform::audio::FakeAudioDevice audio;
  // Declared after the audio device because it takes its address; members are destroyed in reverse
  // order, so the device outlives the manager.
  MusicManager music{&audio};
};

}  // namespace

TEST_F(MusicTest, MusicFollowsItsSwitch) {
  prefs.SetInt("bgmset", 0);
  music.PlayMusic(SoundType::SoundType_bgm);
  EXPECT_TRUE(audio.events.empty());
  // Queued before the switch goes on, because SetBgmState(true) starts a track by itself and draws
  // its choice from the scripted source. The value 1 selects the clip whose name contains bgm_2.
  rnd.PushInt(1);
  music.SetBgmState(true);
  EXPECT_EQ(prefs.GetInt("bgmset", -1), 1);
  ASSERT_EQ(AllPlays().size(), 1u);
  EXPECT_NE(AllPlays()[0].find("bgm_2"), std::string::npos);
  EXPECT_TRUE(music.bgmSourcel.IsPlaying());
  EXPECT_TRUE(audio.events.back().loop);
  // Already playing: the track is kept.
  music.PlayMusic(SoundType::SoundType_bgm);
  // Neither a second play request nor an update may restart the running track, so the play count
  // stays at 1.
  music.UpdateBgmInfo();
  EXPECT_EQ(AllPlays().size(), 1u);
  // Switching off stops the source at once as well as storing 0.
  music.SetBgmState(false);
  EXPECT_FALSE(music.bgmSourcel.IsPlaying());
  EXPECT_EQ(prefs.GetInt("bgmset", -1), 0);
}

TEST_F(MusicTest, EffectsUseTheirSourcesAndSwitch) {
  music.PlayMusic(SoundType::SoundType_btn);
  music.PlayMusic(SoundType::SoundType_back);
  music.PlayMusic(SoundType::SoundType_cell);
  ASSERT_EQ(AllPlays().size(), 3u);
  // These are the raw events, not the filtered plays, so indexes 0 to 2 match the three calls as
  // long as no stop is recorded between them.
  const auto& ev = audio.events;
  EXPECT_NE(ev[0].clip.find("Button"), std::string::npos);
  EXPECT_NE(ev[1].clip.find("Close"), std::string::npos);
  EXPECT_EQ(ev[0].source, ev[1].source);  // the second button sound restarts the button source
  EXPECT_NE(ev[2].source, ev[1].source);  // a cell sound plays beside it
  EXPECT_FALSE(ev[0].loop);
  EXPECT_TRUE(music.btnSource.IsPlaying());
  EXPECT_TRUE(music.cellSource.IsPlaying());

  // A value with no sound behind it is ignored: no play is added to the three.
  music.PlayMusic(static_cast<SoundType>(9));
  EXPECT_EQ(AllPlays().size(), 3u);

  music.SetBtnState(false);
  music.PlayMusic(SoundType::SoundType_btn_func);
  EXPECT_EQ(AllPlays().size(), 3u);
  music.PlayMusic(SoundType::SoundType_bgm);  // the music is not an effect
  EXPECT_EQ(AllPlays().size(), 4u);
}

TEST_F(MusicTest, MissingClipsAreSilent) {
  auto empty = std::filesystem::temp_directory_path() / ("korsavin-no-assets-" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  // The asset root is shared by the whole process, so the old one is kept and put back at the end;
  // otherwise later tests would look for clips in the removed directory.
  std::string old = platform::res::AssetRoot();
  platform::res::SetAssetRoot(empty.string());
  music.PlayMusic(SoundType::SoundType_btn);
  music.PlayMusic(SoundType::SoundType_bgm);
  EXPECT_TRUE(AllPlays().empty());
  EXPECT_FALSE(music.bgmSourcel.IsPlaying());
  platform::res::SetAssetRoot(old);
  std::filesystem::remove_all(empty);
}

TEST_F(MusicTest, StoredFlagsAndDefaults) {
  // Nothing is stored yet, so these six reads show the defaults: music, button sounds and surname
  // on, the other three off.
  EXPECT_TRUE(music.GetBgmState());
  EXPECT_TRUE(music.GetBtnState());
  EXPECT_FALSE(music.GetAutoPayState());
  EXPECT_FALSE(music.GetAddScoreState());
  EXPECT_TRUE(music.GetSurNameState());
  EXPECT_FALSE(music.GetGameTestState());
  prefs.SetInt("autopay_001", 5);  // any non-zero value is on
  EXPECT_TRUE(music.GetAutoPayState());
  music.SetAddScoreState(true);
  music.SetGameTestState(true);
  music.SetSurnameState(false);
  EXPECT_EQ(prefs.GetInt("addscore_002", -1), 1);
  EXPECT_EQ(prefs.GetInt("gametest_002", -1), 1);
  EXPECT_EQ(prefs.GetInt("surnameset", -1), 0);
  // Asking for the key name stores nothing, and no setter used above touches this key.
  EXPECT_FALSE(prefs.HasKey("zhiding_001"));
  EXPECT_EQ(MusicManager::GetZhiDingKey(), "zhiding_001");
  EXPECT_EQ(MusicManager::Instance, &music);
}
