#pragma once
// Diagnostic log: plain and error lines for developers (stderr by default).
// Nothing the player sees goes through here.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sys {

enum class LogLevel { Debug = 0, Info = 1, Error = 2 };

// A plain diagnostic line.
void Log(std::string_view line);
// An error diagnostic line.
void LogError(std::string_view line);
// A debug line: dropped unless debug logging is switched on (off by default).
void LogDebug(std::string_view line);

void SetDebugLogging(bool on);
bool DebugLogging();

// True when a line of `level` would reach a sink: callers check it before building a line
// from numbers or clock readings that nothing would read.
bool LogWanted(LogLevel level);

// Where the lines go. The default sink writes to stderr; an empty sink drops every line.
using LogSink = std::function<void(LogLevel, std::string_view)>;
// Installs a sink and returns the previous one.
LogSink SetLogSink(LogSink sink);

// Collects the lines written while it lives (tests), then restores the old sink.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  // True when some line contains `part`.
  bool Contains(std::string_view part) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  LogSink previous_;
};

}  // namespace platform::sys
