/*
 * Sends log lines to one process-wide sink, which SetLogSink swaps and LogCapture borrows for its
 * lifetime. Debug lines go out only while the debug flag is on. Sink and flag are function-local
 * statics, built at first use, so logging also works while other statics are being initialised.
 */
#include "platform/sys/Log.h"

#include <cstdio>
#include <utility>

namespace platform::sys {
namespace {

void StderrSink(LogLevel level, std::string_view line) {
  const char* tag = level == LogLevel::Error ? "[error] " : (level == LogLevel::Debug ? "[debug] " : "");
  std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
}

LogSink& Sink() {
  static LogSink sink = StderrSink;
  return sink;
}

bool& DebugFlag() {
  static bool on = false;
  return on;
}

void Emit(LogLevel level, std::string_view line) {
  if (Sink()) Sink()(level, line);
}

}  // namespace

void Log(std::string_view line) { Emit(LogLevel::Info, line); }
void LogError(std::string_view line) { Emit(LogLevel::Error, line); }
void LogDebug(std::string_view line) {
  if (DebugFlag()) Emit(LogLevel::Debug, line);
}

void SetDebugLogging(bool on) { DebugFlag() = on; }
bool DebugLogging() { return DebugFlag(); }

bool LogWanted(LogLevel level) { return static_cast<bool>(Sink()) && (level != LogLevel::Debug || DebugFlag()); }

LogSink SetLogSink(LogSink sink) {
  LogSink old = std::move(Sink());
  Sink() = std::move(sink);
  return old;
}

LogCapture::LogCapture() {
  // The sink holds `this`, and the text is copied because the view is only good during the call.
  previous_ = SetLogSink([this](LogLevel level, std::string_view line) {
    lines_.push_back({level, std::string(line)});
  });
}

// Nested captures must end in reverse order of creation, since each puts back the sink it found.
LogCapture::~LogCapture() { SetLogSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view part) const {
  for (const auto& l : lines_)
    if (l.text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace platform::sys
