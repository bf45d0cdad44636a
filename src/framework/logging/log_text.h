#pragma once

#include <string>
#include <string_view>

// Pieces of the loggers' lines.
namespace Pelagon::LogText {

std::string ShortLocalTime();  // "14:05"
// "Pelagon.Fish.Eat" of "void Pelagon::Fish::Eat(int) const".
std::string FunctionName(std::string_view signature);

}  // namespace Pelagon::LogText
