/*
 * Opens pages and windows whose template is loaded through Bundles. SourceOf picks the loaded
 * template or, when the request holds no asset, falls back to the plain name; the request is then
 * stored on the screen that was created.
 */
#include "framework/dormant/assets/bundles.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

ScreenSource SourceOf(const std::string& assetName, const Bundles::Request& request) {
  return request->asset ? ScreenSource(std::static_pointer_cast<Template>(request->asset)) : assetName;
}

}  // namespace

Ref<UIPage> UIController::OpenPageFromAssets(ScreenType type, const std::string& assetName) {
  // Tested before loading, as a page that can be reopened needs no new request.
  if (ReopenPage(type, _CurrentPage)) return _CurrentPage;
  const Bundles::Request request = Bundles::Load(assetName, AssetLoader::TypeOf<Template>);
  if (!CreatePage(type, SourceOf(assetName, request), _UIContent, _CurrentPage)) return nullptr;
  // Set before Open, so the page already has its request while it opens.
  _CurrentPage->request = request;
  _CurrentPage->Open();
  return _CurrentPage;
}

Ref<UIWindow> UIController::OpenWindowFromAsset(ScreenType type, const std::string& assetName,
                                                const std::any& arg, bool closeCurrent, bool clearFlag) {
  const Bundles::Request request = Bundles::Load(assetName, AssetLoader::TypeOf<Template>);
  const Ref<UIWindow> window = OpenWindow(type, SourceOf(assetName, request), arg, closeCurrent, clearFlag);
  if (window) window->request = request;
  return window;
}

}  // namespace Pelagon
