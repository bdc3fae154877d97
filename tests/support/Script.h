#pragma once
// Harness steps from a text script, one per line ('#' starts a comment line):
//
//   tap PATH                     tap a widget
//   type PATH TEXT               tap an input field, type TEXT, press Enter
//   toggle PATH on|off           set a toggle by tapping it
//   slider PATH VALUE            press a slider's track at VALUE
//   scroll PATH Y                drag a scroll view to content position Y (0 = top)
//   wheel PATH NOTCHES           turn the mouse wheel over a widget
//   frames N [DT]                run N frames (DT seconds each, default 1/60)
//   advance SECONDS [STEP]       run frames for that long (STEP seconds each, default 1/30)
//   expect-text PATH TEXT        the widget's text (tags included) is exactly TEXT
//   expect-plain PATH TEXT       the shown text (tags removed) is exactly TEXT
//   expect-contains PATH TEXT    the shown text contains TEXT
//   expect-active PATH / expect-inactive PATH / expect-exists PATH / expect-missing PATH
//   ad load-ok | ad load-fail | ad watched | ad closed-early | ad show-fail
//   http-date DATE               answer every pending web request with this Date header
//   http-fail                    fail every pending web request
//   screenshot FILE.png          software-rendered picture of the screen
//   background | return | quit   lifecycle events
//
// TEXT runs to the end of the line; "\n" in it stands for a line break.
#include <iosfwd>
#include <string>

#include "support/Harness.h"

namespace kvtest {

struct ScriptResult {
  int failedLine = 0;  // 0: every step passed
  std::string message;
  bool quit = false;
};

// Runs the script's steps in order and stops at the first failed step or expectation.
ScriptResult RunScript(Harness& harness, std::istream& script, std::ostream& log);

}  // namespace kvtest
