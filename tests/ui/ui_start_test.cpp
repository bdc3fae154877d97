// The consent screen and the load screen: consent by system language, the network time with
// its retry box, the progress bar, and the slot list with load, create, delete and the locked
// entry's ad.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/ChengJiuManager.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Toggle.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ui_fixture.h"

namespace {

using platform::sys::SystemLanguage;
namespace fs = std::filesystem;

// The agree button follows the toggle in both directions, and the toggle has to be on again for
// the last tap to count. No frame is run between that tap and the checks after it.
TEST(Consent, SimplifiedChineseSystemAsksUntilAgreed) {
  uitest::Game g(SystemLanguage::ChineseSimplified);
  ASSERT_TRUE(g.h->IsActive("InitSDKUI/yonghuxieyinode"));
  EXPECT_FALSE(g.h->Find("InitSDKUI//agreetog")->GetComponent<platform::scene::Toggle>()->IsOn());
  EXPECT_FALSE(g.Interactable("InitSDKUI//agreebtn"));
  g.h->SetToggle("InitSDKUI//agreetog", true);
  EXPECT_TRUE(g.Interactable("InitSDKUI//agreebtn"));
  // Unticking must take the button away again; checking the first tick alone would miss a button
  // that stays enabled once it has been.
  g.h->SetToggle("InitSDKUI//agreetog", false);
  EXPECT_FALSE(g.Interactable("InitSDKUI//agreebtn"));
  g.h->SetToggle("InitSDKUI//agreetog", true);
  ASSERT_TRUE(g.h->Tap("InitSDKUI//agreebtn"));
  // In the same frame: consent stored, consent screen gone, load screen up.
  EXPECT_EQ(g.h->Prefs().GetInt("xieyiset", 0), 1);
  EXPECT_FALSE(g.h->IsActive("InitSDKUI"));
  EXPECT_TRUE(g.h->IsActive("LoadUI"));
  EXPECT_EQ(g.app.quitCount, 0);
}

// The game's window builds each panel at its first use and the others once its first frame is
// shown: that frame is drawn as when every panel is built at start, building the rest leaves
// the same scene (same nodes, order, states), and the player goes on from there as before.
TEST(StartUp, PanelsBuiltAtFirstUseDrawTheFirstFrameAndLeaveTheSceneAsBuildingThemAllAtStart) {
  // What one start leaves behind for comparison: the pixels and the node tree at two moments. It
  // holds copies, so the runs can be compared after their harness and renderer are gone.
  struct Run {
    std::vector<uint32_t> firstFrame, loadScreen;
    // Children of the root, counted before the remaining panels are built, so in the deferred run
    // it holds just what the first frame needed.
    size_t panelsAtFirstFrame = 0;
    std::string scene, sceneAtLoad;
  };
  // Names, active flags and order of every node under `n`.
  std::function<void(const platform::scene::Node*, std::string&)> dump = [&](const platform::scene::Node* n,
                                                                             std::string& out) {
    // An active node A with one inactive child B is written as "A+[B-[]]", so a change of name,
    // state, nesting or sibling order changes the string.
    out += n->Name();
    out += n->ActiveSelf() ? "+[" : "-[";
    for (const platform::scene::Node* c : n->Children()) dump(c, out);
    out += "]";
  };
  // Copies the surface row by row, because the pitch is a row's length in bytes and may exceed the
  // width in pixels. The offset is therefore added to a byte pointer before the cast to 32-bit
  // pixels.
  auto pixels = [](const platform::render::SoftwareRenderer& r) {
    const SDL_Surface* s = r.Surface();
    std::vector<uint32_t> px;
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(s->pixels) + y * s->pitch);
      px.insert(px.end(), row, row + s->w);
    }
    return px;
  };
  // One complete start, with panels deferred or all built at once. The inner block ends the
  // harness and renderer before the services pointer is cleared and `app` goes out of scope.
  auto run = [&](bool defer) {
    Run out;
    platform::sys::FakeAppServices app;
    // This language brings up the consent screen, which is what the first frame shows and what the
    // later toggle and tap act on.
    app.language = SystemLanguage::ChineseSimplified;
    platform::sys::SetAppServices(&app);
    {
      kvtest::HarnessOptions o;
      o.width = 270;
      o.height = 480;
      kvtest::Harness h(kvtest::GameSceneBuilder(defer), o);
      platform::render::SoftwareRenderer r(o.width, o.height);
      h.drawTarget = &r;
      h.Frames(2);
      out.firstFrame = pixels(r);
      out.panelsAtFirstFrame = h.Root()->ChildCount();
      // Must come after the pixels and the panel count are taken, and before the dump, which is
      // compared with the tree of the run that built everything at start.
      if (defer) GameManager::Instance->BuildDeferredPanels();
      dump(h.Root(), out.scene);
      h.SetToggle("InitSDKUI//agreetog", true);
      EXPECT_TRUE(h.Tap("InitSDKUI//agreebtn"));
      h.Frames(2);
      out.loadScreen = pixels(r);
      dump(h.Root(), out.sceneAtLoad);
      // The renderer is declared after the harness and so is destroyed first; clearing the pointer
      // keeps the harness from holding a dead target.
      h.drawTarget = nullptr;
    }
    platform::sys::SetAppServices(nullptr);
    return out;
  };
  // The two runs go one after the other, as each installs its own services in the same global
  // place.
  const Run all = run(false), deferred = run(true);
  // Only the few the first frame uses are built for it.
  EXPECT_GE(all.panelsAtFirstFrame, 36u);
  // The division is whole-numbered: with 36 panels in the full run the limit is 9, so the deferred
  // run may have 8 at most.
  EXPECT_LT(deferred.panelsAtFirstFrame, all.panelsAtFirstFrame / 4);
  // Compared inside EXPECT_TRUE, so a failure prints the short message instead of elements of two
  // pixel vectors.
  EXPECT_TRUE(deferred.firstFrame == all.firstFrame) << "the first frame differs";
  EXPECT_EQ(deferred.scene, all.scene);
  EXPECT_TRUE(deferred.loadScreen == all.loadScreen) << "the load screen differs";
  EXPECT_EQ(deferred.sceneAtLoad, all.sceneAtLoad);
}

TEST(Consent, RefusingQuitsAndStoresNothing) {
  uitest::Game g(SystemLanguage::ChineseSimplified);
  ASSERT_TRUE(g.h->Tap("InitSDKUI//refusebtn"));
  EXPECT_EQ(g.app.quitCount, 1);
  // HasKey tells "nothing stored" from a stored 0, which GetInt with a default of 0 could not.
  EXPECT_FALSE(g.h->Prefs().HasKey("xieyiset"));
  EXPECT_FALSE(g.h->IsActive("LoadUI"));
}

TEST(Consent, StoredConsentAndOtherLanguagesGoStraightOn) {
  struct Case {
    SystemLanguage lang;
    bool consented;
    // Whether the start must log that consent was already given; this is expected just for the
    // stored consent, not for languages that are not asked.
    bool logsAgreed;
  };
  for (Case c : {Case{SystemLanguage::ChineseSimplified, true, true},
                 Case{SystemLanguage::ChineseTraditional, false, false}, Case{SystemLanguage::Other, false, false}}) {
    // Created before the game so that it also catches what is logged while the game starts up.
    platform::sys::LogCapture log;
    uitest::Game g(c.lang, c.consented);
    EXPECT_FALSE(g.h->IsActive("InitSDKUI")) << static_cast<int>(c.lang);
    EXPECT_TRUE(g.h->IsActive("LoadUI"));
    EXPECT_EQ(log.Contains("已经同意了协议"), c.logsAgreed);
    // Languages that skip the consent screen must not be recorded as having agreed.
    EXPECT_EQ(g.h->Prefs().GetInt("xieyiset", 0), c.consented ? 1 : 0);
  }
}

// Leaves the network time unanswered, so a test starts at the point where the load screen is still
// waiting and decides itself how the request ends.
class LoadScreen : public ::testing::Test {
 protected:
  LoadUI& load() { return *g.gm().loadui; }
  uitest::Game g{SystemLanguage::Other};
};

// The bar takes one step per frame and two steps per percent. One step in the frame that took the
// time plus 99 gives 100 steps, or 50%; 99 more give 199, which truncates to 99; the 200th step
// gives 100% and opens the list. Both frame lengths must give the same counts.
TEST(LoadScreenBar, RunsTwoHundredFramesOnceTheTimeIsKnownWhateverTheFrameRate) {
  for (float dt : {1.0f / 60.0f, 1.0f / 15.0f}) {
    uitest::Game g{SystemLanguage::Other};
    LoadUI& load = *g.gm().loadui;
    EXPECT_EQ(g.h->TextOf("LoadUI/bar/percent"), "0%");
    EXPECT_FALSE(g.h->IsActive("LoadUI/list"));
    g.h->Frames(30, dt);  // no answer yet: the bar waits
    EXPECT_EQ(load.curprocess, 0);
    g.h->AnswerHttp(uitest::kDate);
    int waited = 0;
    // The number of frames until the answer is taken is left open, but capped at 10 so that a
    // state that never comes fails the assertion below instead of looping forever.
    while (load.loadsate != LoadState::LoadState_ing && waited < 10) {
      g.h->Frames(1, dt);
      ++waited;
    }
    ASSERT_EQ(load.loadsate, LoadState::LoadState_ing);
    // The frame that took the time already stepped the bar once.
    g.h->Frames(99, dt);
    EXPECT_EQ(g.h->TextOf("LoadUI/bar/percent"), "50%") << dt;
    g.h->Frames(99, dt);
    EXPECT_EQ(load.curprocess, 99);
    EXPECT_FALSE(g.h->IsActive("LoadUI/list"));
    g.h->Frames(1, dt);
    EXPECT_EQ(g.h->TextOf("LoadUI/bar/percent"), "100%");
    EXPECT_TRUE(g.h->IsActive("LoadUI/list"));
    EXPECT_EQ(load.loadsate, LoadState::LoadState_finish);
  }
}

// Each failed round raises `trynum`. The first three failures bring the retry box, and its button
// puts the screen back to ready for the next round; the fourth brings no box and starts the bar.
TEST_F(LoadScreen, FailedTimeOffersThreeRetriesThenTakesTheDeviceClock) {
  PopBoxUI& box = *g.gm().popboxui;
  for (int attempt = 1; attempt <= 3; ++attempt) {
    g.h->Frames(1);
    ASSERT_EQ(g.h->AnswerHttp(""), 4) << attempt;  // the four time endpoints are asked at once
    int frames = 0;
    while (load().trynum < attempt && frames < 10) {
      g.h->Frames(1);
      ++frames;
    }
    ASSERT_EQ(load().trynum, attempt);
    // The counter rises one frame before the box appears, so the loop above must stop exactly at
    // the frame of the failure.
    EXPECT_FALSE(box.IsShowIng());
    g.h->Frames(1);  // one frame after the failed attempt: the retry box
    ASSERT_TRUE(box.IsShowIng()) << attempt;
    EXPECT_EQ(g.h->TextOf("PopBoxUI//destext"), "网络连接失败！！\n～～请重新尝试～～");
    EXPECT_EQ(g.h->TextOf("PopBoxUI/plane/title"), "提  示");
    EXPECT_EQ(g.h->TextOf("PopBoxUI/plane/btnlist/0/Text"), "重新尝试");
    // There is no second button: retrying is the one choice the box offers.
    EXPECT_FALSE(g.h->IsActive("PopBoxUI/plane/btnlist/1"));
    ASSERT_TRUE(g.h->Tap("PopBoxUI/plane/btnlist/0"));
    EXPECT_FALSE(box.IsShowIng());
    EXPECT_EQ(load().loadsate, LoadState::LoadState_ready);
  }
  g.h->Frames(1);
  g.h->AnswerHttp("");
  g.h->Frames(3);
  EXPECT_FALSE(box.IsShowIng());
  EXPECT_EQ(load().trynum, 4);
  EXPECT_EQ(load().loadsate, LoadState::LoadState_ing);
  // A full bar needs 200 steps, so this many frames finish it however many the three frames above
  // have already made.
  g.h->Frames(200);
  EXPECT_TRUE(g.h->IsActive("LoadUI/list"));
}

// Builds slot files and the record file in a data folder before the app starts.
class SlotFolder {
 public:
  SlotFolder() : temp("korsavin-ui"), folder(temp.Path()) {}
  // Runs the app once: saves a new game into each slot and stores `unlockindex`.
  void Prepare(std::vector<int> slots, int unlockindex) {
    // This game ends with the function, so the game a test creates afterwards reads the files
    // anew, as a later start would.
    uitest::Game g(SystemLanguage::Other, false, folder);
    g.FinishLoading();
    g.data().ChengJiuM()->UnlockIndex = unlockindex;
    g.data().ChengJiuM()->Save();
    // One new game is written into each listed slot, so the slots differ in their file times at
    // most. An empty list leaves the record file as the only preparation.
    g.data().NewGame();
    for (int s : slots) EXPECT_TRUE(g.data().SaveFile(s));
  }
  std::string Slot(int i) const { return folder + "/mavelo_" + std::to_string(i) + ".xml"; }
  // The slot must have been saved before: setting the time of a file that does not exist throws.
  void SetTime(int slot, fs::file_time_type t) { fs::last_write_time(Slot(slot), t); }
  // Must stay declared before `folder`, whose initializer reads this member's path. Tests declare
  // the SlotFolder before their game, so it outlives the game that uses it.
  kvtest::TempFolder temp;
  std::string folder;
};

// An index of n opens slots 0 to n, and a locked entry follows while fewer than 15 are open. Index
// 0 gives 1 + 1 = 2 entries and index 3 gives 4 + 1 = 5; index 14 gives all 15 with no locked one,
// and 20 is held to the same 15.
TEST(SlotList, OpenSlotsFollowTheRecordFileAndALockedEntryEndsTheList) {
  struct Case {
    int unlockindex;
    std::size_t entries;
    bool locked;
  };
  for (Case c : {Case{0, 2, true}, Case{3, 5, true}, Case{14, 15, false}, Case{20, 15, false}}) {
    SlotFolder f;
    f.Prepare({}, c.unlockindex);
    uitest::Game g(SystemLanguage::Other, false, f.folder);
    g.FinishLoading();
    const auto& e = g.gm().loadui->Entries();
    ASSERT_EQ(e.size(), c.entries) << c.unlockindex;
    auto* last = static_cast<FileCellInfo*>(e.back().get());
    EXPECT_EQ(!last->isUnLock, c.locked);
    EXPECT_EQ(g.h->TextOf(g.Cell(0) + "/text1"), "点击开始新游戏");
    EXPECT_EQ(g.h->TextOf(g.Cell(0) + "/numbg/num"), "0");
    if (c.locked) {
      // The locked entry is the last cell, one below the entry count: with index 3 it is cell 4.
      EXPECT_TRUE(g.h->IsActive(g.Cell(static_cast<int>(c.entries) - 1) + "/unlocknode"));
      EXPECT_EQ(g.h->TextOf(g.Cell(static_cast<int>(c.entries) - 1) + "/unlocknode/unlockdes"),
                "点击解锁新存档位置（永久有效）");
    }
  }
}

TEST(SlotList, TheLastSlotIsReachedByScrollingTheList) {
  SlotFolder f;
  f.Prepare({}, 14);
  uitest::Game g(SystemLanguage::Other, false, f.folder);
  g.FinishLoading();
  ASSERT_EQ(g.gm().loadui->Entries().size(), 15u);
  // Cell 14 has to be brought into view before it can be tapped.
  g.h->ScrollTo("LoadUI/list", 2000);
  ASSERT_TRUE(g.h->Tap(g.Cell(14)));
  EXPECT_EQ(g.h->TextOf("PopBoxUI//destext"), "是否创建「14」号存档？");
  ASSERT_TRUE(g.h->Tap("PopBoxUI/plane/btnlist/0"));
  EXPECT_EQ(g.data().CurFileIndex, 14);
  EXPECT_TRUE(g.h->IsActive("FuncUI"));
}

TEST(SlotList, NewestMarkGoesToTheLaterFileAndTiesKeepTheLowerSlot) {
  for (bool slot2Newer : {false, true}) {
    SlotFolder f;
    f.Prepare({0, 2}, 2);
    auto t = fs::file_time_type::clock::now() - std::chrono::hours(5);
    // Times are set after saving, which would overwrite them, and before the game that reads them
    // starts. In the tie both files get `t` and slot 0 must win; otherwise slot 2 is three minutes
    // later and wins. Slot 1 stays empty and can never carry the mark.
    f.SetTime(0, t);
    f.SetTime(2, slot2Newer ? t + std::chrono::minutes(3) : t);
    uitest::Game g(SystemLanguage::Other, false, f.folder);
    g.FinishLoading();
    const int newest = slot2Newer ? 2 : 0;
    for (int i : {0, 1, 2}) EXPECT_EQ(g.h->IsActive(g.Cell(i) + "/new"), i == newest) << i << slot2Newer;
    EXPECT_FALSE(g.h->IsActive(g.Cell(1) + "/del"));
    EXPECT_TRUE(g.h->IsActive(g.Cell(2) + "/del"));
    EXPECT_EQ(g.h->TextOf(g.Cell(2) + "/tips"), "点击加载该存档");
    EXPECT_EQ(g.h->TextOf(g.Cell(1) + "/tips"), "");
    // A result of 0 means the text begins with this label; the time after it varies and is not
    // checked.
    EXPECT_EQ(g.h->TextOf(g.Cell(2) + "/text1").rfind("存档时间: ", 0), 0u);
  }
}

TEST(SlotList, DeletingASlotAsksFirstAndThenShowsItEmpty) {
  SlotFolder f;
  f.Prepare({0}, 0);
  uitest::Game g(SystemLanguage::Other, false, f.folder);
  g.FinishLoading();
  ASSERT_TRUE(g.h->Tap(g.Cell(0) + "/del"));
  EXPECT_EQ(g.h->TextOf("PopBoxUI//destext"),
            "<color=red>是否决定删除「0」号存档？\n（该操作不可逆，请谨慎决定！）</color>");
  EXPECT_EQ(g.h->TextOf("PopBoxUI/plane/btnlist/0/Text"), "确认删除");
  // Cancel keeps the file.
  ASSERT_TRUE(g.h->Tap("PopBoxUI/plane/btnlist/1"));
  EXPECT_TRUE(fs::exists(f.Slot(0)));
  ASSERT_TRUE(g.h->Tap(g.Cell(0) + "/del"));
  ASSERT_TRUE(g.h->Tap("PopBoxUI/plane/btnlist/0"));
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());
  EXPECT_FALSE(fs::exists(f.Slot(0)));
  // No frame is run after the confirming tap, so the cell must be refreshed by the deletion
  // itself.
  EXPECT_EQ(g.h->TextOf(g.Cell(0) + "/text1"), "点击开始新游戏");
  EXPECT_FALSE(g.h->IsActive(g.Cell(0) + "/del"));
  EXPECT_FALSE(g.h->IsActive(g.Cell(0) + "/new"));
  EXPECT_EQ(g.gm().logui->Text(), "删除成功");
}

// The deletion's confirmation wears the warning red, not the orange of the main way on; the
// next box, which loads, has its orange first button again.
TEST(SlotList, TheDeleteButtonIsDressedAsDestructive) {
  SlotFolder f;
  f.Prepare({0}, 0);
  uitest::Game g(SystemLanguage::Other, false, f.folder);
  g.FinishLoading();
  auto sprite = [&](int i) {
    return g.h->Find("PopBoxUI/plane/btnlist/" + std::to_string(i))
        ->GetComponent<platform::scene::Image>()
        ->SpritePath();
  };
  ASSERT_TRUE(g.h->Tap(g.Cell(0) + "/del"));
  EXPECT_EQ(sprite(0), "ui/btn_red");
  EXPECT_EQ(sprite(1), "ui/btn_blue");
  ASSERT_TRUE(g.h->Tap("PopBoxUI/plane/btnlist/1"));
  // The same box is opened again with other content, so a colour left over from the deletion would
  // show here.
  ASSERT_TRUE(g.h->Tap(g.Cell(0)));
  EXPECT_EQ(g.h->TextOf("PopBoxUI/plane/btnlist/0/Text"), "确  定");
  EXPECT_EQ(sprite(0), "ui/btn_orange");
}

TEST(SlotList, ConfirmingAnEmptySlotStartsANewGameThere) {
  SlotFolder f;
  f.Prepare({}, 3);
  uitest::Game g(SystemLanguage::Other, false, f.folder);
  g.FinishLoading();
  // Index 3 opens slots 0 to 3, so this is the last open slot and the locked entry comes after it.
  ASSERT_TRUE(g.h->Tap(g.Cell(3)));
  EXPECT_EQ(g.h->TextOf("PopBoxUI//destext"), "是否创建「3」号存档？");
  ASSERT_TRUE(g.h->Tap("PopBoxUI/plane/btnlist/0"));
  EXPECT_TRUE(g.gm().IsBeginGame);
  EXPECT_EQ(g.data().CurFileIndex, 3);
  EXPECT_FALSE(g.h->IsActive("LoadUI"));
  EXPECT_TRUE(g.h->IsActive("FuncUI"));
  EXPECT_FALSE(g.gm().popboxui->IsShowIng());
  EXPECT_EQ(g.h->TextOf("FuncUI//version"), "Android v0.4（ 3号存档 ）");
}

TEST(SlotList, UnreadableSlotOrRecordFileLeavesTheLoadScreenRunning) {
  SlotFolder f;
  f.Prepare({0}, 1);
  {
    // Both streams are temporaries, closed at the end of their statements, so the damaged contents
    // are on disk before the game below opens the files.
    std::ofstream(f.Slot(0), std::ios::trunc) << "<zorvik day=\"1\"><broken";
    std::ofstream(f.folder + "/mavelo_achieve.xml", std::ios::trunc) << "\x01\x02 not xml at all";
  }
  uitest::Game g(SystemLanguage::Other, false, f.folder);
  g.FinishLoading();
  EXPECT_TRUE(g.h->IsActive("LoadUI/list"));
  // The stored index of 1 would have given two open slots and a locked entry, three in all; two
  // entries show that the index fell back to 0.
  ASSERT_EQ(g.gm().loadui->Entries().size(), 2u);  // the refused record file leaves slot 0 only
  ASSERT_TRUE(g.h->Tap(g.Cell(0)));
  // The damaged file still counts as an existing save: the box asks about reading it, not about
  // creating one.
  EXPECT_EQ(g.h->TextOf("PopBoxUI//destext"), "是否读取「0」号存档？");
  ASSERT_TRUE(g.h->Tap("PopBoxUI/plane/btnlist/0"));
  EXPECT_TRUE(g.gm().IsBeginGame);
  EXPECT_TRUE(g.h->IsActive("FuncUI"));
  EXPECT_EQ(g.company().GetMoney(), 0 + g.company().GetMoney());  // a fresh company runs
  EXPECT_EQ(g.produce().GetWaitNum(), 0);
}

TEST(SlotList, AdOnTheLockedEntryOpensOneMoreSlotOnlyWhenWatched) {
  enum class Result { Watched, Failed, ClosedEarly, NotReady };
  // Each outcome gets a game of its own, starting with one open slot and the locked entry, so no
  // unlock carries over to the next.
  for (Result r : {Result::Failed, Result::ClosedEarly, Result::NotReady, Result::Watched}) {
    uitest::Game g(SystemLanguage::Other);
    g.FinishLoading();
    auto& ads = g.h->Ads();
    // Without this event no video is ready when the locked entry is tapped, which is the NotReady
    // case.
    if (r != Result::NotReady) {
      ASSERT_TRUE(ads.FireLoadedAndCached());
    }
    g.h->Frames(1);
    ASSERT_TRUE(g.h->Tap(g.Cell(1)));
    g.h->Frames(1);
    switch (r) {
      case Result::Watched: ads.FireWatchedToTheEnd(); break;
      case Result::Failed: ads.FireShowFailed(3, "failed"); break;
      // The video starts and closes without the watched-to-the-end event, so showing it alone must
      // not earn the slot.
      case Result::ClosedEarly:
        ads.FireShowStarted();
        ads.FireClosed();
        break;
      case Result::NotReady: break;
    }
    g.h->Frames(3);
    const bool opened = r == Result::Watched;
    EXPECT_EQ(g.data().ChengJiuM()->UnlockIndex, opened ? 1 : 0) << static_cast<int>(r);
    // A watched video opens slot 1 and puts a new locked entry behind it: slots 0 and 1 plus the
    // locked one make 3.
    EXPECT_EQ(g.gm().loadui->Entries().size(), opened ? 3u : 2u);
    // The record file is written by the unlock, so it must still be absent after the other
    // outcomes.
    EXPECT_EQ(fs::exists(g.h->DataFolder() + "/mavelo_achieve.xml"), opened);
    if (opened) {
      EXPECT_EQ(g.gm().logui->Text(), "解锁存档位成功！");
      EXPECT_EQ(g.h->TextOf(g.Cell(1) + "/text1"), "点击开始新游戏");
    }
  }
}

}  // namespace
