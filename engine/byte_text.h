// How a fault message names one byte of input: a printable character in
// single quotes ('a'); the invisible ones that trail a line by name
// ("blank", "tab", "CR"); anything else as "byte 0x" and two lower-case hex
// digits (byte 0x1b), so that raw control bytes never reach a message.
#pragma once

#include <string>

namespace gridwright {

inline std::string DescribeByte(char ch) {
  const auto code = static_cast<unsigned char>(ch);
  if (code >= 0x21 && code < 0x7F) return std::string("'") + ch + "'";
  if (ch == ' ') return "blank";
  if (ch == '\t') return "tab";
  if (ch == '\r') return "CR";
  static constexpr char kHex[] = "0123456789abcdef";
  return std::string("byte 0x") + kHex[code >> 4] + kHex[code & 15];
}

}  // namespace gridwright
