#include "ui/widgets/loading_blocker.h"

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace Pelagon::Ovt {
namespace {

struct Shared {
  Ref<LoadingBlocker> _instance;
  int _flag = 0;
};

}  // namespace

Ref<LoadingBlocker> LoadingBlocker::Instance() { return Service<Shared>()._instance; }

void LoadingBlocker::OnCreate() {
  Service<Shared>()._instance = this;
  if (_blocker) _blocker->SetActive(false);
}

void LoadingBlocker::Show() {
  if (!_blocker) return;
  const int count = ++Service<Shared>()._flag;
  _blocker->SetActive(true);
  Log::Info("ShowBlocker:" + std::to_string(count));
}

void LoadingBlocker::Hide(bool force) {
  if (!_blocker) return;
  int& count = Service<Shared>()._flag;
  count = force ? 0 : std::max(count - 1, 0);
  _blocker->SetActive(count > 0);
  Log::Info("HideBlocker:" + std::to_string(count));
}

}  // namespace Pelagon::Ovt
