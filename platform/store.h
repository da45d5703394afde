#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A flat key-value store of numbers and texts, kept on disk by the platform.
class Store {
 public:
  virtual ~Store() = default;
  virtual std::optional<double> number(std::string_view key) const = 0;
  virtual std::optional<std::string> text(std::string_view key) const = 0;
  virtual bool has(std::string_view key) const = 0;
  virtual void set(std::string_view key, double value) = 0;
  virtual void set(std::string_view key, std::string_view value) = 0;
  // Sends what has changed on its way to the disk now, without waiting for it.
  virtual void flush() = 0;
};

}  // namespace platform
