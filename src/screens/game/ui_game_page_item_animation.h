#pragma once

#include <array>

#include "engine/animation/tween.h"

namespace Pelagon {

enum class MainPageAnimtionType { None, Top, Down, Left, Right, Scale };
constexpr auto EnumNames(MainPageAnimtionType) {
  return std::array{"None", "Top", "Down", "Left", "Right", "Scale"};
}

// Brings an element of the HUD in and takes it away, by a side of the screen or by its scale. It also
// plays while the game is frozen.
class UIGamePageItemAnimation : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("type", _type); }

  // Each stops what is playing first.
  void DoBack();
  void DoLeave();
  void LeaveAtOnce();
  void StopAnim() { _currentTweener.Kill(); }

 protected:
  void OnCreate() override;

 private:
  void Play(bool entering);
  Vec2 AwayPos() const;

  MainPageAnimtionType _type = MainPageAnimtionType::None;
  Ref<SceneObject> _selfRect;
  Vec2 _startPos{0};
  Tween _currentTweener;
};

}  // namespace Pelagon
