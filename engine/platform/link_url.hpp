// Which links the game hands to the desktop. Only web pages: a link must never become a
// local file, a script, or a command-line option of the opener.
#pragma once

#include <string>
#include <string_view>

namespace fo {

// True for an http:// or https:// URL (scheme in any case) with a non-empty host and
// nothing dangerous: no spaces or control characters, no "user@" before the host (it
// disguises where a link goes), a numeric port if any, and at most kMaxLinkLength bytes.
// Otherwise false, with `why` saying what is wrong.
bool isOpenableLink(std::string_view url, std::string* why = nullptr);

inline constexpr std::size_t kMaxLinkLength = 4096;

// The URL made safe to print in a log line: control bytes shown as \xNN, long ones cut.
std::string printableLink(std::string_view url);

}  // namespace fo
