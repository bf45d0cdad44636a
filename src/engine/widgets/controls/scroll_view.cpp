/*
 * Scrolls content inside a viewport by changing its anchored position, from drags, the wheel, a
 * scrollbar and leftover speed. Overshoot tells how far a position lies past the ends, and
 * dragging, the wheel and coasting use it to stop, stretch or spring back. The drag handlers move
 * the content at once; LateUpdate then measures its speed while the finger holds it, or lets Coast
 * use that speed up after the release. ReportChange comes last and compares bounds, so it notices
 * a change whatever caused it.
 */
#include "engine/widgets/controls/scroll_view.h"

#include "engine/core/frame.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/slider.h"

namespace Pelagon {
namespace {

// Rates are per second, lengths are layout units.
constexpr float kFriction = 2.2f;
constexpr float kSpringRate = 16;
constexpr float kSpeedTrackingRate = 20;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
constexpr float kRubberGive = 0.55f;

// How far the content follows a finger that pulls past its end: ever less, and never the whole view.
float Stretch(float pull, float viewSize) {
  // In a view of 1000, a pull of 1000 gives 550 / 1.55, about 355; longer pulls approach 1000
  // without reaching it.
  return pull * kRubberGive / (std::abs(pull) * kRubberGive / viewSize + 1);
}

float PullFor(float stretch, float viewSize) {
  constexpr float kLeastSlack = 0.05f;
  // The inverse of Stretch: 355 in a view of 1000 gives about 1000 again. The least slack prevents
  // a division by zero once the stretch is as long as the view.
  return stretch / kRubberGive / std::max(1 - std::abs(stretch) / viewSize, kLeastSlack);
}

}  // namespace

void ScrollView::Fields(FieldVisitor& field) {
  field("content", _content);
  field("viewport", _viewport);
  field("scrollbar", _scrollbar);
  field("horizontal", _scrolls[0]);
  field("vertical", _scrolls[1]);
  field("ends", _ends);
  field("inertia", _inertia);
  field("wheelStep", _wheelStep);
}

void ScrollView::OnCreate() {
  Graphic::CatchTouchesOn(Object());
  Viewport()->GetOrAddComponent<RectMask>();
  if (_scrollbar) _scrollbar->onValueChanged.Add(this, &ScrollView::OnScrollbarMoved);
}

void ScrollView::OnDisable() {
  _dragging = false;
  StopMovement();
}

// In the viewport's space, by local placements alone: a window that is scaled to nothing has no inverse.
Rect ScrollView::ContentBounds() const {
  Vec2 min = _content->LocalRect().Min();
  Vec2 max = _content->LocalRect().Max();
  for (Ref<SceneObject> object = _content; object && object != Viewport(); object = object->Parent()) {
    min = min * Vec2(object->LocalScale()) + Vec2(object->LocalPosition());
    max = max * Vec2(object->LocalScale()) + Vec2(object->LocalPosition());
  }
  // Content that doesn't fill the view rests where its pivot says.
  const Vec2 spare = glm::max(Viewport()->Size() - (max - min), Vec2(0));
  return Rect::Between(min - spare * _content->Pivot(), max + spare * (1.0f - _content->Pivot()));
}

// How far past its ends the content would be at that position.
Vec2 ScrollView::Overshoot(Vec2 position) const {
  if (_ends == Ends::Open) return Vec2(0);
  const Rect bounds = ContentBounds();
  const Rect view = Viewport()->LocalRect();
  const Vec2 shift = position - _content->AnchoredPosition();
  // Positive when the lower end has come into the view, negative for the upper. In a view from 0
  // to 400, content from 50 to 850 gives 50, and subtracting that puts it back at its end.
  Vec2 over = glm::max(bounds.Min() + shift - view.Min(), Vec2(0)) +
              glm::min(bounds.Max() + shift - view.Max(), Vec2(0));
  for (int i = 0; i < 2; ++i) {
    constexpr float kRounding = 0.01f;
    if (!_scrolls[i] || std::abs(over[i]) < kRounding) over[i] = 0;
  }
  return over;
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!_content) return Vec2(0);
  const Rect bounds = ContentBounds();
  const Rect view = Viewport()->LocalRect();
  const Vec2 hidden = bounds.Size() - view.Size();
  Vec2 position(0, 1);
  for (int i = 0; i < 2; ++i) {
    // 0 is the left or bottom end, 1 the right or top. Content from -300 to 500 in a view from 0
    // to 400 hides 400 and stands at 300 / 400 = 0.75. With nothing hidden, the default of left or
    // top remains.
    if (hidden[i] > kRestDistance) position[i] = (view.Min() - bounds.Min())[i] / hidden[i];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  if (!_content) return;
  const int i = IndexOf(axis);
  const Rect bounds = ContentBounds();
  const Rect view = Viewport()->LocalRect();
  Vec2 target = _content->AnchoredPosition();
  // The same relation solved for the position: going from 0.75 to 1 with 400 hidden adds 300 - 400
  // = -100.
  target[i] += (view.Min() - bounds.Min() - position * (bounds.Size() - view.Size()))[i];
  _velocity[i] = 0;
  MoveContent(target);
}

void ScrollView::MoveContent(Vec2 position) { _content->SetAnchoredPosition(position); }
void ScrollView::RememberPosition() { _lastPosition = _content->AnchoredPosition(); }

void ScrollView::OnInitializePotentialDrag(UiEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(UiEvent& event) {
  if (!_content) return;
  _dragging = true;
  _fingerAtDragStart = ScreenToLocal(Viewport(), event.position);
  _contentAtDragStart = _content->AnchoredPosition();
  // Content that is caught while it springs back stays under the finger.
  const Vec2 over = Overshoot(_contentAtDragStart);
  for (int i = 0; i < 2; ++i) {
    // An overshoot of 355 in a view of 1000 counts as the pull of 1000 behind it, since OnDrag
    // stretches it again.
    if (over[i] != 0) _contentAtDragStart[i] += PullFor(over[i], Viewport()->Size()[i]) - over[i];
  }
  RememberPosition();
}

void ScrollView::OnDrag(UiEvent& event) {
  if (!_dragging || !_content) return;
  const Vec2 pulled = _contentAtDragStart + ScreenToLocal(Viewport(), event.position) - _fingerAtDragStart;
  const Vec2 over = Overshoot(pulled);
  Vec2 position = _content->AnchoredPosition();
  for (int i = 0; i < 2; ++i) {
    if (!_scrolls[i]) continue;
    position[i] = pulled[i] - over[i];
    if (over[i] != 0 && _ends == Ends::Elastic) position[i] += Stretch(over[i], Viewport()->Size()[i]);
  }
  MoveContent(position);
}

void ScrollView::OnEndDrag(UiEvent& event) {
  _dragging = false;
  if (event.cancelled || !_inertia) StopMovement();
}

void ScrollView::OnScroll(UiEvent& event) {
  if (!_content) return;
  // A plain wheel also turns a list that only runs sideways.
  const Vec2 step = _scrolls[1] ? Vec2(_scrolls[0] ? -event.scroll.x : 0, -event.scroll.y)
                                : Vec2(_scrolls[0] ? event.scroll.y - event.scroll.x : 0, 0);
  const Vec2 position = _content->AnchoredPosition() + step * _wheelStep;
  StopMovement();
  // The wheel stops at the ends even when they are elastic.
  MoveContent(position - Overshoot(position));
}

void ScrollView::LateUpdate() {
  if (!_content) return;
  const float seconds = Time::UnscaledDelta();
  if (!_dragging) {
    Coast(seconds);
  } else if (seconds > 0) {
    const Vec2 speed = (_content->AnchoredPosition() - _lastPosition) / seconds;
    // Smooths the speed over several frames: at 1/60 s, exp(-0.33) keeps 72% of the old value and
    // takes 28% of the new.
    _velocity = Lerp(speed, _velocity, std::exp(-kSpeedTrackingRate * seconds));
  }
  RememberPosition();
  ReportChange();
}

void ScrollView::Coast(float seconds) {
  Vec2 position = _content->AnchoredPosition();
  const Vec2 over = Overshoot(position);
  if (over == Vec2(0) && _velocity == Vec2(0)) return;

  for (int i = 0; i < 2; ++i) {
    float& speed = _velocity[i];
    if (over[i] != 0 && _ends == Ends::Elastic) {
      // A critically damped spring, solved exactly so that any frame time is safe.
      const float decay = std::exp(-kSpringRate * seconds);
      const float drive = speed + kSpringRate * over[i];
      // From rest at 100 past the end, after 1/60 s: drive is 1600, decay about 0.77, and about 97
      // is left.
      float left = (over[i] + drive * seconds) * decay;
      speed = (speed - kSpringRate * drive * seconds) * decay;
      // Near the end or across it the spring is done; without this it would creep on in ever
      // smaller steps.
      if (std::abs(left) < kRestDistance || left * over[i] < 0) left = speed = 0;
      position[i] += left - over[i];
    } else {
      speed *= std::exp(-kFriction * seconds);
      if (!_scrolls[i] || over[i] != 0 || std::abs(speed) < kRestSpeed) speed = 0;
      position[i] += speed * seconds;
    }
  }
  if (_ends == Ends::Clamped) {
    // Clamped content that ran past an end in this frame is put back, and loses its speed along
    // that axis.
    const Vec2 excess = Overshoot(position);
    position -= excess;
    _velocity *= Vec2(excess.x == 0, excess.y == 0);
  }
  MoveContent(position);
}

void ScrollView::ReportChange() {
  const std::array now{ContentBounds(), Viewport()->LocalRect()};
  // Remembered before the signal, so a move made by a listener is reported by the next LateUpdate.
  if (std::exchange(_reported, now) == now) return;
  const Vec2 position = NormalizedPosition();
  if (_scrollbar) {
    const int i = IndexOf(_scrollbar->GetAxis());
    _scrollbar->SetHandleSize(now[1].Size()[i] / std::max(now[0].Size()[i], 1.0f));
    // Set without a signal, which would come back through OnScrollbarMoved and stop the content's
    // motion.
    _scrollbar->SetValue(position[i], Notify::No);
  }
  onValueChanged.Raise(position);
}

void ScrollView::OnScrollbarMoved(float value) { SetNormalizedPosition(_scrollbar->GetAxis(), value); }

}  // namespace Pelagon
