#pragma once

#include <string_view>

#include "framework/mono_singleton.h"

namespace Pelagon {

class MyText;

// A toast: slides up, reports that it is done and goes back to the pool.
class UITipsModel : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  void Init(int contentId, Action onComplete);
  void Init(std::string_view content, Action onComplete);

 private:
  void MoveIn(Action onComplete);

  Ref<SceneObject> _rect;
  Ref<MyText> _content;
  float _moveInTime = 0.5f;
  Vec2 _endPos{0, 100};
};

// Shows one toast at a time; a request made meanwhile is dropped.
class TipsCtrl : public MonoSingleton<TipsCtrl> {
 public:
  void ShowTips(int contentId);
  void ShowTips(std::string_view content);
  void ShowLongTips(int contentId);

 private:
  template <class Content>
  void Show(std::string_view path, Content content);

  bool _isPlayingTips = false;
};

}  // namespace Pelagon
