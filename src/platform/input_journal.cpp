/*
 * Records each key with the number of empty polls before it, then hands the same sequence back
 * during a replay, so that an animation finds its key at the same poll as before.
 */
#include "platform/input_journal.h"

#include <stdexcept>

namespace orvelt {

void InputJournal::taken(std::string key) {
  entries_.push_back({std::move(key), emptyPolls_});
  emptyPolls_ = 0;
}

void InputJournal::polled(std::string key) {
  if (key.empty()) {
    ++emptyPolls_;
    return;
  }
  taken(std::move(key));
}

void InputJournal::truncate(std::size_t position) {
  if (position < entries_.size()) entries_.resize(position);
  // The count belonged to the key that would have come next, so it goes with the dropped tail.
  emptyPolls_ = 0;
}

void InputJournal::replayFrom(std::size_t position) {
  replaying_ = true;
  cursor_ = position;
  emptyPollsPlayed_ = 0;
}

void InputJournal::endReplay() {
  replaying_ = false;
  emptyPolls_ = 0;
}

const InputJournal::Entry& InputJournal::next() {
  // The program is deterministic: played again, it asks for exactly the keys it took.
  if (cursor_ >= entries_.size()) throw std::logic_error("the run played again asked for more keys than it took");
  return entries_[cursor_];
}

std::string InputJournal::nextTaken() {
  const Entry& entry = next();
  ++cursor_;
  emptyPollsPlayed_ = 0;
  return entry.key;
}

std::string InputJournal::nextPolled() {
  // With emptyPollsBefore at 2, two calls return "" and the third returns the key.
  if (emptyPollsPlayed_ < next().emptyPollsBefore) {
    ++emptyPollsPlayed_;
    return "";
  }
  return nextTaken();
}

}  // namespace orvelt
