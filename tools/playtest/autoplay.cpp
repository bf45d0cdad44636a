/*
 * Plays the game through the touch screen with human limits: late sight, a finger of limited
 * speed, imprecise aim and lapses of attention. In a normal frame, Bot::Step records what is in
 * view and steers the finger towards _goal. Every few frames it also answers prompts and picks a
 * new goal from the oldest view it keeps. The views thus serve both as the delay and as the source
 * of velocities. Autoplay repeats this until the game ends or the time is up.
 */
#include <deque>
#include <numbers>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/event_system.h"
#include "gameplay/ai/ai_ctrl.h"
#include "gameplay/ai/ai_model.h"
#include "gameplay/camera_ctrl.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/player/player_ctrl.h"
#include "gameplay/props/prop_ctrl.h"
#include "gameplay/props/prop_model.h"
#include "playtest/bot.h"

namespace Pelagon {
namespace {

using Shape = CapsuleCollider::Shape;

// The human. Lengths are in screen widths.
constexpr int kReactionFrames = 8;
constexpr int kDecisionFrames = 7;
constexpr float kFingerSpeed = 0.9f;
constexpr float kAimError = 0.025f;
constexpr float kComfortGap = 0.06f;
constexpr float kOverlookChance = 0.12f;  // of each danger, at each decision

constexpr int kLookAheadSteps = 8;
constexpr float kLookAheadStep = 0.1f;
constexpr float kDangerCost = 12;
constexpr float kPropWorth = 4;
constexpr int kCrowd = 8;  // fish in view that are worth a clear-screen charge

// One thing as it was in one frame. Velocity is in world units per second, and stays 0 for
// something that was not in the view before.
struct Sighting {
  Ref<SceneObject> object;
  Shape shape;
  Vec2 velocity{0};
  float worth = 0;  // below 0 for a danger
};
using View = std::vector<Sighting>;

Vec2 CenterOf(const Shape& shape) { return (shape.from + shape.to) / 2.0f; }
Shape Shifted(const Shape& shape, Vec2 by) { return {shape.from + by, shape.to + by, shape.radius}; }
// Normalizes just a step that is too long, so a zero step comes back unchanged instead of being
// divided by its length.
Vec2 AtMost(Vec2 step, float length) {
  return glm::length(step) > length ? glm::normalize(step) * length : step;
}

// Empty if the object has no active capsule, which callers take as not there.
std::optional<Shape> ShapeOf(Ref<SceneObject> object) {
  const auto collider = object->GetComponentInChildren<CapsuleCollider>(Inactive::Skip);
  return collider ? std::optional(collider->WorldShape()) : std::nullopt;
}

class Bot {
 public:
  explicit Bot(Driver& game) : _game(game), _random(game.Device().RandomSeed()) {}

  // Runs one frame at least.
  void Step() {
    // Counts each call, so the first one decides and then every seventh.
    const bool decides = _frame++ % kDecisionFrames == 0;
    if (decides && AnswerPrompt()) return;
    const Ref<PlayerModel> player = PlayerCtrl::Instance().Player();
    const std::optional<Shape> self = player->Info().alive ? ShapeOf(player->Object()) : std::nullopt;
    if (!self) {
      _game.Lift();
      return _game.Frames();
    }
    // Looks in frames without a decision too, because the delay is counted in views and a velocity
    // needs the view just before.
    Look(*player);
    if (decides && player->ClearScreenCount() > 0 && std::ssize(_views.front()) >= kCrowd &&
        _game.TryTap("UIGamePage/boomBtn"))
      return;
    if (decides) Decide(*self);
    Steer(*self);
  }

 private:
  bool AnswerPrompt() {
    return _game.TryTap("UIPauseGameWindow") || _game.TryTap("UICommentWindow/closeBtn") ||
           _game.TryTap("UIResurgenceWindow/confirmBtn");
  }

  void Look(const PlayerModel& player) {
    View view;
    for (const Ref<AIModel>& fish : AICtrl::Instance().AliveAIList()) {
      // A fish of the player's level or below is food, worth 0.5 plus the ratio: 1 at half the
      // level, 1.5 at the same level. A higher level makes it a danger.
      const float size = static_cast<float>(fish->LevelConfig().lv) / static_cast<float>(player.CurrentLv());
      Note(view, fish->Object(), size > 1 ? -kDangerCost : 0.5f + size);
    }
    for (const Ref<PropModel>& prop : PropCtrl::Instance().AllPropModelList())
      Note(view, prop->Object(), kPropWorth);
    _views.push_back(std::move(view));
    // Once the queue is full, its front is the eighth latest view, and that is the one decisions
    // are based on.
    if (std::ssize(_views) > kReactionFrames) _views.pop_front();
  }

  void Note(View& view, Ref<SceneObject> object, float worth) const {
    const std::optional<Shape> shape = ShapeOf(object);
    const float edge = CameraCtrl::Instance().PosRange().Max().x;
    // Skips what lies wholly beyond the left or right edge. Comparing absolute values with the
    // right edge takes the range to be centred on x = 0.
    if (!shape || std::min(std::abs(shape->from.x), std::abs(shape->to.x)) - shape->radius > edge) return;
    Sighting& seen = view.emplace_back(Sighting{.object = object, .shape = *shape, .worth = worth});
    if (_views.empty()) return;
    // The new view is pushed only after all its sightings are noted, so back() is still the
    // previous one here.
    const auto before = std::ranges::find(_views.back(), object, &Sighting::object);
    if (before != _views.back().end())
      seen.velocity = (CenterOf(*shape) - CenterOf(before->shape)) / Driver::kFrame;
  }

  void Decide(const Shape& self) {
    const Rect sea = CameraCtrl::Instance().PosRange();
    // It knows only what it saw a moment ago, and guesses where that has got to.
    View known;
    // The bot's own place is the first goal, so staying put is always an option and wins a tie.
    std::vector<Vec2> goals{CenterOf(self)};
    for (Sighting seen : _views.front()) {
      // It may have been eaten or switched off since that view.
      if (!seen.object || !seen.object->ActiveInHierarchy()) continue;
      if (seen.worth < 0 && _random.Range(0.0f, 1.0f) < kOverlookChance) continue;
      // Moves the old sighting ahead by the reaction time, at the speed it had then.
      seen.shape = Shifted(seen.shape, seen.velocity * (kReactionFrames * Driver::kFrame));
      known.push_back(seen);
      // Seconds to get there at full speed, so that the goal leads moving food. In a sea 20 wide,
      // a fish 9 away takes 9 / 18 = 0.5 seconds, and the goal is where it will be by then.
      const float away = glm::distance(CenterOf(seen.shape), CenterOf(self)) / (kFingerSpeed * sea.width);
      if (seen.worth > 0) goals.push_back(CenterOf(seen.shape) + seen.velocity * away);
    }
    constexpr int kEscapes = 8;
    // Eight directions, 45 degrees apart, give ways out when no food lies on a good side.
    for (int i = 0; i < kEscapes; ++i) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kEscapes;
      goals.push_back(CenterOf(self) + Vec2(std::cos(angle), std::sin(angle)) * sea.width * 0.3f);
    }

    float best = -std::numeric_limits<float>::infinity();
    for (Vec2 goal : goals) {
      // Fish come in at the sides without warning.
      goal = glm::clamp(goal, sea.Min() * Vec2(0.75f, 0.95f), sea.Max() * Vec2(0.75f, 0.95f));
      const float promise = Promise(self, goal, known, sea.width);
      if (promise > best) std::tie(best, _goal) = std::pair(promise, goal);
    }
    // Added after the choice, so the error shifts the aim but not the judgement. It holds until
    // the next decision.
    _goal += Vec2(_random.Range(-kAimError, kAimError), _random.Range(-kAimError, kAimError)) * sea.width;
  }

  // What swimming straight to the goal would win and risk.
  static float Promise(const Shape& self, Vec2 goal, const View& known, float width) {
    // A small cost for goals far from the world's origin, which draws the bot back to the middle
    // when little else counts.
    float promise = -0.2f * glm::length(goal) / width;
    for (const Sighting& other : known) {
      float nearest = std::numeric_limits<float>::infinity();
      for (int step = 1; step <= kLookAheadSteps; ++step) {
        const float time = static_cast<float>(step) * kLookAheadStep;
        // Swims at full speed and then waits at the goal for the remaining steps.
        const Shape me = Shifted(self, AtMost(goal - CenterOf(self), kFingerSpeed * width * time));
        const float gap = std::max(me.DistanceTo(Shifted(other.shape, other.velocity * time)), 0.0f) / width;
        // The time adds a little distance, so a meeting far ahead weighs less than one right now.
        nearest = std::min(nearest, gap + time * 0.03f);
      }
      // A danger costs its full worth up to a nearness of 0.3 * 0.06 = 0.018 screen widths and
      // nothing from 0.078 on. Food fades more slowly: at 0.25 it still counts a quarter.
      promise +=
          other.worth * (other.worth < 0 ? Clamp01(1.3f - nearest / kComfortGap) : 1 / (1 + 12 * nearest));
    }
    return promise;
  }

  void Steer(const Shape& self) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 screen = _game.Device().screenSize;
    const Vec2 at = camera->WorldToScreen({CenterOf(self), 0});
    if (!_game.IsDown()) {
      // Touches down on the fish itself, or in the middle of the screen if a widget covers the
      // fish.
      _finger = EventSystem::TopmostAt(at) ? screen / 2.0f : at;
      // A touch that begins on a window would not steer.
      return EventSystem::TopmostAt(_finger) ? _game.Frames() : _game.Press(_finger);
    }
    // Aims for half the remaining way, so the finger slows down as the fish nears its goal.
    const Vec2 wanted = (Vec2(camera->WorldToScreen({_goal, 0})) - at) * 0.5f;
    // Blending with the last step smooths the motion. From rest, a steady wish is followed at 1/2,
    // then 3/4, then 7/8 of its speed.
    _step = Lerp(_step, AtMost(wanted, kFingerSpeed * screen.x * Driver::kFrame), 0.5f);
    _finger += _step;
    // The finger moves by steps and not to the goal's place, so it can drift off the screen. It is
    // then lifted, and a later call puts it down afresh.
    Rect::Between(Vec2(0), screen).Contains(_finger) ? _game.Move(_finger) : _game.Lift();
  }

  Driver& _game;
  RandomStream _random;
  std::deque<View> _views;
  int _frame = 0;
  Vec2 _goal{0};
  Vec2 _finger{0};
  Vec2 _step{0};
};

}  // namespace

void Autoplay(Driver& game, double seconds) {
  Bot bot(game);
  // Starts and ends with no finger down, so that a touch left from before doesn't mix with the
  // bot's, nor the bot's with what follows.
  game.Lift();
  const double end = game.Device().RealSeconds() + seconds;
  while (GameCtrl::Instance().InGaming() && game.Device().RealSeconds() < end) bot.Step();
  game.Lift();
}

}  // namespace Pelagon
