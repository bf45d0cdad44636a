#pragma once

#include <string>
#include <vector>

#include "framework/mono_singleton.h"

namespace Pelagon {

class Button;
class Canvas;
class Raycaster;

// One step of a highlight guide.
struct GuideUI {
  Ref<SceneObject> go;
  std::string hierarchyPath, speak, name, nextNameUI;

  void Fields(FieldVisitor& field);
};

// Holds a list of steps on a template.
class MakeGuide : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("guideList", guideList); }

  std::vector<GuideUI> guideList;
};

// Runs a guide from a text file with one "path@speak@name" a line: each step lifts a button above a mask
// until it is tapped.
class GuideController : public MonoSingleton<GuideController> {
 public:
  // Paths start at `parent`. The main guide is number 0. The mask goes under `InitParent`, or else `parent`.
  void Init(Ref<SceneObject> parent, int guideId, bool isMain, Ref<SceneObject> InitParent = nullptr);
  void Next();
  void ShowHightLight(const GuideUI& guide, bool checkIsClone = false);
  void CancelHightLight(Ref<SceneObject> go);
  Ref<SceneObject> Find(std::string_view name) const { return target ? target->Find(name) : nullptr; }
  // Notes in the preferences that this guide was reached.
  void GuideAnalytics(std::string_view guide);

 private:
  void ReadGuide();
  void CreateMakeGuide();
  Routine FindUI(Ref<SceneObject> go);
  void DropHighlight();
  void OnHighlightClick() { CancelHightLight(_highlighted); }

  Ref<SceneObject> target, maskTra, _InitParent;
  std::size_t nowIndex = 0;
  std::string fileDir = "GuideFile/Guide";
  std::vector<std::string> nameArray;
  std::vector<GuideUI> guideList;
  int _guideId = 0;
  int makeId = 0;

  RoutineHandle _step;
  Ref<SceneObject> _highlighted;
  Ref<Canvas> _canvas;
  Ref<Raycaster> _raycaster;
  Ref<Button> _button;
};

}  // namespace Pelagon
