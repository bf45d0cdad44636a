/*
 * Draws a sea as a water picture with pieces over it, each moved by formulas on the view's time
 * instead of stored state. Draw gives every copy a place, size and phase from a random stream that
 * restarts each frame; DrawCopy turns these into a matrix and a colour, with Drifted supplying the
 * wrapped position and DrawBent the swaying outline. Changing the number or order of random draws
 * therefore moves the copies that come after.
 */
#include "gameplay/backdrop/scenery.h"

#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "engine/core/random.h"
#include "engine/render/painter.h"

namespace Pelagon {
namespace {

constexpr int kBendStrips = 8;
constexpr float kBendLag = 0.3f;  // of a cycle, from root to tip: the sway travels upwards
constexpr float kSmallestOfSwarm = 0.35f;

float Wave(double cycles) { return static_cast<float>(std::sin(2 * std::numbers::pi * cycles)); }

// Brings a value into the range from min up to max, which must differ. With -5 and 5, 7 becomes -3
// and -6 becomes 4, as floor also works below min.
float Wrap(double value, float min, float max) {
  const double span = max - min;
  return static_cast<float>(value - span * std::floor((value - min) / span));
}

void DrawBent(Painter& painter, const Sprite& sprite, Color color, float bend, double cycles) {
  const Rect bounds = sprite.Bounds();
  const auto corner = [&](float u, float v) {
    // The square keeps the root still and curves the stem: halfway up, the reach is a quarter of
    // the bend.
    const float shift = bend * v * v * Wave(cycles - kBendLag * v);
    return Vertex{bounds.Min() + bounds.Size() * Vec2(u, v) + Vec2(shift, 0), {u, v}, color};
  };
  for (int strip = 0; strip < kBendStrips; ++strip) {
    const float low = static_cast<float>(strip) / kBendStrips;
    const float high = static_cast<float>(strip + 1) / kBendStrips;
    // Neighbouring strips compute their shared edge from the same v, so no gap opens between them.
    painter.DrawQuad(&sprite, {corner(0, low), corner(1, low), corner(1, high), corner(0, high)});
  }
}

// What sets one copy of a piece apart.
struct Copy {
  Vec2 position;
  float size = 1;
  float phase = 0;
};

Vec2 Drifted(const SceneryPiece& piece, const Copy& copy, const SceneryView& view) {
  if (piece.drift == Vec2(0)) return copy.position;
  // Half the scaled sprite plus its wander, so that a copy is beyond the edge when it jumps to the
  // other side.
  const Vec2 margin = piece.sprite->Size() * piece.scale / 2.0f + glm::abs(piece.wander);
  const float side = view.size.x / 2 + margin.x;
  // Size also sets the pace: a copy of size 0.5 drifts half as fast.
  const double time = view.time * copy.size;
  return {Wrap(copy.position.x + piece.drift.x * time, -side, side),
          Wrap(copy.position.y + piece.drift.y * time, -margin.y, view.size.y + margin.y)};
}

void DrawCopy(Painter& painter, const Mat4& toWorld, const SceneryView& view, const SceneryPiece& piece,
              const Copy& copy) {
  const double cycles = view.time / piece.period + copy.phase;
  // A parallax of 0.2 at closeness 0.5 gives 1.1. Position and size both take it, so pieces spread
  // outwards as they grow.
  const float zoom = 1 + piece.parallax * view.closeness;
  Vec2 position = (Drifted(piece, copy, view) + piece.wander * Wave(cycles)) * zoom;
  // Added after the zoom, so these pieces spread from the top edge and not from the bottom.
  if (piece.fromTop) position.y += view.size.y;

  Mat4 matrix = glm::translate(toWorld, Vec3(position, 0));
  matrix = glm::rotate(matrix, glm::radians(piece.rotation + piece.swing * Wave(cycles)), Vec3(0, 0, 1));
  painter.SetWorldMatrix(glm::scale(matrix, Vec3(piece.scale * copy.size * zoom)));

  // At twice the pace of the swing, so that the two don't look coupled.
  const float dimming = piece.shimmer * (1 + Wave(2 * cycles + copy.phase)) / 2;
  // Dimming runs from 0 to the shimmer: alpha 0.8 with shimmer 0.5 moves between 0.8 and 0.4.
  const Color color = Color::White().WithAlpha(piece.alpha * (1 - dimming));
  if (piece.bend != 0) {
    DrawBent(painter, *piece.sprite, color, piece.bend, cycles);
  } else {
    painter.DrawSprite(piece.sprite.get(), piece.sprite->Bounds(), color);
  }
}

}  // namespace

void SceneryPiece::Fields(FieldVisitor& field) {
  field("sprite", sprite);
  field("position", position);
  field("fromTop", fromTop);
  field("scale", scale);
  field("rotation", rotation);
  field("alpha", alpha);
  field("parallax", parallax);
  field("period", period);
  field("bend", bend);
  field("swing", swing);
  field("shimmer", shimmer);
  field("wander", wander);
  field("drift", drift);
  field("swarm", swarm);
}

void Scenery::Fields(FieldVisitor& field) {
  field("water", water);
  field("pieces", pieces);
}

void Scenery::Draw(Painter& painter, const Mat4& toWorld, const SceneryView& view) const {
  painter.SetWorldMatrix(toWorld);
  painter.DrawSprite(water.get(), {-view.size.x / 2, 0, view.size.x, view.size.y});

  // The same draws in every frame, so the pieces need no state.
  RandomStream random;
  for (const SceneryPiece& piece : pieces) {
    // A skipped piece takes no random numbers, so giving it a sprite shifts the draws of the
    // pieces behind it.
    if (!piece.sprite) continue;
    if (piece.swarm == 0)
      DrawCopy(painter, toWorld, view, piece, {piece.position, 1, random.Range(0.0f, 1.0f)});
    for (int i = 0; i < piece.swarm; ++i) {
      // Each copy gets its own column, which spreads the swarm evenly: copy 1 of 4 with a draw of
      // 0.5 lands at -0.125 of the width. Braces evaluate from left to right, which fixes the
      // order of the draws.
      const Vec2 place{
          (static_cast<float>(i) + random.Range(0.0f, 1.0f)) / static_cast<float>(piece.swarm) - 0.5f,
          random.Range(0.0f, 1.0f)};
      DrawCopy(painter, toWorld, view, piece,
               {place * view.size, random.Range(kSmallestOfSwarm, 1.0f), random.Range(0.0f, 1.0f)});
    }
  }
}

}  // namespace Pelagon
