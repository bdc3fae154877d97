#include "platform/prefs/Prefs.h"

#include <charconv>
#include <optional>

#include "platform/storage/Storage.h"
#include "platform/sys/Log.h"
#include "platform/xml/Xml.h"

namespace platform::prefs {

namespace {
// Attribute text that survives the reader's whitespace normalisation (line breaks and tabs
// would otherwise come back as blanks).
std::string AttributeText(std::string_view text) {
  std::string out;
  for (char c : xml::EscapeAttribute(text)) {
    switch (c) {
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      case '\t': out += "&#9;"; break;
      default: out += c;
    }
  }
  return out;
}
}  // namespace

MemoryPrefs::Entry* MemoryPrefs::Find(std::string_view key) {
  for (auto& e : entries_)
    if (e.key == key) return &e;
  return nullptr;
}
const MemoryPrefs::Entry* MemoryPrefs::Find(std::string_view key) const {
  for (const auto& e : entries_)
    if (e.key == key) return &e;
  return nullptr;
}

int32_t MemoryPrefs::GetInt(std::string_view key, int32_t fallback) const {
  const Entry* e = Find(key);
  return e && e->isInt ? e->intValue : fallback;
}

std::string MemoryPrefs::GetString(std::string_view key, std::string_view fallback) const {
  const Entry* e = Find(key);
  return e && !e->isInt ? e->textValue : std::string(fallback);
}

void MemoryPrefs::SetInt(std::string_view key, int32_t value) {
  Entry* e = Find(key);
  if (e && e->isInt && e->intValue == value) return;
  if (!e) {
    entries_.push_back(Entry{std::string(key), true, value, {}});
  } else {
    e->isInt = true;
    e->intValue = value;
    e->textValue.clear();
  }
  ++changes_;
  Changed();
}

void MemoryPrefs::SetString(std::string_view key, std::string_view value) {
  Entry* e = Find(key);
  if (e && !e->isInt && e->textValue == value) return;
  if (!e) {
    entries_.push_back(Entry{std::string(key), false, 0, std::string(value)});
  } else {
    e->isInt = false;
    e->intValue = 0;
    e->textValue = value;
  }
  ++changes_;
  Changed();
}

bool MemoryPrefs::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void MemoryPrefs::DeleteKey(std::string_view key) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->key == key) {
      entries_.erase(it);
      ++changes_;
      Changed();
      return;
    }
  }
}

namespace {
// Why Reload refuses the text of a settings file, or nullopt when it reads it: the test of a
// whole settings file, asked of a left-over copy too. The parsed document in `doc`.
std::optional<std::string> SettingsRefusal(std::string_view text, xml::Document& doc) {
  doc = xml::Document::Parse(text);
  if (!doc.ok()) return doc.error();
  if (doc.Root().Name() != "prefs") return std::string("no prefs root");
  return std::nullopt;
}

bool IsWholeSettings(std::string_view text) {
  xml::Document doc;
  return !SettingsRefusal(text, doc);
}
}  // namespace

void SettleTemporaryFiles(const std::string& path) {
  std::vector<std::string> mine;
  const size_t slash = path.rfind('/');
  for (const storage::TemporaryFile& t :
       storage::TemporaryFiles(slash == std::string::npos ? "." : path.substr(0, slash)))
    if (t.path == path) mine.push_back(t.temporary);
  if (mine.empty()) return;
  // A whole one is the newest change, written and flushed but not yet renamed into place.
  const std::optional<std::string> newest =
      storage::SettleTemporaryFiles(mine, path, [](std::string&& text) { return IsWholeSettings(text); });
  if (!newest) return;
  // Left where it is, the next start would take it over whatever this run writes: it goes aside
  // before that write instead.
  auto hold = [&](const std::string& why) {
    sys::LogError("settings: the whole copy " + *newest + " " + why + "; it goes aside before " + path +
                  " is next written");
    storage::HoldUntilNextWrite(*newest, path);
  };
  // The file it replaces is kept, as any file a copy replaces.
  std::optional<std::string> aside;
  if (storage::Occupied(path)) {
    aside = storage::KeepAside(path);
    if (!aside) return hold("is left beside " + path + ", which could not be moved aside");
  }
  if (storage::Move(*newest, path)) {
    sys::Log("settings: took " + *newest + " as " + path + ": a change cut off before its rename" +
             (aside ? "; the older file is kept as " + *aside : std::string()));
    return;
  }
  // The older file goes back: it is read instead of nothing.
  if (aside && storage::Move(*aside, path)) sys::Log("settings: " + *aside + " is back at " + path);
  hold("could not be moved to " + path);
}

FilePrefs::FilePrefs(std::string path) : path_(std::move(path)) { Reload(); }

bool FilePrefs::MoveAside(const std::string& why) {
  std::optional<std::string> aside = storage::KeepAside(path_);
  stuck_ = !aside;
  sys::LogError("settings: " + path_ + " " + why + "; " +
                (aside ? "moved aside to " + *aside : std::string("it could not be moved aside")) +
                (loading_ ? "; using defaults" : ""));
  return aside.has_value();
}

void FilePrefs::Reload() {
  loading_ = true;
  Clear();
  SettleTemporaryFiles(path_);
  auto text = storage::ReadStoredText(path_);
  if (!text) {
    if (storage::Occupied(path_)) {
      // Kept for the player, and out of the way of the next change.
      MoveAside("cannot be read");
    } else {
      sys::Log("settings: no file at " + path_ + " yet; using defaults");
    }
    loading_ = false;
    return;
  }
  xml::Document doc;
  if (const std::optional<std::string> refusal = SettingsRefusal(*text, doc)) {
    // Kept aside for the player; the defaults' first change would otherwise replace it.
    MoveAside("is corrupt (" + *refusal + ")");
    loading_ = false;
    return;
  }
  for (const xml::Element& e : doc.Root().Children()) {
    auto key = e.Attribute("key");
    auto value = e.Attribute("value");
    if (!key || key->empty() || !value) {
      sys::LogError("settings: skipped an entry without key or value in " + path_);
      continue;
    }
    if (e.Name() == "int") {
      int32_t v = 0;
      const char* b = value->data();
      const char* end = b + value->size();
      auto [p, ec] = std::from_chars(b, end, v);
      if (ec != std::errc() || p != end) {
        sys::LogError("settings: skipped \"" + *key + "\": \"" + *value + "\" is not a 32-bit integer");
        continue;
      }
      SetInt(*key, v);
    } else if (e.Name() == "text") {
      SetString(*key, *value);
    } else {
      sys::LogError("settings: skipped an entry of unknown kind <" + e.Name() + ">");
    }
  }
  loading_ = false;
}

void FilePrefs::Changed() {
  if (loading_) return;
  std::string out = "<prefs>\n";
  for (const Entry& e : Entries()) {
    if (e.isInt) {
      out += "<int key=\"" + AttributeText(e.key) + "\" value=\"" + std::to_string(e.intValue) + "\"/>\n";
    } else {
      out += "<text key=\"" + AttributeText(e.key) + "\" value=\"" + AttributeText(e.textValue) + "\"/>\n";
    }
  }
  out += "</prefs>\n";
  // A refused file that could not be moved aside is not replaced until it can be.
  if (stuck_ && storage::Occupied(path_) && !MoveAside("was refused")) {
    lastWriteOk_ = false;
    sys::LogError("settings: could not write " + path_ + " over the refused file there; kept in memory");
    return;
  }
  stuck_ = false;
  lastWriteOk_ = storage::AtomicReplace(path_, out);
  if (!lastWriteOk_) sys::LogError("settings: could not write " + path_ + "; kept in memory");
}

namespace {
Prefs* g_prefs = nullptr;
}

Prefs& GetPrefs() {
  static MemoryPrefs fallback;
  return g_prefs ? *g_prefs : fallback;
}
void SetPrefs(Prefs* prefs) { g_prefs = prefs; }

}  // namespace platform::prefs
