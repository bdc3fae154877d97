#pragma once
// One entry of the save-slot list.
#include <cstdint>
#include <string>

#include "core/common/CellDataInfo.h"
#include "platform/sys/DateTime.h"

class FileCellInfo : public CellDataInfo {
 public:
  // The slot file's last-write time and that time as text.
  platform::sys::DateTime filetimeDate;
  // The slot number, 0 to 14, of an open entry.
  int32_t IndexNum = 0;
  std::string filetime;
  // The open slot has no file.
  bool isNull = false;
  // The entry is an open slot; false for the locked entry.
  bool isUnLock = false;

  void Reset() {
    isNull = true;
    isUnLock = false;
  }
};
