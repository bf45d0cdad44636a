#pragma once

#include "engine/animation/tween.h"
#include "framework/timer.h"
#include "gameplay/record/player.h"

namespace Pelagon {

class Image;
class Text;
struct BaseEventArgs;

// One tray of the board: the view of a cell of the record. It has a background, which carries the
// picture of the skin or egg, exactly when its cell is not empty.
class SkinModel : public Component {
 public:
  // Binds the tray to the cell in row x, column y. A stored egg opens; a stored luck box is lost.
  void Create(TraySkin traySkin, int x, int y);
  void ChangeSite(int x, int y);
  // Stops for good: the record's current board is no longer this tray's.
  void Unbind();
  TraySkin GetTraySkin() const;

  // Fills an empty tray. An egg hatches after `bornTime` seconds, or never by itself when that is 0.
  void Create(TraySkinType type, int lv, float bornTime, bool isPlayAnim);
  // Hatches an egg that is waiting to.
  void OpenSkin();
  void OpenLuckBox(int lv);
  void PlayLuckBoxBornEffect();

  // Takes over another tray's background.
  void ChangeSkin(Ref<SceneObject> skin, TraySkinType type, int lv);
  void ResetSkin();    // the background flies home
  void RemoveSkin();   // another tray has taken it
  void DestroySkin();  // it goes back to the pool
  void StopSkinBgMove() { _skinBgMoveTweener.Complete(); }
  void SetLvText(int lv);

  // Merges the dragged tray's skin into this one's.
  void UpgradeSkin(Ref<SkinModel> touchSkinModel);
  // Both trays of a merge take no touch and no drop until it ends.
  bool IsMerging() const { return _isMerging; }
  void PlayTouchAnim();
  void StopTouchAnim();

  int Row = -1;
  int Col = -1;
  Ref<SceneObject> SkinBgRectTrans;

 protected:
  void OnCreate() override;

 private:
  static constexpr Vec3 _bornPos{0, 20, 0};
  static constexpr float _boxRotateCD = 3;
  // Red and green far above 1 keep the ring golden while it fades in.
  static constexpr Color lightColor{233, 128, 0, 0};

  // To `scale` and back.
  static Tween Pulse(Ref<SceneObject> object, float scale);

  void Update() override;
  bool IsBound() const { return Row >= 0; }
  TraySkin& Cell() const;
  void SaveCell();
  void CreateSkin(bool isPlayAnim);
  void FindSkinParts();
  void StillSkinBg();
  void LoadSprite(int lv = -1, bool isPlayAnim = false);
  void PlayMergeEffect();

  void DropEgg();
  void ShakeEgg();
  void StartBoxRotateTimer();
  void PlayBoxRotate();
  void StopBoxRotate();
  void Hatch();
  void FinishHatching();

  void OnSkinTouchBegan(const BaseEventArgs& args);
  void FinishMerge(Ref<SkinModel> touchSkinModel);
  void CheckSkinMadeLuckMade(int madeSkinLv);

  Ref<Image> _iconImg;
  Ref<Text> _lvTxt;
  Ref<Image> _lightImg;
  Ref<Image> _lightQuanImg;
  Ref<SceneObject> _effectPos;
  float _showIncomeTime = 5;
  float _time = 0;
  KeyedTimerHandle _bornTimer;
  Ref<SceneObject> _mainPageRect;
  Ref<Image> _boxIconImg;
  Ref<SceneObject> _boxIconRect;
  Ref<SceneObject> _boxEffectPos;
  KeyedTimerHandle _boxRotateTimer;
  Tween _boxRotateSeq;
  Tween _skinBgMoveTweener;
  Tween colorQuanTweener;
  bool _isMerging = false;
};

}  // namespace Pelagon
