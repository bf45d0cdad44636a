#pragma once

#include <string>
#include <vector>

#include "bake/atlas.h"
#include "bake/capsule.h"

namespace Pelagon::Bake {

// To three decimals, for files that people may read.
double Rounded(double value);

// What is read from one creature's drawing. Lengths are layout units in the box that the creature was fitted
// to; places count from the centre of that box, with y up.
struct Creature {
  struct Layer {
    std::string id, role, parent;
    double x = 0, y = 0;  // The pivot.
    double amount = 1, phase = 0;
    Sprite sprite;
    Area crop;  // Where the sprite was cut from the canvas that all layers share.
  };

  // `theme` names the sprites; the level is the number that the file's name starts with.
  static Creature Load(const Path& file, const std::string& theme);

  // The skeleton file, moved by a rig that gives each role its tracks.
  Json Skeleton(const Json& motion) const;

  int level = 0;
  std::string rig;
  std::vector<Layer> layers;
  Sprite picture;
  double width = 0, height = 0, area = 0;  // Of the solid silhouette.
  Capsule collider;
};

}  // namespace Pelagon::Bake
