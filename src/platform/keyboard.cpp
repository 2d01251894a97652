/*
 * Sorts keys into the ones that steer a lesson and the ones that do not, and takes them out of the
 * bounded buffer in typing order. A steering key counts as newer intent than the keys typed before
 * it.
 */
#include "platform/keyboard.h"

namespace orvelt {

namespace keys {

Steer steerOf(const std::string& key) {
  if (key == kEscape) return Steer::Leave;
  if (key.size() != 2 || key[0] != '\0') return Steer::None;
  // Through uint8_t because char may be signed, where 240 would read as -16 and match no case.
  switch (static_cast<std::uint8_t>(key[1])) {
    case kScanPageDown:
    case kScanRight:
    case kScanDown: return Steer::Next;
    case kScanPageUp:
    case kScanLeft:
    case kScanUp: return Steer::Back;
    case kScanFreeze: return Steer::Freeze;
    case kScanClick: return Steer::Click;
    default: return Steer::None;
  }
}

}  // namespace keys

void Keyboard::push(std::string key) {
  // At fifteen keys the new one is lost, not the oldest; press() has counted it by then.
  if (key.empty() || buffer_.size() >= kCapacity) return;
  buffer_.push_back(std::move(key));
}

std::optional<std::string> Keyboard::take() {
  if (buffer_.empty()) return std::nullopt;
  std::string key = std::move(buffer_.front());
  buffer_.pop_front();
  return key;
}

std::optional<std::string> Keyboard::takeFirst(bool (*wanted)(const std::string& key)) {
  for (std::size_t k = 0; k < buffer_.size(); ++k) {
    if (!wanted(buffer_[k])) continue;
    std::string key = std::move(buffer_[k]);
    // Closes the gap: from a, PgDn, b, taking PgDn leaves a, b.
    for (; k + 1 < buffer_.size(); ++k) buffer_[k] = std::move(buffer_[k + 1]);
    buffer_.pop_back();
    return key;
  }
  return std::nullopt;
}

std::optional<std::string> Keyboard::takeSteering(bool (*alsoWanted)(const std::string& key)) {
  for (std::size_t k = 0; k < buffer_.size(); ++k) {
    if (!keys::steers(buffer_[k]) && !(alsoWanted && alsoWanted(buffer_[k]))) continue;
    std::string key = std::move(buffer_[k]);
    // Also drops what came before: from a, PgDn, b only b stays.
    for (std::size_t dropped = 0; dropped <= k; ++dropped) buffer_.pop_front();
    return key;
  }
  return std::nullopt;
}

}  // namespace orvelt
