/*
 * Leads the player through a list of interface elements, one highlighted step at a time. Init
 * reads the steps from a text file, creates the mask and calls Next. Each further Next undoes the
 * current highlight and starts the routine of the following step, until the list is used up and
 * the mask is destroyed.
 */
#include "ui/guide/guide_controller.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/io/content.h"
#include "engine/io/save_store.h"
#include "engine/scene/template.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/button.h"

namespace Pelagon {
namespace {

constexpr int kHighlightOrder = 15;
constexpr float kWaitTime = 0.3f;

std::vector<std::string> FilledLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace

void GuideUI::Fields(FieldVisitor& field) {
  field("go", go);
  field("hierarchyPath", hierarchyPath);
  field("speak", speak);
  field("name", name);
  field("nextNameUI", nextNameUI);
}

void GuideController::Init(Ref<SceneObject> parent, int guideId, bool isMain, Ref<SceneObject> InitParent) {
  // The mask of a guide that is under way would else stay for good.
  Destroy(std::exchange(maskTra, nullptr));
  target = parent;
  _InitParent = InitParent;
  _guideId = guideId;
  // Selects both the text file and the mask: guide 7 uses file 7 and MakeUI_7, while a main guide
  // uses 0 whatever its id.
  makeId = isMain ? 0 : _guideId;
  nowIndex = 0;
  guideList.clear();
  ReadGuide();
  CreateMakeGuide();
  Next();
}

void GuideController::ReadGuide() {
  const Asset<TextAsset> file = Assets::Load<TextAsset>(fileDir + std::to_string(makeId));
  // A missing file gives no steps, and the first Next then destroys the mask again.
  nameArray = FilledLines(file ? file->Text() : "");
  for (const std::string& line : nameArray) {
    GuideUI& step = guideList.emplace_back();
    std::istringstream fields(line);
    // A line "a/b@text@n" fills the path, speak and name in this order; a missing field stays
    // empty and a fourth is ignored.
    for (std::string* field : {&step.hierarchyPath, &step.speak, &step.name})
      std::getline(fields, *field, '@');
    step.nextNameUI = step.name;
    step.go = Find(step.hierarchyPath);
  }
}

void GuideController::CreateMakeGuide() {
  maskTra = Instantiate("UI/MakeGuide/MakeUI_" + std::to_string(makeId), _InitParent ? _InitParent : target);
  maskTra->ResetLocalPlacement();
  maskTra->SetLayout({.anchorMin = Vec2(0), .anchorMax = Vec2(1)});
}

void GuideController::Next() {
  DropHighlight();
  if (!maskTra) return;
  maskTra->SetAnchoredPosition(Vec2(0));
  if (nowIndex >= guideList.size()) return Destroy(std::exchange(maskTra, nullptr));
  ShowHightLight(guideList[nowIndex++]);
}

void GuideController::ShowHightLight(const GuideUI& guide, bool /*checkIsClone*/) {
  DropHighlight();
  _step = StartRoutine(FindUI(guide.go));
}

Routine GuideController::FindUI(Ref<SceneObject> go) {
  while (!go && maskTra) {
    co_await Seconds(kWaitTime);
    Log::Info("wait");
  }
  if (maskTra) {
    maskTra->SetAnchoredPosition(Vec2(0));
    maskTra->SetAsLastSibling();
  }
  // The step before may have had the same element, and its canvas lasts until the frame ends.
  co_await NextFrame();
  if (!go) co_return;

  // Recorded so that DropHighlight can remove what is added here. An element without a Button gets
  // no click handler.
  _highlighted = go;
  _canvas = go->AddComponent<Canvas>();
  _canvas->SetOverrideSorting(true);
  _canvas->SetSortingOrder(kHighlightOrder);
  _raycaster = go->AddComponent<Raycaster>();
  _button = go->GetComponent<Button>();
  if (_button) _button->onClick.Add(this, &GuideController::OnHighlightClick);
}

void GuideController::CancelHightLight(Ref<SceneObject> go) {
  // Ignored for another object, and also while the routine has not yet set its highlight.
  if (go && go == _highlighted) Next();
}

void GuideController::DropHighlight() {
  // Comes first, or a waiting routine could still add its canvas after the cleanup. The fields are
  // emptied as they are used, so the second call, when Next goes on to ShowHightLight, finds
  // nothing left to remove.
  _step.Stop();
  Destroy(std::exchange(_raycaster, nullptr));
  Destroy(std::exchange(_canvas, nullptr));
  if (_button) std::exchange(_button, nullptr)->onClick.Remove(this, &GuideController::OnHighlightClick);
  _highlighted = nullptr;
}

void GuideController::GuideAnalytics(std::string_view guide) {
  // Only the presence of the key counts here, so a guide already stored is not written again.
  if (Preferences().KeyExists(guide)) return;
  Preferences().Save(guide, std::string("1"));
  Preferences().Flush();
}

}  // namespace Pelagon
