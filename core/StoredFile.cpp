#include "core/StoredFile.h"

#include <set>

#include "core/StrHadle.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"

namespace StoredFile {

namespace {
// Files that were to be kept aside but could not be moved: nothing the game writes replaces
// them while they stand.
std::set<std::string>& Stuck() {
  static std::set<std::string> stuck;
  return stuck;
}
}  // namespace

bool WriteWithTwin(const std::string& path, const std::string& twinPath, std::string_view text) {
  for (const std::string& p : {path, twinPath}) {
    if (Stuck().count(p) != 0 && platform::storage::Occupied(p) && !MoveAside(p)) {
      platform::sys::LogError("cannot write " + path + ": the refused file " + p +
                              " could not be moved aside; it is kept as it is and nothing replaces it");
      return false;
    }
  }
  if (!platform::storage::ReplaceThroughTwin(path, twinPath, text)) {
    platform::sys::LogError("cannot write " + twinPath + " and move it to " + path + "; " + path +
                            " is left as it was");
    return false;
  }
  return true;
}

Checked CheckWithTail(const std::string& text, std::string_view rootName) {
  return CheckWithTail(std::string(text), rootName);
}

Checked CheckWithTail(std::string&& text, std::string_view rootName) {
  Checked c;
  if (text.size() < kTailLength) {
    c.reason = "shorter than the integrity tail";
    return c;
  }
  // The digest first: the parse below works in the buffer itself.
  std::string digest = StrHadle::GetMD5Hash(std::string_view(text).substr(0, text.size() - kTailLength));
  c.doc = platform::xml::Document::ParseInPlace(std::move(text));
  if (!c.doc.ok()) {
    c.reason = "not XML: " + c.doc.error();
    return c;
  }
  c.root = c.doc.Root();
  if (c.root.IsNull() || c.root.Name() != rootName) {
    c.reason = "no root element " + std::string(rootName);
    return c;
  }
  platform::xml::Element tail = c.root.LastChild();
  std::optional<std::string> time = tail.IsNull() ? std::nullopt : tail.Attribute("time");
  if (!time) {
    c.reason = "no integrity tail";
    return c;
  }
  if (*time != digest) {
    c.reason = "digest does not match";
    c.digestMismatch = true;
    return c;
  }
  c.ok = true;
  return c;
}

namespace {
// Unreadable is not whole.
bool IsWhole(std::optional<std::string>&& text, WholeTest whole) { return text && whole(std::move(*text)); }
}  // namespace

bool RecoverFromTwin(const std::string& path, const std::string& twinPath, WholeTest whole) {
  // The twin first: it is missing on every load but one after an interrupted save, so that
  // one look settles it.
  if (!platform::storage::Exists(twinPath) || platform::storage::Exists(path)) return false;
  if (!IsWhole(platform::storage::ReadStoredText(twinPath), whole)) return false;
  if (!platform::storage::Move(twinPath, path)) return false;
  platform::sys::Log("recovered " + path + " from its write twin");
  return true;
}

bool TwinIsWhole(const std::string& twinPath, WholeTest whole) {
  return platform::storage::Exists(twinPath) && IsWhole(platform::storage::ReadStoredText(twinPath), whole);
}

TwinOutcome SettleTwin(const std::string& path, const std::string& twinPath, WholeTest whole) {
  // The twin first: it is missing at nearly every start.
  if (!platform::storage::Occupied(twinPath)) return TwinOutcome::kNone;
  std::optional<std::string> text = platform::storage::ReadStoredText(twinPath);
  const bool fileThere = platform::storage::Exists(path);
  if (!text || !whole(std::move(*text))) {
    // Beside its file it is what a save killed while writing it left; without it, what is left
    // of a first save cut short (or something unreadable): kept aside, for nothing would ever
    // read it in place and every later save would have to write around it.
    if (fileThere && text) {
      if (!platform::storage::Delete(twinPath)) return TwinOutcome::kLeft;
      platform::sys::Log("removed " + twinPath + ", the unfinished write twin of " + path);
      return TwinOutcome::kRemoved;
    }
    std::optional<std::string> aside = MoveAside(twinPath);
    platform::sys::LogError("the write twin " + twinPath + " is " + (text ? "not whole" : "unreadable") + "; " +
                            (aside ? "moved aside to " + *aside : std::string("it could not be moved aside")));
    return aside ? TwinOutcome::kRemoved : TwinOutcome::kLeft;
  }
  // A whole twin is a save that was cut off before its rename: newer than the file beside it.
  std::string older;
  if (platform::storage::Occupied(path)) {
    std::optional<std::string> aside = MoveAside(path);
    if (!aside) {
      platform::sys::LogError("the whole write twin " + twinPath + " is left beside " + path +
                              ", which could not be moved aside; the twin goes aside before the next save");
      platform::storage::HoldUntilNextWrite(twinPath, twinPath);
      return TwinOutcome::kLeft;
    }
    older = "; the older file is kept as " + *aside;
  }
  if (!platform::storage::Move(twinPath, path)) {
    platform::sys::LogError("the whole write twin " + twinPath + " could not be moved to " + path +
                            "; it goes aside before the next save unless it is loaded first");
    platform::storage::HoldUntilNextWrite(twinPath, twinPath);
    return TwinOutcome::kLeft;
  }
  platform::sys::Log("took " + twinPath + " as " + path + ": a save cut off before its last step" + older);
  return TwinOutcome::kTaken;
}

void SettleTemporaryFiles(const std::vector<std::string>& temporaries, const std::string& twinPath, WholeTest whole) {
  if (temporaries.empty()) return;
  const std::optional<std::string> newest = platform::storage::SettleTemporaryFiles(
      temporaries, twinPath, [whole](std::string&& text) { return whole(std::move(text)); });
  if (!newest) return;
  // Left where it is, the next start would take it over whatever this run saves: it goes aside
  // before that save instead.
  auto hold = [&](const std::string& why) {
    platform::sys::LogError("the whole copy " + *newest + " " + why + "; it goes aside before the next save of " +
                            twinPath);
    platform::storage::HoldUntilNextWrite(*newest, twinPath);
  };
  // Written over the twin once it was whole on disk: newer than the twin and the file.
  std::optional<std::string> aside;
  if (platform::storage::Occupied(twinPath)) {
    aside = MoveAside(twinPath);
    if (!aside) return hold("is left beside " + twinPath + ", which could not be moved aside");
    platform::sys::Log("the older write twin " + twinPath + " is kept as " + *aside);
  }
  if (platform::storage::Move(*newest, twinPath)) {
    platform::sys::Log("took " + *newest + " as " + twinPath + ": a save cut off before its rename");
    return;
  }
  // The older twin goes back: it may be the only other copy of the game, to be loaded instead.
  if (aside && platform::storage::Move(*aside, twinPath))
    platform::sys::Log("the older write twin " + *aside + " is back at " + twinPath);
  hold("could not be moved to " + twinPath);
}

void ClearTheWay(const std::string& path) {
  const std::optional<std::string> why = platform::storage::InTheWay(path);
  if (!why) return;
  std::optional<std::string> aside = MoveAside(path);
  platform::sys::LogError(path + " " + *why + " and would stop every save of it; " +
                          (aside ? "moved aside to " + *aside : std::string("it could not be moved aside")));
}

std::optional<std::string> MoveAside(const std::string& path) {
  std::optional<std::string> aside = platform::storage::KeepAside(path);
  if (aside) {
    Stuck().erase(path);
  } else {
    Stuck().insert(path);
  }
  return aside;
}

}  // namespace StoredFile
