/*
 * Fits canvases, edge elements and backgrounds to the screen. RootCanvas sets its scaler once at
 * creation, whereas CanvasAdapter and ViewAdapter check the screen at each update.
 * BackgroundAdapter reads the canvas size at Start, through the main canvas if there is one.
 */
#include "ui/layout/screen_fit.h"

#include "engine/core/service.h"
#include "engine/host/host.h"
#include "framework/logging/log_utility.h"

namespace Pelagon {
namespace {

struct MainCanvas {
  Ref<RootCanvas> _Instance;
};

// A screen wider than the reference matches its height, a narrower one its width.
float MatchFor(Vec2 screen) { return screen.x * FixScreen::height > screen.y * FixScreen::width ? 1 : 0; }

}  // namespace

Ref<RootCanvas> RootCanvas::Instance() { return Service<MainCanvas>()._Instance; }

void RootCanvas::OnCreate() {
  // A later canvas does not replace the first, though it still persists and fits itself.
  if (!Instance()) Service<MainCanvas>()._Instance = this;
  Object()->KeepAcrossScenes();
  canvas = Object()->GetComponent<Canvas>();
  canvasScaler = Object()->GetComponent<CanvasScaler>();
  canvasScaler->SetMatch(MatchFor(CurrentHost().ScreenSize()));
}

float RootCanvas::AdapterFit() const {
  const Vec2 screen = CurrentHost().ScreenSize();
  return Match() < 0.5f ? screen.x / FixScreen::width : screen.y / FixScreen::height;
}

void CanvasAdapter::Update() {
  const Vec2 screen = CurrentHost().ScreenSize();
  // The stored size starts at zero, so the first update sets the match; after that only a new
  // screen size does.
  if (screen == std::exchange(_fittedScreen, screen)) return;
  Object()->GetComponent<CanvasScaler>()->SetMatch(MatchFor(screen));
}

void ViewAdapter::Fields(FieldVisitor& field) {
  field("isTopAdapter", _isTopAdapter);
  field("isDownAdapter", _isDownAdapter);
}

void ViewAdapter::OnCreate() {
  LogUtility::LogInfo("ViewAdapter  Start");
  Update();
  const Vec2 offset = Object()->OffsetMax();
  LogUtility::LogFormat("ViewAdapter  Start  offsetMax=({0:.1f}, {1:.1f})", offset.x, offset.y);
}

void ViewAdapter::Update() {
  const Rect safe = CurrentHost().SafeArea();
  // On a screen 2000 high with a safe area from 60 to 1900, the top offset is -100 and the bottom
  // offset 60.
  if (_isTopAdapter) Object()->SetOffsetMax({0, safe.Max().y - CurrentHost().ScreenSize().y});
  if (_isDownAdapter) Object()->SetOffsetMin({0, safe.y});
}

void BackgroundAdapter::Start() {
  const Ref<RootCanvas> root = RootCanvas::Instance();
  const Ref<CanvasScaler> scaler = (root ? root->Object() : Object())->GetComponentInParents<CanvasScaler>();
  if (!scaler) return;
  const Vec2 ratio = scaler->Object()->Size() / scaler->ReferenceSize();
  // The larger ratio covers both directions; the smaller would leave a strip bare.
  Object()->SetLocalScale(std::max(ratio.x, ratio.y));
}

}  // namespace Pelagon
