#pragma once
// Texts of the staff panels: the built-in table's entries, and for the ids beyond its end
// (421 and up, which the table answers with "???") the staff panels' own wording.
#include <cstdint>
#include <string>

std::string StaffUiText(int32_t id);
