// The headless harness and the script runner, on the widget demo.
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/scene/ScrollRect.h"
#include "platform/storage/Storage.h"
#include "support/Script.h"

namespace {

const char* kStatus = "WidgetDemo/frame/panel/status";

// Each action is checked through the demo's status line, which the tapped or edited widget
// rewrites.
TEST(Harness, TapsTheDemoAndTimeRunsThroughTheMainLoop) {
  kvtest::Harness h(kvtest::DemoSceneBuilder());
  h.Frames(1);
  EXPECT_EQ(h.TextOf(kStatus), "点击按钮");
  EXPECT_TRUE(h.Tap("WidgetDemo//ok"));
  EXPECT_EQ(h.TextOf(kStatus), "确定");
  EXPECT_TRUE(h.Tap("WidgetDemo//grid/5"));
  EXPECT_EQ(h.TextOf(kStatus), "格5");
  EXPECT_TRUE(h.Type("WidgetDemo//controls/name", "老王火锅"));
  EXPECT_EQ(h.TextOf(kStatus), "名字: 老王火锅");
  // The scheduler runs on the fake clock that Advance moves.
  bool ran = false;
  // Scheduled for 2.0 s from now: 1.9 s is short of it, and the further 0.2 s passes it.
  h.Scheduler().After(2.0, [&] { ran = true; });
  h.Advance(1.9);
  EXPECT_FALSE(ran);
  h.Advance(0.2);
  EXPECT_TRUE(ran);
  // One frame of 1/60 s plus 1.9 s and 0.2 s. The taps and the typing add no time to the clock.
  EXPECT_NEAR(h.Clock().RealtimeSinceStartup(), 2.1 + 1.0 / 60.0, 1e-6);
}

// The inner block ends the harness's life, so the last two checks see what its destructor left.
// The file written inside makes the folder non-empty when it is removed.
TEST(Harness, OwnsATemporaryDataFolderAndRestoresTheOldOne) {
  std::string before = platform::storage::DataFolder();
  std::string folder;
  {
    kvtest::Harness h(kvtest::DemoSceneBuilder());
    folder = h.DataFolder();
    EXPECT_EQ(platform::storage::DataFolder(), folder);
    EXPECT_TRUE(platform::storage::WriteText(folder + "/x.txt", "1"));
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_EQ(platform::storage::DataFolder(), before);
}

// A failed tap both returns false and reports through onFailure, which here collects the messages
// in order instead of failing the test.
TEST(Harness, ReportsTapsOnHiddenOrMissingWidgets) {
  kvtest::Harness h(kvtest::DemoSceneBuilder());
  std::vector<std::string> failures;
  h.onFailure = [&](const std::string& m) { failures.push_back(m); };
  h.Find("WidgetDemo//controls")->SetActive(false);
  EXPECT_FALSE(h.Tap("WidgetDemo//ok"));
  EXPECT_FALSE(h.Tap("WidgetDemo//nosuch"));
  // Stops here on a wrong count, because the next lines index the list.
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find("not shown"), std::string::npos);
  EXPECT_NE(failures[1].find("nosuch"), std::string::npos);
}

TEST(Script, RunsStepsAndStopsAtTheFirstFailedExpectation) {
  kvtest::Harness h(kvtest::DemoSceneBuilder());
  h.Frames(1);
  std::istringstream script(R"(# the demo
tap WidgetDemo//cancel
expect-text WidgetDemo/frame/panel/status 取消
toggle WidgetDemo//music off
expect-plain WidgetDemo/frame/panel/status 音乐关
slider WidgetDemo//num 90
expect-contains WidgetDemo/frame/panel/status 90
scroll WidgetDemo//list 200
advance 0.5
expect-active WidgetDemo//list/Viewport/Content/8
expect-text WidgetDemo/frame/panel/status 不对
tap WidgetDemo//ok
)");
  std::ostringstream log;
  kvtest::ScriptResult r = kvtest::RunScript(h, script, log);
  EXPECT_EQ(r.failedLine, 11);
  EXPECT_NE(r.message.find("不对"), std::string::npos);
  EXPECT_NE(log.str().find("line 11"), std::string::npos);
  EXPECT_EQ(h.TextOf(kStatus), "数量 90");  // the step after the failure did not run
  EXPECT_NEAR(h.Find("WidgetDemo//list")->GetComponent<platform::scene::ScrollRect>()->ContentY(), 200, 0.5);
}

TEST(Script, UnknownStepsAndBadNumbersFail) {
  kvtest::Harness h(kvtest::DemoSceneBuilder());
  for (const char* text :
       {"jump WidgetDemo", "advance soon", "toggle WidgetDemo//music maybe", "tap WidgetDemo//nothere"}) {
    std::istringstream script(text);
    std::ostringstream log;
    EXPECT_EQ(kvtest::RunScript(h, script, log).failedLine, 1) << text;
  }
}

TEST(Script, TheCommandExitsNonZeroOnAFailureAndWritesScreenshots) {
  namespace fs = std::filesystem;
  // The process id keeps runs at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("kv_script_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path ok = dir / "ok.txt", bad = dir / "bad.txt", shot = dir / "demo.png";
  // Clears a leftover picture, so the check at the end proves that this run wrote it.
  fs::remove(shot);
  // The temporary stream closes at the end of the statement, so the script is on disk before the
  // command reads it.
  std::ofstream(ok) << "tap WidgetDemo//ok\nexpect-text WidgetDemo/frame/panel/status 确定\nscreenshot "
                    << shot.string() << "\nquit\n";
  std::ofstream(bad) << "expect-text WidgetDemo/frame/panel/status 别的\n";
  std::string exe = KV_SCRIPT_EXE;
  std::string data = (dir / "data").string();
  int okRc = std::system((exe + " --scene demo --data " + data + " " + ok.string() + " > /dev/null 2>&1").c_str());
  int badRc = std::system((exe + " --scene demo " + bad.string() + " > /dev/null 2>&1").c_str());
  int usageRc = std::system((exe + " > /dev/null 2>&1").c_str());
  // std::system returns a wait status, not the exit code, so WEXITSTATUS has to unpack it.
  EXPECT_EQ(WEXITSTATUS(okRc), 0);
  EXPECT_EQ(WEXITSTATUS(badRc), 1);
  EXPECT_EQ(WEXITSTATUS(usageRc), 2);
  EXPECT_TRUE(fs::exists(shot));
  fs::remove_all(dir);
}

}  // namespace
