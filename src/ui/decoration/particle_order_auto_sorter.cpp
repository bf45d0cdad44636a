/*
 * Stores how far each emitter's order lies from the canvas's, and writes the sum back to the
 * emitters when the canvas moves. OnCreate reads the canvas order before Start collects the
 * emitters, because the distances are taken from it.
 */
#include "ui/decoration/particle_order_auto_sorter.h"

namespace Pelagon {

void ParticleOrderAutoSorter::OnCreate() {
  if (!canvas) canvas = Object()->GetComponentInParents<Canvas>();
  if (canvas) canvasOrder = canvas->SortingOrder();
}

void ParticleOrderAutoSorter::ReGetCompenent() {
  particleOffsetDic.clear();
  for (const Ref<ParticleEmitter>& particle : Object()->GetComponentsInChildren<ParticleEmitter>()) {
    AddComponent(particle);
  }
  UpdateSortingOrder();
}

void ParticleOrderAutoSorter::AddComponent(Ref<ParticleEmitter> particle) {
  // With the canvas at 10, an emitter at 13 gets an offset of 3 and follows the canvas to 20 as
  // 23.
  const int offset = particle->HasOwnSortingOrder() ? particle->SortingOrder() - canvasOrder : 0;
  particleOffsetDic[particle.Id()] = {particle, offset};
}

void ParticleOrderAutoSorter::UpdateSortingOrder() {
  for (const auto& [id, offset] : particleOffsetDic) {
    // An emitter may be destroyed while it is still listed.
    if (offset.particle) offset.particle->SetSortingOrder(canvasOrder + offset.order);
  }
}

void ParticleOrderAutoSorter::Update() {
  if (!canvas || canvas->SortingOrder() == canvasOrder) return;
  canvasOrder = canvas->SortingOrder();
  UpdateSortingOrder();
}

}  // namespace Pelagon
