#pragma once

#include <deque>

#include "engine/io/json.h"
#include "framework/event_dispatcher.h"
#include "gameplay/record/player_mgr.h"
#include "playtest/bot.h"
#include "support/engine_test.h"

namespace Pelagon {

// The real game with the real content. Set the device up, then launch. A callback that throws, or a
// missing asset or language entry, fails the test.
class GameTest : public testing::Test {
 protected:
  static constexpr const char* kMainPage = "UIMainPage_Merge";

  ~GameTest() override;

  // Starts on the main page as a player who has seen the hints, after `edit` has changed the saved record.
  void LaunchAtHome(const std::function<void(Player&)>& edit = nullptr);
  // From the main page into a game, up to the end of its start banner.
  void StartGame();
  // Changes some of the settings for the next launch: R"({"playerHealth": 1})".
  void SetSettings(std::string_view json);
  // Likewise for a table, in every row or in the one of that index.
  void SetColumns(const std::string& table, std::string_view json, std::optional<std::size_t> row = {});
  // How often the event is raised from now on.
  const int& Count(EnumEventType event);
  // Playtest commands; returns what they print.
  std::string Script(const std::string& script);

  static const Player& Record() { return PlayerMgr::Instance().Record(); }
  // None when nothing is on screen there.
  static std::optional<std::string> ShownText(std::string_view path);

  LogCapture log;
  Driver game{ContentFolder()};
  // For the test's own callbacks.
  Tracked owner;

 private:
  std::deque<int> _counts;
};

}  // namespace Pelagon
