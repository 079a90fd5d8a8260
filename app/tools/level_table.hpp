// The --list text for a person at a terminal. Piped or redirected, --list prints the level
// list as it is, one tab between fields, for scripts to cut and grep; on a terminal, tabs
// land on uneven stops (keys run from 4 to 12 letters), so the same fields are lined up
// under a header instead.
#pragma once

#include <string>

namespace fo::tools {

// `tabbed`: lines of tab-separated fields. Each column is padded to its widest entry, two
// spaces apart, under `header` (tab-separated names for the columns); trailing spaces are
// dropped.
std::string alignedColumns(const std::string& tabbed, const std::string& header);

// The header for the level list's columns.
inline constexpr const char* kLevelListHeader = "#\tkey\ttitle\tstatus";

}  // namespace fo::tools
