#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace Pelagon {

enum class JsonStyle { Compact, Indented };

// Throws FieldError for a text that is not JSON.
Value ParseJson(std::string_view text);
std::string WriteJson(const Value& value, JsonStyle style = JsonStyle::Compact);

}  // namespace Pelagon
