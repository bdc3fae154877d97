#pragma once
// Persistent settings: integers and texts by key, each read with a default.
//
// FilePrefs keeps them in one file in the data folder and rewrites it atomically after every
// change. A missing file gives the defaults and a plain line (the normal first start); an
// unreadable or corrupt one gives the defaults and an error line, and is kept aside under a
// stamped name (when it cannot be moved, no change is written over it until it can).
//
// File format (UTF-8 XML, keys in the order they were first set):
//   <prefs>
//   <int key="bgmset" value="1"/>
//   <text key="SavedAfterDayTime" value="11/30/2018 00:00:00 AM"/>
//   </prefs>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::prefs {

class Prefs {
 public:
  virtual ~Prefs() = default;
  // The stored value, or `fallback` when the key is missing or holds the other kind.
  virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
};

// Settings held in memory, in key insertion order (the fake for tests, and FilePrefs' store).
class MemoryPrefs : public Prefs {
 public:
  struct Entry {
    std::string key;
    bool isInt = true;
    int32_t intValue = 0;
    std::string textValue;
  };

  int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  void SetInt(std::string_view key, int32_t value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;

  const std::vector<Entry>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }
  // Counts the changes made (a set to the same value is no change).
  int ChangeCount() const { return changes_; }

 protected:
  // Called after every change.
  virtual void Changed() {}

 private:
  Entry* Find(std::string_view key);
  const Entry* Find(std::string_view key) const;
  std::vector<Entry> entries_;
  int changes_ = 0;
};

class FilePrefs : public MemoryPrefs {
 public:
  // Loads `path` (see the top of this file).
  explicit FilePrefs(std::string path);
  const std::string& Path() const { return path_; }
  // False when the last write failed (the values stay in memory and are written again at
  // the next change).
  bool LastWriteOk() const { return lastWriteOk_; }
  // Re-reads the file, dropping what is in memory.
  void Reload();

 protected:
  void Changed() override;

 private:
  // Keeps the file aside ("settings: <path_> <why>; moved aside to ..."); false when it could
  // not be moved, which holds every write back until it can.
  bool MoveAside(const std::string& why);
  std::string path_;
  bool lastWriteOk_ = true;
  bool loading_ = false;
  bool stuck_ = false;
};

// The settings file's name in the data folder.
inline constexpr const char* kPrefsFileName = "settings.xml";

// What a change killed before its rename left beside the settings file `path`: broken copies
// are removed; the newest whole one (one that FilePrefs reads: it parses, root "prefs") is the
// newest change and takes the file's place, the file it replaces kept aside; older whole ones
// are kept aside. Each with a line. A whole one that cannot be moved into place goes aside
// before the next write of the file instead (storage::HoldUntilNextWrite), and no change is
// written while it cannot be. FilePrefs runs it before it reads.
void SettleTemporaryFiles(const std::string& path);

// The settings the app uses. SetPrefs replaces them (nullptr restores a MemoryPrefs); the
// caller keeps ownership.
Prefs& GetPrefs();
void SetPrefs(Prefs* prefs);

}  // namespace platform::prefs
