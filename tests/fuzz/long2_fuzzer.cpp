#include <cmath>

#include "engine/core/log.h"
#include "framework/long2.h"
#include "framework/text/unit_convert_mgr.h"

// Any text is a finite number or an error, and whatever is computed from it can be shown and read back.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace Pelagon;
  Log::SetEnabled(false);
  Long2 number;
  try {
    number = Long2(std::string_view(data, size));
  } catch (const std::exception&) {
    return 0;
  }
  for (const Long2 result :
       {number, number + Long2::one, number - number, number * 7, number * number, number / 3}) {
    if (!std::isfinite(result.x)) std::abort();
    UnitConvertMgr::Instance().GetFloatValue(result);
    UnitConvertMgr::Instance().GetLong2IntValue(result);
    result.ToString();
  }
  return 0;
}
