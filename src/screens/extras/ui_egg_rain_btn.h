#pragma once

#include "engine/animation/tween.h"
#include "metagame/rewards/dormant_features.h"

namespace Pelagon {

class Image;
class MyButton;
class ParticleEmitter;
struct BaseEventArgs;

// Unseen until an egg rain is on offer; then it wanders round the page. Its place on the template is a
// corner of that round.
class UIEggRainBtn : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("moveSpeed", _moveSpeed); }

 protected:
  void OnCreate() override;

 private:
  void ShowEggRain(const BaseEventArgs& args);
  void RandomMovePos(Vec3 from);
  void OnClick();
  void Vanish();

  Ref<MyButton> _btn;
  Ref<Image> _img;
  Ref<ParticleEmitter> _effect;
  Vec3 _bornPos{0};
  Tween _seq;
  EggRainOffer _eggRainData;
  float _moveSpeed = 150;
};

}  // namespace Pelagon
