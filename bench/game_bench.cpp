#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "gameplay/ai/ai_ctrl.h"
#include "gameplay/record/player_mgr.h"
#include "playtest/bot.h"

namespace Pelagon {
namespace {

// Stands still in the middle of a tide, which is over in a few seconds: hence the fixed iterations.
void TideFrame(benchmark::State& state) {
  Driver game(PELAGON_CONTENT_DIR);
  game.LaunchAtHome([](Player& player) { player.themeCurrentSkinLv[1] = 12; });
  game.Tap("playBtn");
  while (!AICtrl::Instance().InFishTide()) Autoplay(game, 1);
  Autoplay(game, 5);
  game.Press({540, 900});
  state.counters["fish"] = static_cast<double>(AICtrl::Instance().AliveAIList().size());
  state.counters["drawCalls"] = Renderer::DrawFrame().drawCalls;
  for (auto _ : state) game.Frames();
}
BENCHMARK(TideFrame)->Iterations(60)->Unit(benchmark::kMillisecond);

void FillBoard(Player& player) {
  player.themeMaxSkinLv[1] = 20;
  player.themeTraySkins[1].assign(4, std::vector<TraySkin>(4));
  int lv = 5;
  for (auto& row : player.themeTraySkins[1]) {
    for (TraySkin& cell : row) cell = {TraySkinType::Skin, lv++};
  }
}

void FullBoardFrame(benchmark::State& state) {
  Driver game(PELAGON_CONTENT_DIR);
  game.LaunchAtHome(FillBoard);
  game.Wait(3.1);  // every skin is showing its income
  state.counters["drawCalls"] = Renderer::DrawFrame().drawCalls;
  for (auto _ : state) game.Frames();
}
BENCHMARK(FullBoardFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Pelagon
