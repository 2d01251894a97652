#pragma once
// What the program took from the keyboard, in order, so that a stretch of the run can be played
// again exactly: each key taken at a wait or a line input, and each key an animation found when
// it polled, with the number of polls before it that found none (the frame at which it came).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvelt {

class InputJournal {
 public:
  // While the run goes on: a key the program took ("" when a press brought none).
  void taken(std::string key);
  // A poll of an animation: the key it found, or "" when none was waiting.
  void polled(std::string key);

  // The keys taken so far (while playing again: the keys played so far).
  std::size_t position() const { return replaying_ ? cursor_ : entries_.size(); }
  // Where the run stands in the journal: the keys so far and the polls since the last one that
  // found nothing (while playing again: those played so far).
  struct Place {
    std::size_t entries = 0;
    std::uint32_t polls = 0;
    friend auto operator<=>(const Place&, const Place&) = default;
  };
  Place place() const { return replaying_ ? Place{cursor_, emptyPollsPlayed_} : Place{entries_.size(), emptyPolls_}; }
  // While playing again: on from `place`, a later place of the same stretch.
  void jumpTo(Place place) {
    cursor_ = place.entries;
    emptyPollsPlayed_ = place.polls;
  }
  // The key at `position` (below size()), and how many keys are kept.
  const std::string& keyAt(std::size_t position) const { return entries_[position].key; }
  std::size_t size() const { return entries_.size(); }
  std::size_t keptBytes() const { return entries_.capacity() * sizeof(Entry); }
  // Forgets every key from `position` on.
  void truncate(std::size_t position);

  // Plays the keys again from `position` to the end; the run takes them as it took them then.
  void replayFrom(std::size_t position);
  bool replaying() const { return replaying_; }
  // The end of the journal is reached: the keys come from the keyboard again.
  void endReplay();
  // While playing again: the next key taken, and the next poll's key ("" until its frame).
  std::string nextTaken();
  std::string nextPolled();

 private:
  struct Entry {
    std::string key;
    std::uint32_t emptyPollsBefore = 0;
  };
  const Entry& next();

  std::vector<Entry> entries_;
  std::uint32_t emptyPolls_ = 0;  // polls that found nothing since the last entry
  bool replaying_ = false;
  std::size_t cursor_ = 0;
  std::uint32_t emptyPollsPlayed_ = 0;
};

}  // namespace orvelt
