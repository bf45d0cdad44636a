/*
 * Starts the game with its spawn timers and waits set to 9999, then lets a test put fish and props
 * onto the player's fish and run frames, so that the game's own contact handling decides the
 * outcome. Play comes first, since the other helpers reach for the running game through its
 * singletons.
 */
#pragma once

#include "engine/core/frame.h"
#include "gameplay/ai/ai_ctrl.h"
#include "gameplay/ai/ai_model.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/player/player_ctrl.h"
#include "gameplay/props/prop_ctrl.h"
#include "gameplay/props/prop_model.h"
#include "support/game_test.h"

namespace Pelagon {

// The real game in a sea where nothing comes by but what the test sends.
class QuietSeaTest : public GameTest {
 protected:
  static constexpr const char* kReward = "UIGameResultWindow_Reward";
  static constexpr int kTopLevel = 16;

  QuietSeaTest() {
    SetSettings(
        R"({"aiCreateCD": 9999, "fishTideCD": 9999, "waitCreatePropTime": 9999, "fishUpSpeedTime": 9999,
                    "showPauseGameTime": 9999, "showCommentTimes": 0})");
  }

  void Play(const std::function<void(Player&)>& edit = nullptr) {
    LaunchAtHome(edit);
    StartGame();
    EmptyTheSea();
  }

  void EmptyTheSea() {
    AICtrl::Instance().Dispose();
    game.Frames();
  }

  static Ref<PlayerModel> Hero() { return PlayerCtrl::Instance().Player(); }
  static const PlayerGameInfo& Fish() { return Hero()->Info(); }
  static bool InGame() { return GameCtrl::Instance().InGaming(); }
  static double Diamonds() { return Record().diamond.ToDouble(); }

  static Ref<AIModel> PutFish(int lv, Vec3 position) {
    const Ref<AIModel> other = AICtrl::Instance().CreateAI(lv, Direction::Left);
    other->Object()->SetPosition(position);
    return other;
  }

  static Ref<PropModel> SendProp(PropType type) {
    const auto& props = PropMgr::Instance().ConfigList();
    // The type must be in the configured list, since the entry found is dereferenced at once.
    return PropCtrl::Instance().CreateProp(*std::ranges::find(props, type, &PropConfig::type));
  }

  // A prop of that type drifts into the player's fish.
  void TouchProp(PropType type) {
    SendProp(type)->Object()->SetPosition(Hero()->Object()->Position());
    game.Frames();
  }

  // A fish of that level touches the player's for a moment.
  void Meet(int lv) {
    const Ref<AIModel> other = PutFish(lv, Hero()->Object()->Position());
    game.Frames(2);
    // A fish that outlives the touch is removed here, or it would go on touching the player in
    // later frames.
    if (other && other->Alive()) other->Death(false);
  }

  void Eat(int count) {
    for (int i = 0; i < count; ++i) Meet(1);
  }

  void GrowTo(int lv) {
    ASSERT_TRUE(game.WaitFor(
        [&] {
          // The prey keeps pace with the player: growing from level 1 to 3 takes fish of level 1,
          // then of level 2. A failed ASSERT_TRUE leaves this helper but not the test that called
          // it.
          if (Fish().lv < lv) Meet(Fish().lv);
          return Fish().lv >= lv;
        },
        300));
  }

  void Die() {
    ASSERT_TRUE(game.WaitFor(
        [this] {
          Meet(kTopLevel);
          return !Fish().alive;
        },
        30));
  }
};

}  // namespace Pelagon
