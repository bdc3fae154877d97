#pragma once
// Services of the operating system: the system language, opening a link in the browser,
// quitting, the screen and its safe area, and runtime permissions.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sys {

enum class SystemLanguage { ChineseSimplified, ChineseTraditional, Other };

// Reads a locale name such as "zh_CN.UTF-8", "zh-Hant-TW", "zh_TW", "en_US": zh with CN, SG
// or Hans is Simplified Chinese; zh with TW, HK, MO or Hant is Traditional Chinese; a bare
// "zh" is Simplified Chinese; anything else (including "C" and "POSIX") is Other.
SystemLanguage LanguageFromLocale(std::string_view locale);

// A rectangle in window pixels, origin at the top left.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// True for an absolute http or https link without blanks or control characters: the only
// kind OpenUrl passes on.
bool IsOpenableUrl(std::string_view url);

class AppServices {
 public:
  virtual ~AppServices() = default;
  virtual SystemLanguage Language() const = 0;
  // Opens `url` in the system browser; false when it was refused or could not be started.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Asks the app to quit (the main loop runs its quit path).
  virtual void Quit() = 0;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual ScreenRect SafeArea() const = 0;
  virtual bool HasPermission(const std::string& permission) const = 0;
  // Asks for a permission without waiting for the answer.
  virtual void RequestPermission(const std::string& permission) = 0;
};

// The desktop: the language comes from LC_ALL, LC_MESSAGES, LANG (the first one set; LANGUAGE's
// first entry before them), links open through "xdg-open" started without a shell, the screen
// is the window (its owner reports the size) and the safe area the whole window, no
// permission is ever granted and a request is only logged.
class DesktopAppServices : public AppServices {
 public:
  SystemLanguage Language() const override;
  bool OpenUrl(const std::string& url) override;
  void Quit() override;
  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  ScreenRect SafeArea() const override { return {0, 0, width_, height_}; }
  bool HasPermission(const std::string& permission) const override;
  void RequestPermission(const std::string& permission) override;

  // The window owner reports the window size here.
  void SetScreenSize(int width, int height);
  // What Quit() does (the main loop installs App::RequestQuit).
  void SetQuitHandler(std::function<void()> handler) { quit_ = std::move(handler); }
  // The program that opens links (tests point it at a harmless one).
  void SetOpener(std::string program) { opener_ = std::move(program); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::function<void()> quit_;
  std::string opener_ = "xdg-open";
};

// Records everything (tests).
class FakeAppServices : public AppServices {
 public:
  SystemLanguage Language() const override { return language; }
  bool OpenUrl(const std::string& url) override;
  void Quit() override { ++quitCount; }
  int ScreenWidth() const override { return width; }
  int ScreenHeight() const override { return height; }
  ScreenRect SafeArea() const override { return safeArea; }
  bool HasPermission(const std::string& permission) const override;
  void RequestPermission(const std::string& permission) override { requested.push_back(permission); }

  SystemLanguage language = SystemLanguage::ChineseSimplified;
  std::vector<std::string> openedUrls;
  int quitCount = 0;
  int width = 1080;
  int height = 1920;
  ScreenRect safeArea{0, 0, 1080, 1920};
  std::vector<std::string> granted;
  std::vector<std::string> requested;
};

// The services the app uses (a DesktopAppServices unless replaced; nullptr restores it). The
// caller keeps ownership.
AppServices& GetAppServices();
void SetAppServices(AppServices* services);
// The built-in desktop services, for the window owner and the main loop to configure.
DesktopAppServices& GetDesktopAppServices();

}  // namespace platform::sys
