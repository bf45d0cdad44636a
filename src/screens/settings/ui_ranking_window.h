/*
 * Declares the window that shows the ranking by itself. OnCreate has to run before InitWindow,
 * which fills the list with the view count stored there.
 */
#pragma once

#include "gameplay/record/ranking.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

class MyButton;
class ScrollRectEx;

// The whole ranking, opened at the player's own row.
class UIRankingWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;
  bool IsAnimEnd() const { return _isAnimEnd; }

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  Ref<SceneObject> _bg;
  Ref<MyButton> _backBtn;
  Ref<ScrollRectEx> _scrollRectExResult;
  // A copy, taken when the window opens.
  RankingRoleData _selfResultData;
  int _viewCount = 0;
  bool _isAnimEnd = false;
};

}  // namespace Pelagon
