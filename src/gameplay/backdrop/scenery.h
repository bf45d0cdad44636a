#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace Pelagon {

class Painter;

// What the scenery is drawn for. Lengths are layout units, x from the centre and y from the bottom.
struct SceneryView {
  Vec2 size;
  double time = 0;
  float closeness = 0;  // 1 with the camera at its nearest, towards 0 as it pulls back
};

// One picture of the scenery, or a scattered swarm of copies. Its motion is a function of time alone.
struct SceneryPiece {
  Asset<Sprite> sprite;
  Vec2 position{0};
  bool fromTop = false;  // y counts from the top of the view
  float scale = 1;
  float rotation = 0;
  float alpha = 1;
  float parallax = 0;  // how much larger it is at closeness 1

  float period = 5;   // of the next four, in seconds
  float bend = 0;     // how far its tip sways while its root stays
  float swing = 0;    // degrees about its pivot
  float shimmer = 0;  // the share of its alpha that comes and goes
  Vec2 wander{0};

  Vec2 drift{0};  // units a second; what leaves the view comes back on the other side
  int swarm = 0;  // so many copies all over the view, the smaller ones slower

  void Fields(FieldVisitor& field);
};

// The sea of one theme.
struct Scenery {
  Asset<Sprite> water;
  std::vector<SceneryPiece> pieces;  // back to front

  void Fields(FieldVisitor& field);
  // `toWorld` places the view's units in the world.
  void Draw(Painter& painter, const Mat4& toWorld, const SceneryView& view) const;
};

}  // namespace Pelagon
