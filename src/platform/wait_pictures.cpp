#include "platform/wait_pictures.h"

#include <algorithm>

namespace orvelt {

void WaitPictures::keep(std::size_t wait, const Screen& screen) {
  if (wait < oldest_ || (wait < pictures_.size() && pictures_[wait])) return;
  std::shared_ptr<const PackedScreen> picture = recent_.pack(screen, bytes_);
  if (wait >= pictures_.size()) pictures_.resize(wait + 1);
  pictures_[wait] = std::move(picture);
  while (bytes_ > kBudgetBytes && oldest_ < pictures_.size()) drop(pictures_[oldest_++]);
}

void WaitPictures::forgetFrom(std::size_t wait) {
  for (std::size_t w = wait; w < pictures_.size(); ++w) drop(pictures_[w]);
  if (wait < pictures_.size()) pictures_.resize(wait);
  oldest_ = std::min(oldest_, wait);
}

void WaitPictures::drop(std::shared_ptr<const PackedScreen>& picture) {
  // The recent list holds no share: the last wait to let a screen go counts it off.
  if (picture && picture.use_count() == 1) bytes_ -= picture->bytes();
  picture.reset();
}

}  // namespace orvelt
