#include "engine/core/service.h"

#include <vector>

namespace Pelagon {
namespace {

struct KeptService {
  std::shared_ptr<void> service;
  void (*forget)();
};

std::vector<KeptService>& Kept() {
  static std::vector<KeptService> services;
  return services;
}

}  // namespace

void detail::KeepService(std::shared_ptr<void> service, void (*forget)()) {
  Kept().push_back({std::move(service), forget});
}

void EndServices() {
  // A destructor may start another service; that one then ends next.
  while (!Kept().empty()) {
    KeptService last = std::move(Kept().back());
    Kept().pop_back();
    last.service.reset();
    last.forget();
  }
}

}  // namespace Pelagon
