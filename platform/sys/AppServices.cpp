/*
 * Maps locale names to a language, checks links and hands them to an external opener process, and
 * keeps one process-wide pointer that decides which services object callers get.
 * DesktopAppServices relies on LanguageFromLocale() and IsOpenableUrl() for its decisions, and the
 * fake uses the same link check, so tests see the same verdicts. The quit handler and the screen
 * size have to be set from outside first: until then Quit() just logs and the screen is 0 by 0.
 */
#include "platform/sys/AppServices.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/sys/Log.h"

extern char** environ;

namespace platform::sys {

namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

AppServices* g_services = nullptr;
}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
  std::string l = Lower(locale);
  // Drop the codeset and modifier: "zh_cn.utf-8@x" -> "zh_cn".
  l = l.substr(0, l.find_first_of(".@"));
  if (l.size() < 2 || l.compare(0, 2, "zh") != 0) return SystemLanguage::Other;
  if (l.size() > 2 && l[2] != '_' && l[2] != '-') return SystemLanguage::Other;  // "zha", ...
  std::vector<std::string> parts;
  size_t start = 3;
  while (start < l.size()) {
    const size_t end = l.find_first_of("_-", start);
    parts.push_back(l.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  auto has = [&](const char* p) { return std::find(parts.begin(), parts.end(), p) != parts.end(); };
  // A script tag outranks the region, so it is tested first: "zh-Hans-HK" splits into "hans" and
  // "hk" and is Simplified, though "hk" by itself means Traditional. A bare "zh" has no parts and
  // falls through to the default.
  if (has("hans")) return SystemLanguage::ChineseSimplified;
  if (has("hant") || has("tw") || has("hk") || has("mo")) return SystemLanguage::ChineseTraditional;
  return SystemLanguage::ChineseSimplified;
}

bool IsOpenableUrl(std::string_view url) {
  const std::string l = Lower(url.substr(0, 8));
  const bool scheme = l.rfind("https://", 0) == 0 || l.rfind("http://", 0) == 0;
  if (!scheme) return false;
  const size_t hostStart = l[4] == 's' ? 8 : 7;
  if (url.size() <= hostStart) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

SystemLanguage DesktopAppServices::Language() const {
  auto text = [](const char* v) -> std::string { return v && *v ? std::string(v) : std::string(); };
  // LANGUAGE is a priority list ("zh_TW:zh_CN:en"); it wins when a real locale is set.
  std::string base = text(std::getenv("LC_ALL"));
  if (base.empty()) base = text(std::getenv("LC_MESSAGES"));
  if (base.empty()) base = text(std::getenv("LANG"));
  std::string language = text(std::getenv("LANGUAGE"));
  if (!language.empty() && base != "C" && base != "POSIX") {
    return LanguageFromLocale(language.substr(0, language.find(':')));
  }
  return LanguageFromLocale(base);
}

bool DesktopAppServices::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    LogError("open url: refused \"" + url + "\" (only http and https links open)");
    return false;
  }
  std::string program = opener_;
  // The link is a single argv entry and no shell parses it, so '&' or ';' in it stay plain
  // characters. The opener is copied to a local string because argv needs writable char pointers.
  std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns the error number instead of setting errno, so rc goes to strerror.
  if (rc != 0) {
    LogError("open url: cannot start " + program + ": " + std::strerror(rc));
    return false;
  }
  // Reap the opener when it ends, without holding the main loop.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  Log("open url: " + url);
  return true;
}

void DesktopAppServices::Quit() {
  if (quit_) {
    quit_();
  } else {
    Log("quit asked for, but no main loop is listening");
  }
}

bool DesktopAppServices::HasPermission(const std::string&) const { return false; }

void DesktopAppServices::RequestPermission(const std::string& permission) {
  Log("permission request ignored on the desktop: " + permission);
}

void DesktopAppServices::SetScreenSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

bool FakeAppServices::OpenUrl(const std::string& url) {
  // Recorded before the check, so refused links are listed as well.
  openedUrls.push_back(url);
  return IsOpenableUrl(url);
}

bool FakeAppServices::HasPermission(const std::string& permission) const {
  return std::find(granted.begin(), granted.end(), permission) != granted.end();
}

DesktopAppServices& GetDesktopAppServices() {
  static DesktopAppServices desktop;
  return desktop;
}

AppServices& GetAppServices() { return g_services ? *g_services : GetDesktopAppServices(); }
void SetAppServices(AppServices* services) { g_services = services; }

}  // namespace platform::sys
