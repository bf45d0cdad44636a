/*
 * Animates the finger of two guide hints with unscaled tweens. The steering finger follows the
 * closed path of FigureEight, then calls back and returns to the pool. The merging finger plays
 * one sequence between two stored positions and does not return itself.
 */
#include "ui/effects/ui_fx_guide_models.h"

#include "engine/render/drawable.h"

namespace Pelagon {
namespace {

constexpr float kFigureTime = 2;
constexpr int kFigures = 3;
constexpr float kFadeTime = 0.3f;
constexpr float kSlideTime = 0.4f;

// From the centre around the right loop, then around its mirror image.
std::vector<Vec3> FigureEight() {
  const std::array<Vec2, 8> loop{{{78.5f, 95.9f},
                                  {140.6f, 115.1f},
                                  {222.8f, 79.5f},
                                  {250, 0},
                                  {222.8f, -79.5f},
                                  {140.6f, -115.1f},
                                  {78.5f, -95.9f},
                                  {0, 0}}};
  std::vector<Vec3> points;
  // Each side ends in the centre, which gives 16 points. The path comes in from (78.5, -95.9) and
  // goes out to (-78.5, 95.9), so it crosses the centre in a straight line, and its end joins the
  // start of the next loop.
  for (const float side : {1.0f, -1.0f}) {
    for (const Vec2& point : loop) points.emplace_back(point.x * side, point.y, 0);
  }
  return points;
}

}  // namespace

void UIFxGuideMoveModel::Fields(FieldVisitor& field) { field("huaDaoFinger", _huaDaoFinger); }

void UIFxGuideMoveModel::Init(Action onShown) { PlayHuaDaoFinger(std::move(onShown)); }

void UIFxGuideMoveModel::PlayHuaDaoFinger(Action onShown) {
  const Ref<SceneObject> finger = _huaDaoFinger->Object();
  finger->SetLocalPosition(Vec3(0));
  // Three loops of 2 s take 6 s. The tween runs on the finger, so EndsWith ties it to this model,
  // whose OnDisable ends it.
  Tweens::LocalPath(finger, FigureEight(), kFigureTime)
      .Eased(Ease::Linear)
      .Loops(kFigures)
      .Unscaled()
      .EndsWith(this)
      .OnComplete({this, [this, onShown] {
                     onShown();
                     ReturnToPool();
                   }});
}

void UIFxGuideMeargeModel::Fields(FieldVisitor& field) { field("huaDaoFinger", _huaDaoFinger); }

void UIFxGuideMeargeModel::Init(std::optional<Vec3> start, std::optional<Vec3> end) {
  if (!start || !end) return;
  _startVec = *start;
  _endVec = *end;
  Play();
}

void UIFxGuideMeargeModel::Play() {
  // A second Init would otherwise leave two sequences pulling at the same finger.
  _seq.Kill();
  const Ref<SceneObject> finger = _huaDaoFinger->Object();
  finger->SetPosition(_startVec);
  finger->SetLocalScale(0);
  _huaDaoFinger->SetAlpha(0);
  _seq = Tweens::Sequence(this)
             .Unscaled()
             .Then(Tweens::Fade(_huaDaoFinger, 1, kFadeTime))
             .With(Tweens::Scale(finger, 1, kFadeTime))
             .Then(Tweens::Move(finger, _endVec, kSlideTime))
             .Then(Tweens::Fade(_huaDaoFinger, 0, kFadeTime))
             .With(Tweens::Scale(finger, 0, kFadeTime));
}

}  // namespace Pelagon
