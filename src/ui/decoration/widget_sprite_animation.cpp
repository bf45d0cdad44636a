/*
 * Steps an image through a list of sprites on a timer. The enabled flag is the play state: Play
 * sets it, and Update clears it on an empty list or at the end of a run that doesn't loop.
 * ShowFrame sets when the next frame is due.
 */
#include "ui/decoration/widget_sprite_animation.h"

#include "engine/core/frame.h"

namespace Pelagon {

void WidgetSpriteAnimation::Fields(FieldVisitor& field) {
  field("framerate", framerate);
  field("ignoreTimeScale", ignoreTimeScale);
  field("loop", loop);
  field("frames", frames);
}

void WidgetSpriteAnimation::Play() {
  if (frames.empty()) return;
  if (IsAtEnd()) mIndex = FirstIndex();
  SetEnabled(true);
  ShowFrame();
}

void WidgetSpriteAnimation::ResetToBeginning() {
  if (frames.empty()) return;
  mIndex = FirstIndex();
  ShowFrame();
}

void WidgetSpriteAnimation::Update() {
  if (frames.empty()) return Pause();
  if (framerate == 0 || Now() <= mUpdate) return;
  if (IsAtEnd()) return Pause();
  // With 4 frames played backwards, index 0 steps to -1 and wraps to 3.
  mIndex = RepeatIndex(NextIndex(), FrameCount());
  ShowFrame();
}

double WidgetSpriteAnimation::Now() const { return ignoreTimeScale ? Time::UnscaledNow() : Time::Now(); }

void WidgetSpriteAnimation::ShowFrame() {
  if (!image) image = Object()->GetComponent<Image>();
  if (!image) return Pause();
  if (framerate != 0) mUpdate = Now() + 1.0 / std::abs(framerate);
  image->SetSprite(frames[mIndex]);
}

}  // namespace Pelagon
