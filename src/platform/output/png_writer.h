#pragma once
#include <string>

#include "platform/screen.h"

namespace orvelt {

// The screen as the bytes of an indexed PNG in the 16 colours, each pixel a `scale` x `scale`
// block; throws MessageError (UnexpectedFailure) if libpng fails, and prints nothing.
std::string encodeScreenPng(const Pixels& pixels, int scale = 1);

}  // namespace orvelt
