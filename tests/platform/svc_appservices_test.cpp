/*
 * Exercises the desktop system services: working out the language from locale names and the
 * environment, deciding which links may be opened, and answering for screen, quitting and
 * permissions. Tables check the rules through free functions, and a DesktopAppServices object is
 * then driven with ScopedEnv and LogCapture holding the environment and the log for one scope. The
 * last test swaps the shared service for a fake and has to put it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sys/AppServices.h"
#include "platform/sys/Log.h"
#include "tests/platform/svc_fixtures.h"

using namespace platform::sys;

using svc_test::ScopedEnv;

TEST(AppServicesLanguage, LocaleNames) {
  struct Case {
    const char* locale;
    SystemLanguage lang;
  };
  // A script tag outranks the region: zh_HK alone is Traditional, yet zh-Hans-HK is Simplified.
  // The language code must match as a whole, so zha_CN is Other although it begins with zh.
  const Case cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
      {"zh", SystemLanguage::ChineseSimplified},
      {"ZH_cn.gb2312", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant", SystemLanguage::ChineseTraditional},
      {"zh_MO@euro", SystemLanguage::ChineseTraditional},
      {"en_US.UTF-8", SystemLanguage::Other},
      {"C", SystemLanguage::Other},
      {"POSIX", SystemLanguage::Other},
      {"", SystemLanguage::Other},
      {"zha_CN", SystemLanguage::Other},
      {"ja_JP", SystemLanguage::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.lang) << c.locale;
}

TEST(AppServicesLanguage, DesktopReadsTheEnvironmentInPriorityOrder) {
  DesktopAppServices d;
  ScopedEnv language("LANGUAGE", nullptr);
  ScopedEnv all("LC_ALL", nullptr);
  ScopedEnv messages("LC_MESSAGES", nullptr);
  ScopedEnv lang("LANG", "zh_TW.UTF-8");
  EXPECT_EQ(d.Language(), SystemLanguage::ChineseTraditional);
  {
    // From here each new variable outranks those already set, which stay in place. The same object
    // changes its answer each time, so the environment cannot be read once and kept.
    ScopedEnv m("LC_MESSAGES", "en_GB.UTF-8");
    EXPECT_EQ(d.Language(), SystemLanguage::Other);
    ScopedEnv a("LC_ALL", "zh_CN.UTF-8");
    EXPECT_EQ(d.Language(), SystemLanguage::ChineseSimplified);
    ScopedEnv l("LANGUAGE", "zh_TW:zh_CN:en");
    EXPECT_EQ(d.Language(), SystemLanguage::ChineseTraditional);
  }
  {
    // LANGUAGE is ignored under the C locale.
    ScopedEnv a("LC_ALL", "C");
    ScopedEnv l("LANGUAGE", "zh_CN");
    // LANG still holds zh_TW from the outer scope, so LC_ALL=C has to outrank it as well as
    // LANGUAGE.
    EXPECT_EQ(d.Language(), SystemLanguage::Other);
  }
}

TEST(AppServicesUrl, OnlyPlainWebLinksAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  };
  const Case cases[] = {
      {"https://example.com/privacy.html", true},
      {"HTTP://example.com", true},
      {"http://a", true},
      {"https://", false},
      {"ftp://example.com", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"https://a b", false},
      {"https://a\nb", false},
      {"javascript:alert(1)", false},
      {"", false},
      {"https://a\x7f", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.ok) << c.url;
}

TEST(AppServicesUrl, DesktopStartsTheOpenerWithoutAShell) {
  DesktopAppServices d;
  LogCapture log;
  // "true" takes the link as its argument and exits: nothing is opened, but the start counts.
  d.SetOpener("true");
  // To a shell the semicolon would end a command and $( ) would start another. ${IFS} gives touch
  // its blank without putting one in the link, which IsOpenableUrl would refuse.
  EXPECT_TRUE(d.OpenUrl("https://example.com/a;$(touch${IFS}/tmp/kv_should_not_exist)"));
  EXPECT_FALSE(d.OpenUrl("file:///etc/passwd"));
  EXPECT_TRUE(log.Contains("refused"));
  d.SetOpener("kv-no-such-program-here");
  EXPECT_FALSE(d.OpenUrl("https://example.com"));
  EXPECT_TRUE(log.Contains("cannot start"));
}

TEST(AppServicesDesktop, ScreenQuitAndPermissions) {
  DesktopAppServices d;
  d.SetScreenSize(405, 720);
  EXPECT_EQ(d.ScreenWidth(), 405);
  EXPECT_EQ(d.ScreenHeight(), 720);
  EXPECT_EQ(d.SafeArea(), (ScreenRect{0, 0, 405, 720}));
  int quits = 0;
  d.SetQuitHandler([&] { ++quits; });
  d.Quit();
  EXPECT_EQ(quits, 1);
  LogCapture log;
  EXPECT_FALSE(d.HasPermission("android.permission.READ_PHONE_STATE"));
  d.RequestPermission("android.permission.READ_PHONE_STATE");
  EXPECT_TRUE(log.Contains("android.permission.READ_PHONE_STATE"));
  EXPECT_FALSE(d.HasPermission("android.permission.READ_PHONE_STATE"));

  FakeAppServices fake;
  fake.granted = {"a"};
  SetAppServices(&fake);
  EXPECT_TRUE(GetAppServices().HasPermission("a"));
  GetAppServices().RequestPermission("b");
  GetAppServices().OpenUrl("https://x");
  EXPECT_EQ(fake.requested, (std::vector<std::string>{"b"}));
  EXPECT_EQ(fake.openedUrls, (std::vector<std::string>{"https://x"}));
  // The shared service points at a local object, so it must go back to the desktop one, which null
  // selects, before fake is destroyed.
  SetAppServices(nullptr);
  EXPECT_EQ(&GetAppServices(), static_cast<AppServices*>(&GetDesktopAppServices()));
}
