/*
 * Moves a header between its list and this object as the list scrolls. Init measures the threshold
 * once the panel is open, and Update compares the list with it.
 */
#include "ui/layout/auto_stick_to_top.h"

namespace Pelagon {

void AutoStickToTop::Fields(FieldVisitor& field) {
  field("releatePanel", releatePanel);
  field("target", target);
}

void AutoStickToTop::OnCreate() {
  releatePanel ? releatePanel->AfterOpen.Add(this, &AutoStickToTop::BeginInit) : BeginInit();
}

Routine AutoStickToTop::Init() {
  co_await NextFrame();
  // Measuring a header that is stuck would take the sticky panel for its home.
  if (!target || _bStickToTop) co_return;
  _autoStickToTopPanel = Object();
  _originParent = target->Parent();
  // Taking off the parent's scroll offset makes the result independent of it: 500 - 0 - 40 and 530
  // - 30 - 40 both give 460.
  _topY = target->Position().y - _originParent->AnchoredPosition().y - target->Size().y / 2;
  _bInit = true;
}

void AutoStickToTop::Update() {
  if (!_bInit || !target || !_originParent) return;
  const bool stick = _originParent->Position().y >= _topY;
  if (stick == std::exchange(_bStickToTop, stick)) return;
  target->SetParentKeepingWorld(stick ? _autoStickToTopPanel : _originParent);
  target->SetAnchoredPosition(Vec2(0));
}

}  // namespace Pelagon
