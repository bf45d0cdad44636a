// Measures the tables by playing the real game over many seeds.
//   balance sea LEVEL...   games from those starting levels
//   balance board MINUTES  a new player who stays on the main page

#include <fmt/core.h>

#include "engine/core/frame.h"
#include "framework/event_dispatcher.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/player/player_ctrl.h"
#include "gameplay/record/player_mgr.h"
#include "metagame/board/main_page_skin_touch.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "playtest/bot.h"

namespace Pelagon {
namespace {

// Print shows it after the slash, so 7/20 means that seven of the runs got as far as that figure.
constexpr int kSeeds = 20;

// What was measured, by name, over the seeds that got that far.
class Figures {
 public:
  void Add(const std::string& name, double value) { _values[name].push_back(value); }

  // Sorts each list in place, so the front is the least and the back the most. With an even number
  // of values the median is the upper of the two in the middle: of 20 it takes index 10, the
  // eleventh. A name exists only once Add has given it a value, so no list here is empty.
  void Print() {
    for (auto& [name, values] : _values) {
      std::ranges::sort(values);
      fmt::print("  {:<24}{:>3}/{}  {:7.1f} {:7.1f} {:7.1f}\n", name, values.size(), kSeeds, values.front(),
                 values[values.size() / 2], values.back());
    }
  }

 private:
  std::map<std::string, std::vector<double>> _values;
};

// Notes the game time at which each thing first happens in one run.
class Stopwatch : public Tracked {
 public:
  // The unit is a number of seconds, 1 or 60 here. The figures are held by reference and must
  // outlive the watch.
  Stopwatch(Figures& figures, double unit) : _figures(figures), _unit(unit) {}

  // Inserting the name succeeds only the first time, so later calls with it change nothing. With a
  // unit of 60, an event 90 seconds after the start is added as 1.5.
  void Note(const std::string& name) {
    if (_seen.try_emplace(name).second) _figures.Add(name, (Time::Now() - _start) / _unit);
  }
  void NoteEvent(EnumEventType event, const std::string& name) {
    EventDispatcher::Instance().AddListener(event, this, [this, name] { Note(name); });
  }

 private:
  Figures& _figures;
  double _unit;
  double _start = Time::Now();
  std::map<std::string, bool> _seen;
};

void PlayGame(Driver& game, int startLv, Figures& figures) {
  game.LaunchAtHome([startLv](Player& player) { player.themeCurrentSkinLv[1] = startLv; });
  game.Tap("playBtn");
  // Made after the tap, so times count from there and not from the launch, and before Autoplay, so
  // the listeners are in place when play begins.
  Stopwatch watch(figures, 1);
  watch.NoteEvent(EnumEventType::Event_Player_KillCountChange, "first bite, s");
  watch.NoteEvent(EnumEventType::Event_Player_LvChange, "first level-up, s");
  watch.NoteEvent(EnumEventType::Event_Game_FishTideStart, "first tide, s");
  watch.NoteEvent(EnumEventType::Event_Game_FishSpeedUp, "first speed-up, s");
  watch.NoteEvent(EnumEventType::Event_Player_CollectProp, "first prop, s");
  Autoplay(game, 900);
  const PlayerGameInfo& fish = PlayerCtrl::Instance().Player()->Info();
  // Whether the game still runs is asked first: a fish alive when Autoplay gives up has not won
  // yet.
  watch.Note(GameCtrl::Instance().InGaming() ? "unfinished, s" : fish.alive ? "won, s" : "lost, s");
  figures.Add("fish eaten", fish.killCount);
}

// Merges what it can, else buys, else makes room.
void TendBoard(Driver& game) {
  // Ordered by level, which puts equal levels side by side: 3, 1, 3, 2 is walked as 1, 2, 3, 3.
  // The first neighbours that match are therefore the lowest pair on the board.
  std::multimap<int, Vec2> skins;
  for (const auto& row : game.Expect("mainPageSkinTouch")->GetComponent<MainPageSkinTouch>()->SkinModels()) {
    for (const Ref<SkinModel>& tray : row) {
      const TraySkin cell = tray->GetTraySkin();
      if (cell.type == TraySkinType::Skin) skins.emplace(cell.lv, Sight::ScreenCenterOf(tray->Object()));
    }
  }
  const auto pair = std::ranges::adjacent_find(skins, {}, [](const auto& skin) { return skin.first; });
  if (pair != skins.end()) return game.DragBetween(pair->second, std::next(pair)->second);

  const HexSkinMgr& shop = HexSkinMgr::Instance();
  PlayerMgr& player = PlayerMgr::Instance();
  // Too poor to buy: this wait comes on top of the one that PlayBoard makes after each round.
  if (!player.IsEnoughCoin(CoinType::money, shop.GetHexSkinPrice(shop.GetCanBuyHexSkinLv(), 0)))
    return game.Wait(2);
  // A negative x stands for a full board. With no pair left to merge either, the lowest skin goes
  // into the trash, and a later round can buy into its place.
  if (player.GetFreeTray().x >= 0) return game.Tap("buyBtn");
  if (!skins.empty()) game.DragBetween(skins.begin()->second, Sight::ScreenCenterOf(game.Expect("trashImg")));
}

void PlayBoard(Driver& game, int minutes, Figures& figures) {
  game.LaunchAtHome();
  Stopwatch watch(figures, 60);
  watch.NoteEvent(EnumEventType::Event_SkinMade_FreeUpgrade_OnClick, "free upgrade, min");
  watch.NoteEvent(EnumEventType::Event_SkinMade_ExtraGain, "extra skin, min");
  watch.NoteEvent(EnumEventType::Event_SupplyEgg_Update, "supply egg, min");
  const int topLv = HexSkinMgr::Instance().GetHexSkinMaxLv();
  // The wait is the loop's step, so it also follows a round cut short by continue, and game time
  // moves on whatever the round did.
  for (int lv = 1; Time::Now() < minutes * 60 && lv < topLv; game.Wait(0.7)) {
    lv = PlayerMgr::Instance().MaxSkinLv();
    // Looks only at the level reached by now: 5 and 10 are noted, but one passed between two
    // rounds is not.
    if (lv % 5 == 0) watch.Note(fmt::format("level {:2}, min", lv));
    // One successful tap uses up the round; the second button is tried only when the first could
    // not be tapped.
    if (game.TryTap("videoGainBtn") || game.TryTap("videoBtn") || Driver::IsBlocked()) continue;
    if (!Sight::Find("UICongratulatePopup")) TendBoard(game);
  }
}

void Measure(const std::string& what, int number) {
  Figures figures;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    // A new Driver for each seed, gone before the next one starts; only the figures carry over.
    // The seed has to be set before the launch inside PlayGame or PlayBoard.
    Driver game(PELAGON_CONTENT_DIR);
    game.Device().seed = seed;
    what == "sea" ? PlayGame(game, number, figures) : PlayBoard(game, number, figures);
  }
  fmt::print("{:<26}  runs    least  median    most\n", fmt::format("{} {}", what, number));
  figures.Print();
}

}  // namespace
}  // namespace Pelagon

int main(int argc, char** argv) {
  const std::string what = argc > 2 ? argv[1] : "";
  if (what != "sea" && what != "board") {
    fmt::print(stderr, "usage: balance sea LEVEL... | balance board MINUTES\n");
    return EXIT_FAILURE;
  }
  // Each number gets its own table: "sea 1 5" plays 20 games from level 1, prints them, then does
  // the same from level 5.
  for (int i = 2; i < argc; ++i) Pelagon::Measure(what, std::stoi(argv[i]));
}
