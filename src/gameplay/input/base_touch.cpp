/*
 * Turns the one finger on the screen into began, moved and ended calls on virtual methods, polled
 * once a frame; raising one of the signals reaches the same methods.
 */
#include "gameplay/input/base_touch.h"

#include "engine/host/input.h"

namespace Pelagon {

void BaseTouch::Start() {
  onTouchBegan.Add(this, &BaseTouch::OnTouchBegan);
  onTouchMoved.Add(this, &BaseTouch::OnTouchMoved);
  onTouchEnded.Add(this, &BaseTouch::OnTouchEnded);
}

void BaseTouch::Update() {
  if (Input::Touches().size() == 1) Report(Input::Touches().front());
}

void BaseTouch::Report(const Touch& touch) {
  const Vec3 position(touch.position, 0);
  switch (touch.phase) {
    case TouchPhase::Began: OnTouchBegan(position); break;
    case TouchPhase::Moved: OnTouchMoved(position); break;
    case TouchPhase::Ended: OnTouchEnded(position); break;
    // A cancelled touch makes no call, not even the one for its end.
    case TouchPhase::Stationary:
    case TouchPhase::Cancelled: break;
  }
}

}  // namespace Pelagon
