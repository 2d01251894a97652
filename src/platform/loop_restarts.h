#pragma once
// Restart points at the top of each round of an item that asks again and again in one pass of the
// main loop (a velocity, what it shows, and the velocity again): the round's state, the screen
// and where the run stood, so that going back to a wait late in a long stretch of rounds plays
// the run again from the round that holds the wait, not from the first.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/input_journal.h"
#include "platform/music.h"
#include "platform/packed_screen.h"

namespace orvelt {

class LoopRestarts {
 public:
  // Which loop: the waits begun and the journal's place at its first round.
  struct Loop {
    std::size_t waits = 0;
    InputJournal::Place start;
    friend bool operator==(const Loop&, const Loop&) = default;
  };
  struct Point {
    Loop loop;
    InputJournal::Place place;  // where the run stood at this round's top
    std::size_t waits = 0;      // the waits begun before it
    std::shared_ptr<const PackedScreen> screen;
    PackedScreen::Counts counts;
    MusicState music;
    Backend::Whereabouts where;
    std::size_t planAnswer = 0;
    std::vector<unsigned char> state;
  };
  // A round's top, as the run goes on (`point` without its screen, which is packed here).
  void keep(Point point, const Screen& screen);
  // The latest round's top of `loop` after `here` that comes before wait `target` begins, or null.
  const Point* latest(const Loop& loop, InputJournal::Place here, std::size_t target) const;
  // Forgets the rounds after wait `target` began (a run gone back to it).
  void forgetAfter(std::size_t target);
  std::size_t keptBytes() const { return bytes_ + points_.capacity() * sizeof(Point); }

 private:
  std::vector<Point> points_;  // in the run's order
  RecentScreens recent_;       // a round's screen is most often the one before it
  std::size_t bytes_ = 0;
};

}  // namespace orvelt
