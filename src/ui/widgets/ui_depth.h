#pragma once

#include "engine/widgets/canvas.h"

namespace Pelagon {

enum class UIDepthType { UIPage = 0, UIWindow = 10, UITop = 20, UIPopup = 30, UIBlocker = 40, UIFx = 50 };

namespace UIFramework {

// Gives an element a drawing layer of its own.
class UIDepth : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  UIDepthType Depth() const { return _depth; }
  void SetDepth(UIDepthType depth);
  int SortingOrder() const { return _sortingOrder; }  // below 0, the depth decides
  void SetSortingOrder(int order);
  bool NeedRaycaster() const { return _needRaycaster; }
  void SetNeedRaycaster(bool need);
  // Puts the element back into the layer around it.
  void RemoveAll();

 protected:
  void OnCreate() override;

 private:
  void ApplyOrder();

  UIDepthType _depth = UIDepthType::UIPage;
  int _sortingOrder = -1;
  bool _needRaycaster = true;
  Ref<Canvas> _canvas;
  Ref<Raycaster> _rayCaster;
};

}  // namespace UIFramework
}  // namespace Pelagon
