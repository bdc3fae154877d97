#include "core/StoredFile.h"

#include "core/StrHadle.h"
#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"

namespace StoredFile {

bool WriteWithTwin(const std::string& path, const std::string& twinPath, std::string_view text) {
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

// The twin's text holds a whole file: a valid tail when `withDigest`, else XML with root
// `rootName`. Unreadable is not whole.
bool IsWholeFile(std::optional<std::string>&& text, std::string_view rootName, bool withDigest) {
  if (!text) return false;
  if (withDigest) return CheckWithTail(std::move(*text), rootName).ok;
  platform::xml::Document doc = platform::xml::Document::ParseInPlace(std::move(*text));
  return doc.ok() && doc.Root().Name() == rootName;
}

bool Recover(const std::string& path, const std::string& twinPath, std::string_view rootName, bool withDigest) {
  // The twin first: it is missing on every load but one after an interrupted save, so that
  // one look settles it.
  if (!platform::storage::Exists(twinPath) || platform::storage::Exists(path)) return false;
  if (!IsWholeFile(platform::storage::ReadStoredText(twinPath), rootName, withDigest)) return false;
  if (!platform::storage::Move(twinPath, path)) return false;
  platform::sys::Log("recovered " + path + " from its write twin");
  return true;
}

}  // namespace

bool RecoverFromTwin(const std::string& path, const std::string& twinPath, std::string_view rootName) {
  return Recover(path, twinPath, rootName, true);
}

bool RecoverFromTwinNoDigest(const std::string& path, const std::string& twinPath, std::string_view rootName) {
  return Recover(path, twinPath, rootName, false);
}

bool TwinIsWhole(const std::string& twinPath, std::string_view rootName, bool withDigest) {
  return platform::storage::Exists(twinPath) &&
         IsWholeFile(platform::storage::ReadStoredText(twinPath), rootName, withDigest);
}

TwinOutcome SettleTwin(const std::string& path, const std::string& twinPath, std::string_view rootName,
                       bool withDigest) {
  // The twin first: it is missing at nearly every start.
  if (!platform::storage::Exists(twinPath)) return TwinOutcome::kNone;
  std::optional<std::string> text = platform::storage::ReadStoredText(twinPath);
  if (!text) return TwinOutcome::kLeft;
  const bool fileThere = platform::storage::Exists(path);
  if (!IsWholeFile(std::move(text), rootName, withDigest)) {
    if (!fileThere || !platform::storage::Delete(twinPath)) return TwinOutcome::kLeft;
    platform::sys::Log("removed " + twinPath + ", the unfinished write twin of " + path);
    return TwinOutcome::kRemoved;
  }
  // A whole twin is a save that was cut off before its rename: newer than the file beside it.
  std::string older;
  if (fileThere) {
    std::optional<std::string> aside = MoveAside(path);
    if (!aside) {
      platform::sys::LogError("the whole write twin " + twinPath + " is left beside " + path +
                              ", which could not be moved aside");
      return TwinOutcome::kLeft;
    }
    older = "; the older file is kept as " + *aside;
  }
  if (!platform::storage::Move(twinPath, path)) return TwinOutcome::kLeft;
  platform::sys::Log("took " + twinPath + " as " + path + ": a save cut off before its last step" + older);
  return TwinOutcome::kTaken;
}

std::optional<std::string> MoveAside(const std::string& path) { return platform::storage::KeepAside(path); }

}  // namespace StoredFile
