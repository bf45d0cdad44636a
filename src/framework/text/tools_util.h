#pragma once

#include <string>
#include <string_view>

namespace Pelagon::ToolsUtil {

// Cuts a text that is wider than `length` and appends "..". A Chinese character is 2 wide, any other 1.
std::string GetSubString(std::string_view str, int length);

}  // namespace Pelagon::ToolsUtil
