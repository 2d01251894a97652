#include "platform/keyboard.h"

namespace orvelt {

void Keyboard::push(std::string key) {
  if (key.empty() || buffer_.size() >= kCapacity) return;
  buffer_.push_back(std::move(key));
}

std::optional<std::string> Keyboard::take() {
  if (buffer_.empty()) return std::nullopt;
  std::string key = std::move(buffer_.front());
  buffer_.pop_front();
  return key;
}

}  // namespace orvelt
