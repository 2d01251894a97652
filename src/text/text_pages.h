#pragma once
// The procedures of items 1 to 4: pages of text, turned with the space bar.

namespace orvelt {

void GeometryPages();
void SoundAndLightPages();
void SpaceTimePages();
void HippoThesisPages();

}  // namespace orvelt
