/*
 * Finds the best level capsule inside a picture's solid pixels by trying each row as its axis.
 * ColumnClearance measures the way up and down once for the whole picture, Radii turns a row of
 * that into circle sizes, and FitCapsule looks along the row, for each radius, for runs where the
 * circle fits throughout.
 */
#include "bake/capsule.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pelagon::Bake {
namespace {

constexpr uint8_t kSolidAlpha = 128;

// For each pixel, the distance up or down to the nearest one that isn't solid.
std::vector<std::vector<int>> ColumnClearance(const Image& image) {
  std::vector rows(image.height, std::vector<int>(image.width));
  for (int x = 0; x < image.width; ++x) {
    for (int y = 0, run = 0; y < image.height; ++y) {
      run = image.At(x, y).a >= kSolidAlpha ? run + 1 : 0;
      rows[y][x] = run;
    }
    for (int y = image.height - 1, run = 0; y >= 0; --y) {
      // The pass back up keeps the smaller count: five solid pixels counted 1 2 3 4 5 become 1 2 3
      // 2 1. Both passes start from 0, so the picture's edge counts as not solid.
      run = std::min(run + 1, rows[y][x]);
      rows[y][x] = run;
    }
  }
  return rows;
}

// For each pixel of a row, the radius of the largest solid circle around it.
std::vector<int> Radii(const std::vector<int>& clearance) {
  const int width = static_cast<int>(clearance.size());
  std::vector<int> radii(width);
  for (int x = 0; x < width; ++x) {
    int nearest = clearance[x] * clearance[x];
    // Only columns closer than the nearest gap so far can improve on it. With a clearance of 3 all
    // along, 9 stands and the radius is 2.
    for (int dx = 1; dx * dx < nearest; ++dx) {
      const int dy = x - dx < 0 || x + dx >= width ? 0 : std::min(clearance[x - dx], clearance[x + dx]);
      nearest = std::min(nearest, dx * dx + dy * dy);
    }
    radii[x] = static_cast<int>(std::sqrt(nearest)) - 1;
  }
  return radii;
}

}  // namespace

Capsule FitCapsule(const Image& image) {
  const auto clearance = ColumnClearance(image);
  Capsule best;
  double bestScore = 0;
  for (int y = 0; y < image.height; ++y) {
    const std::vector<int> radii = Radii(clearance[y]);
    const int widest = std::ranges::max(radii);
    for (int radius = 1; radius <= widest; ++radius) {
      for (int x = 0, first = 0; x < image.width; ++x) {
        if (radii[x] < radius) {
          first = x + 1;
          continue;
        }
        const double area = 2.0 * radius * (x - first) + std::numbers::pi * radius * radius;
        const double length = x - first + 2.0 * radius;
        const double score = area * std::sqrt(length);
        if (score <= bestScore) continue;
        bestScore = score;
        // Half a pixel is added to reach pixel centres: a run from 10 to 20 is centred on 15.5.
        best = {(first + x + 1) / 2.0, y + 0.5, length, 2.0 * radius};
      }
    }
  }
  return best;
}

}  // namespace Pelagon::Bake
