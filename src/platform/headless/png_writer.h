#pragma once
#include <string>

#include "platform/screen.h"

namespace orvelt {

// Writes the screen as an indexed PNG in the 16 colours; throws std::runtime_error on failure.
void writeScreenPng(const std::string& path, const Pixels& pixels);

}  // namespace orvelt
