/*
 * Plays at random until the device's clock reaches the end time. Each round rolls for one action
 * and carries it out through the Driver, with points chosen afresh from what can be touched at
 * that moment. The optional check follows each action.
 */
#include "engine/core/random.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "playtest/bot.h"

namespace Pelagon {
namespace {

class MonkeyHand {
 public:
  explicit MonkeyHand(Driver& game) : _game(game), _random(game.Device().RandomSeed()) {}

  void Act() {
    // The limits add up: 45 in 100 are taps, 25 drags, 5 double taps, 6 second fingers, 2 trips to
    // the background, 3 typing, and the other 14 wait.
    const int roll = _random.Range(0, 100);
    if (roll < 45) return _game.TapAt(Target());
    if (roll < 70) return Drag();
    if (roll < 75) return DoubleTap();
    if (roll < 81) return SecondFinger();
    if (roll < 83) return LeaveInMidGesture();
    if (roll < 86) return Type();
    _game.Wait(_random.Range(0.0f, 2.0f));
  }

 private:
  // Mostly something that can be touched, or a run would seldom get past the first window.
  Vec2 Target() {
    std::vector<Vec2> points;
    for (const Ref<Graphic>& catcher : Graphic::Catchers()) {
      const Vec2 point = Sight::ScreenCenterOf(catcher->Object());
      // A catcher whose centre is covered by something else is left out, since a tap there would
      // reach the cover.
      if (Sight::IsOnScreen(catcher->Object()) && EventSystem::TopmostAt(point) == catcher->Object()) {
        points.push_back(point);
      }
    }
    // Four times in five one of these points is used. Otherwise, or when there are none, it is any
    // point of the screen.
    if (!points.empty() && _random.Range(0, 5) > 0)
      return points[_random.Range(0, static_cast<int>(points.size()))];
    const Vec2 screen = _game.Device().screenSize;
    return {_random.Range(0.0f, screen.x), _random.Range(0.0f, screen.y)};
  }

  void Drag() {
    const Vec2 from = Target();
    _game.DragBetween(from, Target());
  }

  void DoubleTap() {
    const Vec2 point = Target();
    _game.TapAt(point);
    _game.TapAt(point);
  }

  void SecondFinger() {
    _game.Press(Target());
    _game.Move(Target());
    _game.Press(Target(), 1);
    // Either finger may go up first: with 1, finger 1 lifts while finger 0 moves on and lifts
    // last.
    const int first = _random.Range(0, 2);
    _game.Lift(first);
    _game.Move(Target(), 1 - first);
    _game.Lift(1 - first);
  }

  void LeaveInMidGesture() {
    _game.Press(Target());
    _game.Move(Target());
    // The finger is still down here. SetBackground forgets it, so the gesture never gets a
    // TouchUp.
    _game.SetBackground(true);
    _game.Wait(_random.Range(0.0f, 1.0f));
    _game.SetBackground(false);
  }

  void Type() {
    constexpr std::array kTexts{"a", "W W", "魚", "<color=red>", "\"\\", "{0}"};
    _game.Type(kTexts.at(_random.Range(0, static_cast<int>(kTexts.size()))));
    _game.PressKey(_random.Range(0, 2) ? Key::Backspace : Key::Enter);
  }

  Driver& _game;
  RandomStream _random;
};

}  // namespace

void Monkey(Driver& game, double seconds, const std::function<void()>& check) {
  MonkeyHand hand(game);
  const double end = game.Device().RealSeconds() + seconds;
  // The time is tested between actions only, so the last one may run past the end.
  while (game.Device().RealSeconds() < end) {
    hand.Act();
    if (check) check();
  }
}

}  // namespace Pelagon
