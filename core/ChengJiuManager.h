#pragma once
// The app-wide record file: the index of the highest open save slot.
#include <cstdint>
#include <string>

class ChengJiuManager {
 public:
  // The highest open slot (only slot 0 open at first).
  int32_t UnlockIndex = 0;

  void Init() {}
  std::string FileKey() const { return "zorvik"; }
  std::string SaveFileHeader() const;
  // The record file's whole text.
  std::string SaveText() const;
  // Writes the record file and returns "".
  std::string Save();
  // True when the last Save wrote the file.
  bool LastSaveOk() const { return lastSaveOk_; }
  // Reads the record file: 0 read, -1 no file, -2 refused.
  int32_t Open();
  // True when Open takes `text` as the record file (a valid tail): the test of a whole record
  // file, for start-up's settling too.
  static bool IsWholeRecord(std::string&& text);

 private:
  bool lastSaveOk_ = true;
};
