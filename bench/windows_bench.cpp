/*
 * Times how long windows of the game take to open for the first time after a launch. Each round of
 * FirstOpening launches the game with the clock stopped, then times one opening step and one
 * frame. The captures below supply that step for each window: a tap on its button, or a direct
 * call that opens it.
 */
#include <benchmark/benchmark.h>

#include "gameplay/record/player.h"
#include "gameplay/screen_calls.h"
#include "metagame/screen_calls.h"
#include "playtest/driver.h"
#include "screens/common/screen_calls.h"
#include "screens/offers/ui_congratulate_popup.h"
#include "screens/offers/ui_free_upgrade_window.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

using Step = void (*)(Driver&);

// The first opening after a launch, when nothing of the window is loaded, with its first frame's logic.
void FirstOpening(benchmark::State& state, Step open, Step prepare = nullptr) {
  // One Driver serves all rounds of a benchmark; the launch inside the loop is what makes each
  // opening a first one.
  Driver game(PELAGON_CONTENT_DIR);
  for (auto _ : state) {
    state.PauseTiming();
    game.LaunchAtHome([](Player& player) { player.themeMaxSkinLv[1] = 2; });
    // Runs after the launch and before the clock resumes, so its cost isn't counted; the wait
    // after it gives what it opened time to settle.
    if (prepare) prepare(game);
    game.Wait(1);
    state.ResumeTiming();
    open(game);
    game.Frames();
  }
}

void OpenSettings(Driver& game) { game.Tap("settingBtn"); }

void OpenFreeUpgrade(Driver&) {
  UIController::Instance()->OpenWindow<UIFreeUpgradeWindow>(UIPrefabPath::UI_FreeUpgradeWindow, Vec2i(1, 2));
}

void OpenCongratulation(Driver&) {
  UIController::Instance()->OpenPopup<UICongratulatePopup>(UIPrefabPath::UI_CongratulatePopup);
}

// Each round launches the game, so a few must do.
void FewRounds(benchmark::internal::Benchmark* bench) { bench->Iterations(5)->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(FirstOpening, settings, OpenSettings)->Apply(FewRounds);
// The country list is reached through the settings, so those are opened in the untimed step and
// only the tap on the list is measured.
BENCHMARK_CAPTURE(
    FirstOpening, countries, [](Driver& game) { game.Tap("countryDrop"); }, OpenSettings)
    ->Apply(FewRounds);
BENCHMARK_CAPTURE(FirstOpening, ranking, [](Driver& game) { game.Tap("rankBtn"); })->Apply(FewRounds);
BENCHMARK_CAPTURE(FirstOpening, themes, [](Driver& game) { game.Tap("themeBtn"); })->Apply(FewRounds);
BENCHMARK_CAPTURE(FirstOpening, new_theme, [](Driver&) { OpenNewThemePopup(); })->Apply(FewRounds);
BENCHMARK_CAPTURE(FirstOpening, multiplier, [](Driver& game) { game.Tap("doubleBtn"); })->Apply(FewRounds);
BENCHMARK_CAPTURE(FirstOpening, offline, [](Driver&) { OpenOfflineWindow(); })->Apply(FewRounds);
BENCHMARK_CAPTURE(FirstOpening, extra_skin, [](Driver&) { OpenExtraSkinWindow(2); })->Apply(FewRounds);
BENCHMARK_CAPTURE(FirstOpening, free_upgrade, OpenFreeUpgrade)->Apply(FewRounds);
BENCHMARK_CAPTURE(FirstOpening, congratulation, OpenCongratulation)->Apply(FewRounds);

}  // namespace
}  // namespace Pelagon
