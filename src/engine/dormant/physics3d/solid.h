#pragma once

#include "engine/dormant/physics3d/triangle_mesh.h"
#include "engine/render/camera.h"

namespace Pelagon {

// A 3D collider: it stops casts and walkers while it is live.
class Solid : public Component {
 public:
  // All points within `radius` of a triangle, which may have shrunk to a line or a point.
  struct Piece {
    Triangle core;
    float radius = 0;
  };

  void Fields(FieldVisitor& field) override { field("trigger", trigger); }
  virtual std::vector<Piece> WorldPieces() const = 0;
  virtual bool Encloses(Vec3 /*worldPoint*/) const { return false; }  // a mesh is only a surface

  bool trigger = false;  // casts find it, walkers pass through

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A box in its object's space.
class BoxSolid : public Solid {
 public:
  void Fields(FieldVisitor& field) override;
  std::vector<Piece> WorldPieces() const override;
  bool Encloses(Vec3 worldPoint) const override;

  Vec3 center{0};
  Vec3 size{1};
};

// A sphere that grows with its object's largest scale.
class BallSolid : public Solid {
 public:
  void Fields(FieldVisitor& field) override;
  std::vector<Piece> WorldPieces() const override;
  bool Encloses(Vec3 worldPoint) const override;

  Vec3 center{0};
  float radius = 0.5f;
};

// The mesh of the MeshHolder beside it.
class MeshSolid : public Solid {
 public:
  std::vector<Piece> WorldPieces() const override;
};

struct SolidHit {
  Ref<Solid> solid;
  Vec3 point;  // on the solid
  Vec3 normal;
  float distance = 0;  // travelled
};

// Finds the first solid in the way; rays and spheres ignore those that they start in.
// A layer's bit in a mask is 1u << LayerIndex(name).
namespace Solids {

inline constexpr float kEndless = 1e9f;

std::optional<SolidHit> CastRay(const Ray& ray, float maxDistance = kEndless,
                                std::uint32_t layerMask = Camera::kAllLayers);
std::optional<SolidHit> CastSphere(const Ray& ray, float radius, float maxDistance = kEndless,
                                   std::uint32_t layerMask = Camera::kAllLayers);
// The capsule reaches from the ray's origin to origin + axis.
std::optional<SolidHit> CastCapsule(const Ray& ray, Vec3 axis, float radius, float maxDistance,
                                    const std::function<bool(const Solid&)>& counts);

}  // namespace Solids
}  // namespace Pelagon
