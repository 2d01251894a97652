#pragma once
#include <string>

#include "platform/screen.h"

namespace orvelt {

// Writes the screen as an indexed PNG in the 16 colours, each pixel as a `scale` x `scale` block;
// throws MessageError when the file cannot be written.
void writeScreenPng(const std::string& path, const Pixels& pixels, int scale = 1);

}  // namespace orvelt
