#pragma once
// The per-kind item contact sheets (item_sheets.cpp) are written into this folder.
#include <string>

namespace kvscreens {
extern std::string itemSheetFolder;
}  // namespace kvscreens
