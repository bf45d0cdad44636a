#pragma once

#include "engine/widgets/image.h"

namespace Pelagon {

// Beside a picture: shows a list of sprites one after another.
class WidgetSpriteAnimation : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  bool isPlaying() const { return Enabled(); }
  int framesPerSecond() const { return framerate; }  // below 0 it plays backwards
  void SetFramesPerSecond(int rate) { framerate = rate; }
  void Play();
  void Pause() { SetEnabled(false); }
  void ResetToBeginning();
  static int RepeatIndex(int val, int max) { return max > 0 ? (val % max + max) % max : 0; }

 protected:
  void Start() override { Play(); }

 private:
  void Update() override;
  int FrameCount() const { return static_cast<int>(frames.size()); }
  int FirstIndex() const { return framerate < 0 ? FrameCount() - 1 : 0; }
  int NextIndex() const { return framerate > 0 ? mIndex + 1 : mIndex - 1; }
  bool IsAtEnd() const { return !loop && (NextIndex() < 0 || NextIndex() >= FrameCount()); }
  double Now() const;
  void ShowFrame();

  int framerate = 20;
  bool ignoreTimeScale = true;
  bool loop = true;
  std::vector<Asset<Sprite>> frames;
  Ref<Image> image;
  int mIndex = 0;
  double mUpdate = 0;  // when the next frame is due
};

}  // namespace Pelagon
