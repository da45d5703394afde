#pragma once
// A small strict JSON reader and writer for the files and messages the game
// itself owns: language packs, the artwork's words and rating-service bodies.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::map<std::string, Json>;

  Json() = default;  // null
  Json(bool b) : v_(b) {}
  Json(double d) : v_(d) {}
  Json(int i) : v_(static_cast<double>(i)) {}
  Json(std::string s) : v_(std::move(s)) {}
  Json(const char* s) : v_(std::string(s)) {}
  Json(Array a) : v_(std::make_shared<Array>(std::move(a))) {}
  Json(Object o) : v_(std::make_shared<Object>(std::move(o))) {}

  bool isNull() const { return v_.index() == 0; }
  const bool* boolean() const { return std::get_if<bool>(&v_); }
  const double* number() const { return std::get_if<double>(&v_); }
  const std::string* string() const { return std::get_if<std::string>(&v_); }
  const Array* array() const;
  const Object* object() const;
  // The member of an object, or nullptr.
  const Json* get(std::string_view key) const;

  std::string dump() const;

 private:
  std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Array>,
               std::shared_ptr<Object>>
      v_;
};

struct JsonLimits {
  std::size_t maxBytes = 8 << 20;
  int maxDepth = 32;
};

// Parses a whole document; nullopt on any fault (bad syntax, bad UTF-8,
// trailing data, too deep or too large).
std::optional<Json> parseJson(std::string_view text, JsonLimits limits = {});

// True when the bytes are well-formed UTF-8.
bool validUtf8(std::string_view text);

}  // namespace platform
