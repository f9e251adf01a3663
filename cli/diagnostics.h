// Safe echoes of outside text in messages: whatever a user feeds the tool
// (binary junk, control characters, lines of thousands of characters) comes
// back on standard error as a short run of printable ASCII.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gridwright::cli {

// `text` with every byte outside printable ASCII written as \xNN (and '\\'
// as "\\\\"), cut after `maxBytes` input bytes with "..." appended.
std::string Escaped(std::string_view text, std::size_t maxBytes);

// As Escaped, inside double quotes, with '"' escaped too.
std::string Excerpt(std::string_view text, std::size_t maxBytes);

}  // namespace gridwright::cli
