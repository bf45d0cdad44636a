#pragma once

#include <climits>

#include <array>
#include <string>
#include <vector>

#include "bake/image.h"
#include "bake/jobs.h"

namespace Pelagon::Bake {

struct Sprite {
  std::string path;
  Image image;
  std::array<double, 2> size{};
  std::array<double, 2> pivot{0.5, 0.5};
  std::array<double, 4> border{};
  bool repeat = false;
};

// Throws if a picture of this many pixels fits on no page.
void CheckFitsPage(double width, double height);

// Packs the sprites into pages, and writes those and the group's share of the sprite index.
// Where a screen shows a few neighbours out of many, `perPage` keeps it from loading them all.
void WriteAtlas(const std::string& group, const std::vector<Sprite>& sprites, Output& output,
                int perPage = INT_MAX);

// Joins the shares of these groups, already written to `folder`, into "sprites.json".
Job SpriteIndexJob(const Path& folder, const std::vector<std::string>& groups);

}  // namespace Pelagon::Bake
