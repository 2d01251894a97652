#include "text/text_pages.h"

#include <span>

#include "platform/colors.h"
#include "shell/cues.h"
#include "shell/dialogs.h"
#include "shell/services.h"
#include "text/catalogue.h"

namespace orvelt {

using namespace palette;

namespace {

constexpr int kTitleColor = kLightCyan;
constexpr int kBodyColor = kWhite;
constexpr int kFormulaColor = kLightGrey;

// Shows the pages of one topic in turn, each until the space bar is pressed. `greyFrom` is the
// body line (from 1) of the last page from which the text turns light grey, 0 for none.
void ShowTopic(std::span<const TextPage> pages, std::size_t greyFrom = 0) {
  for (std::size_t k = 0; k < pages.size(); ++k) {
    screen().clear();
    PrintAt(1, 15, pages[k].title, kTitleColor);
    if (k == 0) PlayCue(CueAsk);
    screen().newLine();
    screen().setTextColor(kBodyColor);
    const bool lastPage = k + 1 == pages.size();
    for (std::size_t line = 0; line < pages[k].body.size(); ++line) {
      if (lastPage && greyFrom != 0 && line + 1 == greyFrom) screen().setTextColor(kFormulaColor);
      screen().print(pages[k].body[line], true);
    }
    WaitForSpace();
  }
}

}  // namespace

void GeometryPages() { ShowTopic(catalogue().pages.geometry, kGeometryFormulaLine); }
void SoundAndLightPages() { ShowTopic(catalogue().pages.soundAndLight); }
void SpaceTimePages() { ShowTopic(catalogue().pages.spaceTime); }
void HippoThesisPages() { ShowTopic(catalogue().pages.hippoThesis); }

}  // namespace orvelt
