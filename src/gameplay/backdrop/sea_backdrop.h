#pragma once

#include <map>

#include "engine/render/drawable.h"
#include "gameplay/backdrop/scenery.h"

namespace Pelagon {

// The living sea of the current theme. On a UI rectangle it fills that; in the world it fills the main
// camera's view, unless a page's sea covers it.
class SeaBackdrop : public Drawable {
 public:
  void Fields(FieldVisitor& field) override;
  void Draw(Painter& painter) override;

 protected:
  void OnEnable() override;

 private:
  void LateUpdate() override;
  // `area` is in the space that `toWorld` leads out of.
  void Fill(Painter& painter, const Mat4& toWorld, Rect area, float closeness) const;

  std::map<int, Scenery> _themes;
  float _nearestCamera = 1;  // the distance at which the parallax is full
  int _theme = 0;
};

}  // namespace Pelagon
