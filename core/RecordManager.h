#pragma once
// The slot's report lines and their report file.
#include <cstdint>
#include <string>
#include <vector>

struct ShowTextInfo {
  std::string showtext;
  int32_t style = 0;
};

class RecordManager {
 public:
  std::vector<ShowTextInfo> recordStrList;

  void Init() {}
  std::string FileKey() const { return "xxx"; }
  void AddRecord(const std::string& str, int32_t style);
  void AddTimeReport(int32_t age);
  void Reset() { recordStrList.clear(); }
  const std::vector<ShowTextInfo>& GetRecordStr() const { return recordStrList; }
  int32_t RecordSize() const { return static_cast<int32_t>(recordStrList.size()); }

  // The report file's text.
  std::string SaveText() const;
  // Writes the report file of slot `index`; false when the write failed (the old file stays).
  bool Save(int32_t index);
  // Reads the report file of slot `index` (appending to the list).
  void Open(int32_t index);
  // True when Open reads `text` as a report file (XML with root zorvik, nothing after its end):
  // the test of a whole report file, for start-up's settling too.
  static bool IsWholeReport(std::string&& text);
};
