/*
 * Runs changes over time, alone or arranged in sequences. TweenList owns the tweens and advances
 * them once a frame; a sequence takes its steps out of that list and drives them itself. Time
 * flows from Advance, which counts the delay, to Seek, which finds the loop, to Show, which calls
 * the stepper or passes the time on to the steps. Callbacks may start, change or kill tweens at
 * any point, so ending one only sets a flag, and the list frees it at the end of a frame.
 */
#include "engine/animation/tween.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace Pelagon {
namespace {

// A tween, or a sequence when it has no `begin`.
struct TweenState : Tracked {
  // The start includes the step's own delay.
  struct Step {
    float start;
    std::unique_ptr<TweenState> tween;
  };

  // Without the delay. Negative for an endless tween, so ask Endless first.
  float Total() const { return duration * static_cast<float>(loops); }
  bool Endless() const { return loops < 0; }
  bool Orphaned() const { return std::ranges::any_of(targets, &RefBase::Expired); }
  bool Active() const { return !ended && !Orphaned(); }

  // `stop` refers to the `ended` of the outermost tween. A callback that kills it thereby halts
  // all the levels below at once.
  void Seek(double to, const bool& stop);
  void Show(float local, const bool& stop);
  void ShowForwards(float local, const bool& stop);
  void ShowBackwards(float local, const bool& stop);
  void Advance(double seconds);
  void End(const Action& action);

  std::vector<Ref<Tracked>> targets;
  std::function<Tweens::Stepper()> begin;
  Tweens::Stepper stepper;
  std::vector<Step> steps;  // by start
  float duration = 0;       // of one loop
  float delay = 0;
  // Where the latest Then or ThenWait began, for With to start at the same time.
  float lastThen = 0;
  int loops = 1;
  LoopMode mode = LoopMode::Restart;
  Ease ease = Ease::OutQuad;
  Curve curve;
  std::string id;
  Action onComplete;
  Action onKill;
  bool unscaled = false;
  bool heedsHold = false;
  bool paused = false;

  double elapsed = 0;  // with the delay
  double time = -1;    // where Seek left it; below 0 before it has begun
  std::int64_t loop = 0;
  // The local time shown last, which tells a sequence whether it moves forwards or backwards.
  float shown = 0;
  bool ended = false;
};

void TweenState::Seek(double to, const bool& stop) {
  std::int64_t toLoop = duration > 0 ? static_cast<std::int64_t>(to / duration) : 0;
  // At the very end the division gives one loop too many: 6 seconds of three 2-second loops is
  // index 3, and the last is 2.
  if (!Endless()) toLoop = std::min<std::int64_t>(toLoop, loops - 1);
  // Reads `loop` at each call, so it follows the counter below. Odd loops of a PingPong run
  // backwards.
  const auto mirrored = [this](float local) {
    return mode == LoopMode::PingPong && loop % 2 ? duration - local : local;
  };

  // Every loop is played to its end, so no callback is skipped however long the frame was.
  for (; loop < toLoop && !stop; ++loop) {
    Show(mirrored(duration), stop);
    // Winds the steps back so that they can play again. A PingPong needs none of this, as its next
    // loop undoes the steps itself.
    if (mode == LoopMode::Restart) ShowBackwards(0, stop);
  }
  loop = toLoop;
  time = to;
  const bool atEnd = !Endless() && to >= Total();
  Show(mirrored(atEnd ? duration : static_cast<float>(to - static_cast<double>(loop) * duration)), stop);
}

void TweenState::Show(float local, const bool& stop) {
  if (stop) return;
  if (!begin) return local >= shown ? ShowForwards(local, stop) : ShowBackwards(local, stop);
  // Called when the tween is first shown, after its delay, and not again on a restart.
  if (!stepper) stepper = begin();
  const float progress = duration > 0 ? Clamp01(local / duration) : 1;
  stepper(curve.Empty() ? Eased(ease, progress) : curve.Evaluate(progress));
}

// Finishes each step that the time has passed before it goes on to the next. With steps of 1
// second at 0 and 1, going from 0.9 to 1.5 completes the first and takes the second to 0.5.
void TweenState::ShowForwards(float local, const bool& stop) {
  shown = local;
  for (std::size_t i = 0; i < steps.size() && !stop && steps[i].start <= local; ++i) {
    TweenState& step = *steps[i].tween;
    if (step.ended) continue;
    const bool completes = local >= steps[i].start + step.Total();
    step.Seek(completes ? step.Total() : local - steps[i].start, stop);
    if (completes && !stop) step.End(step.onComplete);
  }
}

// Undoes the steps from the last to the first, so the earliest has the final word on what they
// share. No step of this sequence completes on the way.
void TweenState::ShowBackwards(float local, const bool& stop) {
  shown = local;
  for (auto place = steps.rbegin(); place != steps.rend(); ++place) {
    TweenState& step = *place->tween;
    const float to = std::max(local - place->start, 0.0f);
    // Leaves alone a step that has not begun, whose time is -1, and one that ended before this
    // moment: a step of 1 second has nothing to undo at 2.
    if (step.time < to) continue;
    step.ended = false;
    // A step without length would only show its end again, so it is merely made ready to run once
    // more.
    if (step.duration > 0) step.Seek(to, stop);
    if (to == 0) step.time = -1;
  }
}

// A stepper or callback that throws here costs only its own tween, which is killed. End does
// nothing the second time, so a tween killed on the way doesn't complete as well.
void TweenState::Advance(double seconds) {
  elapsed += seconds;
  if (elapsed < delay) return;
  const bool completes = !Endless() && elapsed >= static_cast<double>(delay) + Total();
  try {
    Seek(completes ? Total() : elapsed - delay, ended);
  } catch (const std::exception& error) {
    Log::Fault(error.what());
    End(onKill);
  }
  if (completes) End(onComplete);
}

// The flag is set before the action runs, so an action that kills its own tween doesn't call
// itself again.
void TweenState::End(const Action& action) {
  if (!std::exchange(ended, true)) Guarded(action);
}

class TweenList : public Tracked {
 public:
  TweenList() { OnPhase(Phase::Tweens).Add(this, &TweenList::Step); }

  TweenState& Add(Ref<Tracked> target) {
    TweenState& tween = *tweens.emplace_back(std::make_unique<TweenState>());
    tween.targets.push_back(target);
    // Without a target it has ended from the start: edits pass it by and the next Step removes it.
    tween.ended = !target;
    return tween;
  }

  // Leaves a gap instead of closing up the list, because a callback may get here while Step or
  // KillIf is walking it by index.
  std::unique_ptr<TweenState> Take(const TweenState& tween) {
    const auto found =
        std::find_if(tweens.rbegin(), tweens.rend(), [&](const auto& t) { return t.get() == &tween; });
    if (found == tweens.rend()) throw std::logic_error("that tween is part of a sequence already");
    return std::move(*found);
  }

  template <class Predicate>
  void KillIf(Predicate matches) {
    // The count is fixed beforehand, so tweens that an onKill starts are spared.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
      if (tweens[i] && matches(*tweens[i])) tweens[i]->End(tweens[i]->onKill);
    }
  }

  // With a gap where a sequence took one.
  std::vector<std::unique_ptr<TweenState>> tweens;

 private:
  void Step() {
    // Before anything moves, so that tweens whose targets are gone by now aren't advanced.
    KillIf([](const TweenState& tween) { return tween.Orphaned(); });
    // What a callback starts waits for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
      TweenState* tween = tweens[i].get();
      if (!tween || tween->ended || tween->paused || (tween->heedsHold && Time::Held())) continue;
      const float delta = Time::Delta(tween->unscaled);
      if (delta > 0) tween->Advance(delta);
    }
    // The one place where the list frees tweens, when none of their callbacks is running.
    std::erase_if(tweens, [](const auto& tween) { return !tween || tween->ended; });
  }
};

// Applies a change to a tween that still runs.
template <class Change>
Tween Edit(Ref<Tracked> state, Change change) {
  auto* tween = static_cast<TweenState*>(state.Get());
  // A tween that has ended or lost a target ignores the change, and the chain of calls goes on
  // harmlessly.
  if (tween && tween->Active()) change(*tween);
  return Tween(state);
}

// Fixes the step's place for good, so its delay and loops must be set before. In a sequence 1
// second long, Then with a step of 2 seconds and a delay of 0.5 starts it at 1.5 and stretches the
// sequence to 3.5. The sequence also takes over the step's targets, and losing any of them ends
// the whole.
void AddStep(TweenState& sequence, float start, Ref<Tracked> state) {
  auto* step = static_cast<TweenState*>(state.Get());
  if (sequence.begin) throw std::logic_error("only a sequence takes steps");
  // A step without a target ends the sequence, as the loss of one would.
  if (!step || !step->Active()) return sequence.End(sequence.onKill);
  if (step->Endless()) throw std::logic_error("an endless tween can't be a step");

  start += step->delay;
  sequence.duration = std::max(sequence.duration, start + step->Total());
  sequence.targets.insert(sequence.targets.end(), step->targets.begin(), step->targets.end());
  // After those with the same start, so that steps which begin together run in the order they were
  // added.
  const auto place = std::ranges::upper_bound(sequence.steps, start, {}, &TweenState::Step::start);
  sequence.steps.insert(place, {start, Service<TweenList>().Take(*step)});
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
  return Edit(_state, [&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Eased(const Curve& curve) const {
  return Edit(_state, [&](TweenState& tween) { tween.curve = curve; });
}

Tween Tween::Delayed(float seconds) const {
  return Edit(_state, [&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count, LoopMode mode) const {
  return Edit(_state, [&](TweenState& tween) {
    // A negative count loops for ever; 0 counts as 1.
    tween.loops = count == 0 ? 1 : count;
    tween.mode = mode;
  });
}

Tween Tween::Unscaled(bool unscaled) const {
  return Edit(_state, [&](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::HeedsHold(bool heeds) const {
  return Edit(_state, [&](TweenState& tween) { tween.heedsHold = heeds; });
}

Tween Tween::Named(std::string_view id) const {
  return Edit(_state, [&](TweenState& tween) { tween.id = id; });
}

Tween Tween::EndsWith(Ref<Tracked> owner) const {
  return Edit(_state, [&](TweenState& tween) { tween.targets.push_back(owner); });
}

Tween Tween::OnComplete(Action action) const {
  return Edit(_state, [&](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::OnKill(Action action) const {
  return Edit(_state, [&](TweenState& tween) { tween.onKill = std::move(action); });
}

// Begins at the present end. After Then(a).With(b).Then(c), where a takes 1 second and b takes 2,
// a and b start at 0 and c at 2.
Tween Tween::Then(Tween step) const {
  return Edit(_state, [&](TweenState& sequence) {
    AddStep(sequence, sequence.lastThen = sequence.duration, step._state);
  });
}

Tween Tween::With(Tween step) const {
  return Edit(_state, [&](TweenState& sequence) { AddStep(sequence, sequence.lastThen, step._state); });
}

Tween Tween::At(float seconds, Tween step) const {
  return Edit(_state, [&](TweenState& sequence) { AddStep(sequence, seconds, step._state); });
}

Tween Tween::ThenWait(float seconds) const {
  return Edit(_state, [&](TweenState& sequence) {
    // A With that follows runs during the wait.
    sequence.lastThen = sequence.duration;
    sequence.duration += seconds;
  });
}

// The call is an empty sequence of no length, whose completion runs the action. It therefore runs
// in each forward pass, but not while a PingPong goes back.
Tween Tween::ThenCall(Action action) const {
  return Then(Tweens::Sequence(_state).OnComplete(std::move(action)));
}

bool Tween::Active() const { return _state && _state.As<TweenState>()->Active(); }

Tween Tween::Pause() const {
  return Edit(_state, [](TweenState& tween) { tween.paused = true; });
}

Tween Tween::Play() const {
  return Edit(_state, [](TweenState& tween) { tween.paused = false; });
}

// Shows the beginning again if the tween had begun, then waits out the delay anew. One that has
// ended can't be restarted.
void Tween::Restart() const {
  Edit(_state, [](TweenState& tween) {
    if (tween.time >= 0) tween.Seek(0, tween.ended);
    tween.elapsed = 0;
    tween.paused = false;
  });
}

void Tween::Kill() const {
  Edit(_state, [](TweenState& tween) { tween.End(tween.onKill); });
}

// Advances by the whole length, which is enough from wherever it stands, so the steps and calls
// still to come all run. An endless tween has no end to go to and is killed.
void Tween::Complete() const {
  Edit(_state, [](TweenState& tween) {
    tween.Endless() ? tween.End(tween.onKill)
                    : tween.Advance(static_cast<double>(tween.delay) + tween.Total());
  });
}

Tween Tweens::Sequence(Ref<Tracked> owner) { return Tween(&Service<TweenList>().Add(owner)); }

Tween Tweens::Custom(Ref<Tracked> target, float seconds, std::function<Stepper()> begin) {
  TweenState& tween = Service<TweenList>().Add(target);
  tween.duration = std::max(seconds, 0.0f);
  tween.begin = std::move(begin);
  return Tween(&tween);
}

void Tweens::Kill(std::string_view id) {
  Service<TweenList>().KillIf([id](const TweenState& tween) { return tween.id == id; });
}

// Sequences hold the targets of their steps, so one step on this target is enough to end the whole
// sequence.
void Tweens::KillOf(Ref<Tracked> target) {
  Service<TweenList>().KillIf([target](const TweenState& tween) {
    return std::ranges::find(tween.targets, target) != tween.targets.end();
  });
}

// A sequence counts as one, whatever its steps.
int Tweens::Count() {
  const auto isActive = [](const auto& tween) { return tween && tween->Active(); };
  return static_cast<int>(std::ranges::count_if(Service<TweenList>().tweens, isActive));
}

}  // namespace Pelagon
