#include "platform/iaa_mgr.h"

#include "platform/video_load_item.h"

namespace Pelagon {

void IAAMgr::RegisterVideoLoadItem(Ref<VideoLoadItem> item) {
  if (std::ranges::find(_videoLoadItems, item) == _videoLoadItems.end()) _videoLoadItems.push_back(item);
}

void IAAMgr::UnRegisterVideoLoadItem(Ref<VideoLoadItem> item) { std::erase(_videoLoadItems, item); }

// Rewards need no ad, so the buttons stay usable whatever was loaded.
void IAAMgr::NotifyAll(bool /*isLoad*/) {
  for (const Ref<VideoLoadItem>& item : std::vector(_videoLoadItems)) {
    if (item) item->Check(true);
  }
}

}  // namespace Pelagon
