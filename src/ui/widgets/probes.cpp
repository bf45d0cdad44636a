#include "ui/widgets/probes.h"

#include "engine/core/log.h"
#include "gameplay/custom_mathf_tool.h"

namespace Pelagon {

void ClickObject::OnPointerClick(UiEvent&) { Log::Info("Test Click"); }

void Test::Start() {
  constexpr int kDraws = 100;
  const std::vector<int> weights(10, 1);
  for (int i = 0; i < kDraws; ++i) Log::Info(std::to_string(CustomMathfTool::GetRandomIndex(weights, 0, -1)));
}

}  // namespace Pelagon
