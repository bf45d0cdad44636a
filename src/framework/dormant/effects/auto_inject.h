#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

// Fills an object's declared references with the scene objects, or their components, that bear the
// fields' names: `field("okBtn", okBtn)`. The empty name means the root.
namespace Pelagon::AutoInject {

// `go`, then its descendants, depth first.
void ScanAllChild(Ref<SceneObject> go, const std::function<void(Ref<SceneObject>)>& callback);

void InjectFields(Ref<SceneObject> go, const std::function<void(FieldVisitor&)>& fields);

// Of several namesakes the last one wins. A field whose name nothing bears keeps its value, and one
// declared under several names takes only its last, with a warning. Fields that are no Ref are left alone.
template <HasFields T>
void Inject(Ref<SceneObject> go, T& obj) {
  InjectFields(go, [&obj](FieldVisitor& field) { obj.Fields(field); });
}

template <HasFields T>
void Inject(Ref<SceneObject> go, T* obj) {
  if (obj) Inject(go, *obj);
}

}  // namespace Pelagon::AutoInject
