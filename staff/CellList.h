#pragma once
// A list of list items as the staff module hands them to panels. Items are shared: the same
// object can sit in a registry and in a panel's list at once (a panel that unlocks the very
// department entry it shows, a loan item that becomes the running loan).
#include <memory>
#include <vector>

#include "core/common/CellDataInfo.h"

using CellList = std::vector<std::shared_ptr<CellDataInfo>>;
