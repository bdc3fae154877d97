/*
 * Reads a script line by line, turns each step into a call on the harness and stops at the first
 * failure. One string, failure, carries the outcome of a step: the harness reports into it through
 * onFailure, and the checks here write to it directly. It is empty at the start of each step, and
 * anything in it afterwards ends the run with that line's number.
 */
#include "support/Script.h"

#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/scene/Text.h"

namespace kvtest {

namespace {
std::string Unescape(std::string s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Only a backslash followed by n is replaced, so the four characters a\nb become three. Other
    // backslashes stay as they are, including one at the very end, which the bounds test keeps
    // from reading past the string.
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

// Splits "cmd arg1 rest of line" into the command, one word, and the rest.
void Split(const std::string& line, std::string& cmd, std::string& word, std::string& rest) {
  std::istringstream in(line);
  in >> cmd >> word;
  std::getline(in, rest);
  // Drops just the separating space, so further leading spaces belong to the text. Parts absent
  // from the line leave their outputs untouched, so the caller passes empty strings.
  if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
}

bool ParseNumber(const std::string& s, double& out) {
  // Without this test an empty string would pass as 0, because strtod stops at once on the
  // terminator.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The whole string must be used up: "1.5" passes, "12px" does not, though out has been written
  // by then.
  return end && *end == '\0';
}
}  // namespace

ScriptResult RunScript(Harness& h, std::istream& script, std::ostream& log) {
  ScriptResult result;
  std::string failure;
  auto oldSink = h.onFailure;
  // Keeps the first message only, as it is nearest the cause when one step reports several.
  h.onFailure = [&failure](const std::string& m) {
    if (failure.empty()) failure = m;
  };
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    // Blank and comment lines count too, so the reported number matches the script as seen in an
    // editor.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    line = line.substr(first);
    std::string cmd, a, rest;
    Split(line, cmd, a, rest);
    std::string text = Unescape(rest);
    double num = 0;
    failure.clear();
    // Returns false once the failure is recorded, so the step is not carried out with a bad
    // number.
    auto needNumber = [&](const std::string& s) {
      if (!ParseNumber(s, num)) failure = "'" + s + "' is not a number";
      return failure.empty();
    };
    if (cmd == "tap") {
      h.Tap(a);
    } else if (cmd == "type") {
      h.Type(a, text);
    } else if (cmd == "toggle") {
      if (rest != "on" && rest != "off")
        failure = "toggle wants on or off";
      else
        h.SetToggle(a, rest == "on");
    } else if (cmd == "slider") {
      if (needNumber(rest)) h.SetSlider(a, static_cast<float>(num));
    } else if (cmd == "scroll") {
      if (needNumber(rest)) h.ScrollTo(a, static_cast<float>(num));
    } else if (cmd == "wheel") {
      if (needNumber(rest)) h.Wheel(a, static_cast<float>(num));
    } else if (cmd == "frames") {
      double dt = 1.0 / 60.0;
      if (needNumber(a) && (rest.empty() || ParseNumber(rest, dt)))
        h.Frames(static_cast<int>(num), static_cast<float>(dt));
    } else if (cmd == "advance") {
      // A step of 0 makes Advance use advanceStep: at 1/30, "advance 0.05" runs two frames, the
      // second one shorter.
      double step = 0;
      if (needNumber(a) && (rest.empty() || ParseNumber(rest, step))) h.Advance(num, static_cast<float>(step));
    } else if (cmd == "expect-text") {
      std::string got = h.TextOf(a);
      // When the lookup itself failed, its message is kept rather than replaced by a mismatch
      // against an empty text.
      if (failure.empty() && got != text) failure = "text of " + a + " is \"" + got + "\", expected \"" + text + "\"";
    } else if (cmd == "expect-plain" || cmd == "expect-contains") {
      std::string got = h.PlainTextOf(a);
      bool ok = cmd == "expect-plain" ? got == text : got.find(text) != std::string::npos;
      if (failure.empty() && !ok)
        failure = "shown text of " + a + " is \"" + got + "\", expected " +
                  (cmd == "expect-plain" ? "" : "it to contain ") + "\"" + text + "\"";
    } else if (cmd == "expect-active" || cmd == "expect-inactive") {
      bool want = cmd == "expect-active";
      // Checked first so that a missing node fails expect-inactive as well, instead of passing for
      // hidden.
      if (h.Exists(a)) {
        if (h.IsActive(a) != want) failure = a + (want ? " is not shown" : " is shown");
      } else {
        failure = "no node at '" + a + "'";
      }
    } else if (cmd == "expect-exists") {
      if (!h.Exists(a)) failure = "no node at '" + a + "'";
    } else if (cmd == "expect-missing") {
      // Exists reports nothing to onFailure, so an absent node lets this step pass.
      if (h.Exists(a)) failure = "a node exists at '" + a + "'";
    } else if (cmd == "ad") {
      auto& ads = h.Ads();
      // Each event yields false when there was nothing to answer. The unknown case sets its own
      // message and yields true, which keeps the check below from replacing it.
      bool ok = a == "load-ok"        ? ads.FireLoadedAndCached()
                : a == "load-fail"    ? ads.FireLoadError(-1, "no fill")
                : a == "watched"      ? ads.FireWatchedToTheEnd()
                : a == "closed-early" ? (ads.FireShowStarted() && ads.FireClosed())
                : a == "show-fail"    ? ads.FireShowFailed(-1, "show failed")
                                      : (failure = "unknown ad event '" + a + "'", true);
      if (!ok && failure.empty()) failure = "no ad call to answer with '" + a + "'";
      h.Frames(1);
    } else if (cmd == "http-date") {
      // Split cut the date at its first space, so the two parts are joined again.
      h.AnswerHttp(a + (rest.empty() ? "" : " " + rest));
      h.Frames(1);
    } else if (cmd == "http-fail") {
      h.AnswerHttp("");
      h.Frames(1);
    } else if (cmd == "screenshot") {
      if (a.empty())
        failure = "screenshot needs a file name";
      else
        h.Screenshot(a);
    } else if (cmd == "background") {
      h.Background();
    } else if (cmd == "return") {
      h.Return();
    } else if (cmd == "quit") {
      h.Quit();
      result.quit = true;
    } else {
      failure = "unknown step '" + cmd + "'";
    }
    if (!failure.empty()) {
      result.failedLine = number;
      result.message = failure;
      log << "line " << number << ": " << line << "\n  failed: " << failure << "\n";
      break;
    }
    // Steps after a quit are not read; a failure during the quit step has already been recorded
    // above.
    if (result.quit) break;
  }
  // The temporary handler refers to a local string, so it must not outlive this call.
  h.onFailure = oldSink;
  return result;
}

}  // namespace kvtest
