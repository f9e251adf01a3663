// The outcome of validating outside input: either a value that is safe to
// build on, or a short message that names the fault and where it is.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace gridwright {

template <class T>
class ParseResult {
 public:
  static ParseResult Ok(T value) { return ParseResult(std::move(value)); }
  static ParseResult Fail(std::string message) {
    ParseResult r;
    r.data_ = std::move(message);
    return r;
  }

  bool ok() const { return std::holds_alternative<T>(data_); }
  explicit operator bool() const { return ok(); }
  const T& value() const { return std::get<T>(data_); }
  const std::string& error() const { return std::get<std::string>(data_); }

 private:
  ParseResult() = default;
  explicit ParseResult(T value) : data_(std::move(value)) {}
  std::variant<std::string, T> data_;
};

}  // namespace gridwright
