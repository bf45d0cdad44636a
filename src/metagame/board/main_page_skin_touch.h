#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "gameplay/input/base_touch.h"
#include "metagame/board/skin_model.h"

namespace Pelagon {

// The merge board: lays out a tray for each cell of the current theme's record, and carries skins
// between them. Its object's children are all its own, centred on the object's pivot.
class MainPageSkinTouch : public BaseTouch {
 public:
  struct TrayPair {
    Ref<SceneObject> startSkin;
    Ref<SceneObject> endSkin;
  };

  void Fields(FieldVisitor& field) override;

  // Both fill the empty tray in row x, column y. Outside the board they log an error and do nothing.
  Ref<SkinModel> CreateSkinModel(int skinLv, int x, int y, bool isPlayAnim);
  void CreateSkinModel(TraySkinType type, int skinLv, int x, int y, float bornTime);

  // The trays of the first two skins of level 1; empty where there are fewer.
  TrayPair GetTwoFirstLvModel() const;
  // Shaped like the record's board.
  const std::vector<std::vector<Ref<SkinModel>>>& SkinModels() const { return _skinModels; }

 protected:
  void Start() override;
  void Update() override;
  void OnTouchBegan(Vec3 position) override;
  void OnTouchMoved(Vec3 position) override;
  void OnTouchEnded(Vec3 position) override;

 private:
  void Init();
  void Create();
  void Grow();
  void Rebuild();
  void LayOut(const std::vector<Ref<SkinModel>>& trays);
  Ref<SkinModel> TrayAt(int x, int y) const;
  void OnSkinCreate(const BaseEventArgs& args);

  static bool IsTrash(Vec2 point);
  static Ref<SceneObject> PointerOverUI(Vec2 point);
  bool IsDragging() const;
  Vec2i CurrentSkinPos() const;
  void Drop(Ref<SkinModel> target);
  void CancelTouch();

  float _widthSpace = 219;
  float _heightSpace = 191;
  std::vector<std::vector<Ref<SkinModel>>> _skinModels;
  Ref<SkinModel> _touchSkinModel;
  int _touchFinger = 0;
  DateTime _lastClickTime;
};

}  // namespace Pelagon
