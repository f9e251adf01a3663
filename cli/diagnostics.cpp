/*
 * Escapes outside text for messages: AppendEscaped does the work, Escaped returns the bytes bare,
 * and Excerpt wraps them in double quotes and escapes '"' too, so a quote inside cannot end the
 * excerpt early.
 */
#include "cli/diagnostics.h"

namespace gridwright::cli {
namespace {

void AppendEscaped(std::string& out, std::string_view text, std::size_t maxBytes,
                   bool escapeQuote) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::size_t n = text.size() < maxBytes ? text.size() : maxBytes;
  for (std::size_t i = 0; i < n; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\\' || (escapeQuote && byte == '"')) {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte < 0x7f) {
      out += static_cast<char>(byte);
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  // The cut is counted in input bytes: a 300-byte text with a limit of 200 escapes 200 bytes, then
  // gets "...".
  if (text.size() > maxBytes) out += "...";
}

}  // namespace

std::string Escaped(std::string_view text, std::size_t maxBytes) {
  std::string out;
  AppendEscaped(out, text, maxBytes, false);
  return out;
}

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
  std::string out = "\"";
  AppendEscaped(out, text, maxBytes, true);
  out += '"';
  return out;
}

}  // namespace gridwright::cli
