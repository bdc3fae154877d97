#pragma once
// Writing and checking the game's stored XML files (slot, report and record files), each with
// a write twin.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/Xml.h"

namespace StoredFile {

// Length of the integrity tail and the closing tag at the end of a file with a digest.
inline constexpr size_t kTailLength = 58;

// Writes `text` to `twinPath` (flushed to disk), then renames the twin over `path` in one
// step and flushes the folder. A failed step leaves the old file at `path` untouched and
// answers false; so does a refused file at `path` that still cannot be moved aside.
bool WriteWithTwin(const std::string& path, const std::string& twinPath, std::string_view text);

// The result of checking a file that carries a digest tail.
struct Checked {
  // The parsed document (valid only when ok).
  platform::xml::Document doc;
  platform::xml::Element root;
  bool ok = false;
  // Why the file was refused (empty when ok).
  std::string reason;
  // True when the refusal is the digest comparison itself (the "changed" diagnostic).
  bool digestMismatch = false;
};

// Checks `text`: long enough, parses as XML, root `rootName`, last child with a "time"
// attribute equal (case-sensitively) to the digest of the text without its last 58 characters.
Checked CheckWithTail(const std::string& text, std::string_view rootName);
// The same on a text the caller hands over: digested and parsed in its own buffer, no copy.
Checked CheckWithTail(std::string&& text, std::string_view rootName);

// The test of a whole file of one kind, on a text handed over: true when that kind's loader
// takes the text as it is (GameDataManager::IsWholeSlot, RecordManager::IsWholeReport,
// ChengJiuManager::IsWholeRecord). Start-up's settling and the loaders ask the same question, so
// nothing is taken as the newest save that its loader would then refuse.
using WholeTest = bool (*)(std::string&& text);

// When `path` is missing but `twinPath` holds a whole file (a save cut off between writing the
// twin and renaming it), the twin is renamed to `path`. True when that happened.
bool RecoverFromTwin(const std::string& path, const std::string& twinPath, WholeTest whole);

// What start-up does with a write twin a save left behind (a finished save leaves none):
// - a twin that holds a whole file is the newest save: the file at `path`, if any, is kept
//   aside (MoveAside) and the twin moved into its place, with a line (kTaken); when either
//   move fails, the twin is held (storage::HoldUntilNextWrite) and goes aside before the next
//   save of the file instead (kLeft);
// - a twin that is not whole beside its file is what a save killed while writing it left: it
//   is removed with a line (kRemoved);
// - a broken twin without its file, or one that cannot be read (not a plain file, too large),
//   is kept aside with a line (kRemoved), so that the next save writes a fresh one;
// - kLeft when a step failed.
// kNone when there is no twin. Each step leaves a state that the next start settles the same
// way, so a kill in the middle loses nothing.
enum class TwinOutcome { kNone, kTaken, kRemoved, kLeft };
TwinOutcome SettleTwin(const std::string& path, const std::string& twinPath, WholeTest whole);

// What start-up does with the temporary files of a twin (written when the twin was the only
// copy, storage::ReplaceThroughTwin), before SettleTwin: broken ones are removed; the newest
// whole one is the newest save and becomes the twin (an older twin kept aside); older whole
// ones are kept aside; an entry that is not a plain file is moved aside. Each with a line. A
// whole one that cannot be moved into place is held (storage::HoldUntilNextWrite): it goes
// aside before the next save of the file, which is refused while it cannot.
void SettleTemporaryFiles(const std::vector<std::string>& temporaries, const std::string& twinPath, WholeTest whole);

// Start-up: an entry at `path` that is not a plain file (a folder, link, pipe, socket, device)
// or is larger than any file the game writes would stop every save or start; it is moved
// aside, unread, with a line.
void ClearTheWay(const std::string& path);

// True when `twinPath` holds a whole file.
bool TwinIsWhole(const std::string& twinPath, WholeTest whole);

// Moves a refused file out of the way under a time-stamped name, keeping at most ten such
// copies of it (platform::storage::KeepAside). Answers the new path, or nullopt when the move
// failed; then WriteWithTwin refuses to replace the file (tries the move again first) until
// it is moved or gone.
std::optional<std::string> MoveAside(const std::string& path);

}  // namespace StoredFile
