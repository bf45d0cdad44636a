#pragma once

#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "framework/singleton.h"

namespace Pelagon {

class VideoLoadItem;

// The front for ads. None is ever shown: each request succeeds before the call returns.
class IAAMgr : public Singleton<IAAMgr> {
 public:
  bool IsRewardLoaded() const { return true; }
  bool IsInterLoaded() const { return true; }
  void ShowRewardedVideo(std::string_view /*tag*/, const Callback<void(bool)>& callback) { callback(true); }
  void ShowInterVideo(const Callback<void(bool)>& callback = nullptr) { callback(true); }
  void ShowBanner() {}

  void RegisterVideoLoadItem(Ref<VideoLoadItem> item);
  void UnRegisterVideoLoadItem(Ref<VideoLoadItem> item);
  void NotifyAll(bool isLoad);

  int InterStartGameCount = 0;

 private:
  std::vector<Ref<VideoLoadItem>> _videoLoadItems;
};

}  // namespace Pelagon
