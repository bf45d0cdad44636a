#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/widgets/canvas.h"

namespace Pelagon {

// Keeps the particles below it at a fixed distance from their canvas in the drawing order.
class ParticleOrderAutoSorter : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("canvas", canvas); }

  void ReGetCompenent();
  void AddComponent(Ref<ParticleEmitter> particle);
  void RemoveConponent(Ref<ParticleEmitter> particle) { particleOffsetDic.erase(particle.Id()); }
  void UpdateSortingOrder();

 protected:
  void OnCreate() override;
  void Start() override { ReGetCompenent(); }

 private:
  struct Offset {
    Ref<ParticleEmitter> particle;
    int order = 0;
  };

  void Update() override;

  Ref<Canvas> canvas;  // by default the nearest
  int canvasOrder = 0;
  std::map<std::uint64_t, Offset> particleOffsetDic;
};

}  // namespace Pelagon
