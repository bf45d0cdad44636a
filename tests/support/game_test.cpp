#include "support/game_test.h"

#include <sstream>

#include "framework/asset_paths.h"
#include "playtest/script.h"

namespace Pelagon {

GameTest::~GameTest() {
  game.Kill();
  log.TakeFaults();  // they are among the problems
  for (const std::string& problem : game.TakeProblems()) ADD_FAILURE() << problem;
}

void GameTest::LaunchAtHome(const std::function<void(Player&)>& edit) {
  game.LaunchAtHome(edit);
  ASSERT_EQ(log.Count("is damaged"), 0) << "the edited record can't be played";
}

void GameTest::StartGame() {
  game.Until("playBtn", 2);
  game.Tap("playBtn");
  game.Until("UIGameTargetWindow", 2);
  ASSERT_TRUE(game.WaitFor([] { return !Sight::Find("UIGameTargetWindow"); }, 3));
}

void GameTest::SetSettings(std::string_view json) {
  const std::string file = std::string(Files::constantConfig) + ".json";
  Value settings = ParseJson(game.Device().ReadContent(file).value());
  const Value changes = ParseJson(json);
  for (std::size_t i = 0; i < changes.Size(); ++i) settings.Set(changes.Keys()[i], changes.At(i));
  game.Device().content[file] = WriteJson(settings);
}

std::string GameTest::Script(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  RunScript(game, in, out);
  return out.str();
}

}  // namespace Pelagon
