/*
 * Runs the whole game through a driver and turns its problems into test failures. Table edits
 * rewrite the device's content, so they come before the launch that is to read them.
 */
#include "support/game_test.h"

#include <sstream>

#include "playtest/script.h"
#include "support/settings_overlay.h"

namespace Pelagon {

GameTest::~GameTest() {
  // Killed first, so that problems raised on the way out are still collected below.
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
  // The banner must have shown first, or its absence would pass before it opens.
  ASSERT_TRUE(game.WaitFor([] { return !Sight::Find("UIGameTargetWindow"); }, 3));
}

void GameTest::SetSettings(std::string_view json) { OverlaySettings(game.Device(), json); }

void GameTest::SetColumns(const std::string& table, std::string_view json, std::optional<std::size_t> row) {
  const std::string file = "JsonData/" + table + ".json";
  const Value rows = ParseJson(game.Device().ReadContent(file).value());
  std::string text;
  // Without an index each row matches itself; with index 2 only the third takes the change.
  for (std::size_t i = 0; i < rows.Size(); ++i)
    text += (i == 0 ? "" : ",") + Overlaid(rows.At(i), row.value_or(i) == i ? json : "{}");
  game.Device().content[file] = "[" + text + "]";
}

const int& GameTest::Count(EnumEventType event) {
  // A deque leaves earlier counts in place as it grows, so references held by tests and listeners
  // stay valid.
  int& count = _counts.emplace_back();
  EventDispatcher::Instance().AddListener(event, &owner, [&count] { ++count; });
  return count;
}

std::string GameTest::Script(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  RunScript(game, in, out);
  return out.str();
}

std::optional<std::string> GameTest::ShownText(std::string_view path) {
  const Ref<SceneObject> object = Sight::Find(path);
  return object ? Sight::TextOf(object) : std::nullopt;
}

}  // namespace Pelagon
