#pragma once

#include <any>

#include "engine/scene/scene.h"

namespace Pelagon {
namespace UIFramework {

// An overlay that the screen controller opens by type, above the pages.
class UIFx : public Component {
 public:
  virtual void Init(const std::any& /*args*/) {}
  virtual void Open(const std::any& /*args*/) {}
  virtual void Show() { Object()->SetActive(true); }
  virtual void Hide() { Object()->SetActive(false); }
  virtual void Close() { Destroy(Object()); }
};

}  // namespace UIFramework

using UIFramework::UIFx;

}  // namespace Pelagon
