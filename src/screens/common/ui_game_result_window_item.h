#pragma once

#include "gameplay/record/ranking.h"
#include "ui/lists/scroll_rect_ex.h"

namespace Pelagon {

class Image;
class MyText;
class UIGameResultWindow;

// A row of the ranking, in the ranking window and in the result window. Its template is
// "Prefabs/UI/Common/RankingRow".
class UIGameResultWindowItem : public ScrollRectItem {
 public:
  void Fields(FieldVisitor& field) override;
  void SetIndex(int index) override;

  // Shows the ranking's entry at Index(), if there is one.
  void InitData();
  void InitData(const RankingRoleData& data, int index);
  // Slides in from the right, later rows more slowly.
  void SucGoAnim();

 protected:
  void OnCreate() override;

 private:
  void ShowRank(int index);

  Ref<UIGameResultWindow> _win;  // empty in the ranking window
  Ref<SceneObject> _fristGo, _secGo, _thirdGo, _palyerBg;
  Ref<MyText> _rank, _name, _scoreText;
  Ref<Image> _country;
  bool _isItem = true;  // false for the result window's flying row
  Ref<SceneObject> _selfRect;
  RankingRoleData _selfResultData;
  Vec2 _startPos{0};
};

// Builds the list for the whole ranking with at most `viewCount` row objects, and gives the player's place
// in it, from 0.
int FillRankingList(ScrollRectEx& list, int viewCount);

}  // namespace Pelagon
