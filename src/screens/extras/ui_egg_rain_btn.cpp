/*
 * Shows a wandering button while an egg rain is on offer. The event stores the offer and starts a
 * tour of four points, one on each side of a rectangle; a finished tour starts another with new
 * random points. A click hides the button and hands the stored offer to the window.
 */
#include "screens/extras/ui_egg_rain_btn.h"

#include "engine/animation/particle_emitter.h"
#include "engine/widgets/image.h"
#include "framework/event_dispatcher.h"
#include "screens/extras/ui_egg_rain_window.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {

void UIEggRainBtn::OnCreate() {
  _btn = Object()->GetComponent<MyButton>();
  _img = Object()->GetComponent<Image>();
  _effect = Object()->Find("FX_RatoteLight")->GetComponent<ParticleEmitter>();
  _bornPos = Object()->LocalPosition();
  _btn->onClick.Add(this, &UIEggRainBtn::OnClick);
  Vanish();
  EventDispatcher::Instance().AddListener(EnumEventType::Event_SkinMade_EggRainShow, this,
                                          &UIEggRainBtn::ShowEggRain);
}

void UIEggRainBtn::ShowEggRain(const BaseEventArgs& args) {
  _eggRainData = args.As<EventArgsOne<EggRainOffer>>().param1;
  _img->SetEnabled(true);
  _effect->Object()->SetActive(true);
  _effect->Play();
  _seq.Kill();
  Object()->SetLocalPosition(_bornPos);
  RandomMovePos(_bornPos);
}

void UIEggRainBtn::RandomMovePos(Vec3 from) {
  // The starting place fixes the rectangle: (300, -500) puts its sides at x -300 and 300 and at y
  // -500 and 500.
  const Vec3 reach = glm::abs(_bornPos);
  const Vec3 top{Random::Range(-reach.x, reach.x), reach.y, _bornPos.z};
  const Vec3 left{-reach.x, Random::Range(-reach.y, reach.y), _bornPos.z};
  const Vec3 bottom{Random::Range(-reach.x, reach.x), -reach.y, _bornPos.z};
  const Vec3 right{reach.x, Random::Range(-reach.y, reach.y), _bornPos.z};

  // The next round starts from top, where this one ends, so the button doesn't jump.
  _seq = Tweens::Sequence(this).OnComplete({this, [this, top] { RandomMovePos(top); }});
  for (const Vec3& to : {left, bottom, right, top}) {
    // Time follows distance to keep the pace even: 600 units at a speed of 150 take 4 seconds.
    _seq.Then(Tweens::MoveLocal(Object(), to, glm::distance(Vec2(from), Vec2(to)) / _moveSpeed));
    from = to;
  }
}

void UIEggRainBtn::OnClick() {
  Vanish();
  UIController::Instance()->OpenWindow<UIEggRainWindow>(UIPrefabPath::UI_EggRainWindow, _eggRainData);
}

void UIEggRainBtn::Vanish() {
  // Left running, the tour would go on behind the hidden button, since a finished round starts the
  // next.
  _seq.Kill();
  _img->SetEnabled(false);
  _effect->Stop();
  _effect->Object()->SetActive(false);
}

}  // namespace Pelagon
