/*
 * Builds small 3D scenes for tests: objects at a place, solid boxes, and targets whose fields are
 * filled from JSON. The constructor registers the dormant components before a test can use them.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/dormant/components.h"
#include "engine/dormant/physics3d/solid.h"
#include "engine/io/json.h"
#include "support/engine_test.h"

namespace Pelagon {

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 0.001f) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// An empty 3D scene.
class SpaceTest : public EngineTest {
 protected:
  SpaceTest() { RegisterDormantComponents(); }

  static Ref<SceneObject> At(Vec3 position, std::string_view name = "thing") {
    const Ref<SceneObject> object = Scene::Create(name);
    object->SetPosition(position);
    return object;
  }

  // A solid box that also has its mesh.
  static Ref<SceneObject> Block(Vec3 center, Vec3 size) {
    const Ref<SceneObject> block = At(center);
    // The size goes into the scale, because the mesh below has the same dimensions for every
    // block.
    block->SetLocalScale(size);
    block->AddComponent<BoxSolid>();
    block->AddComponent<MeshHolder>()->mesh = TriangleMesh::Box(Vec3(0), Vec3(1));
    return block;
  }

  // Sets fields as a template would. References are the names of objects.
  template <class T>
  static void Configure(T& target, std::string_view json) {
    const auto resolve = [](const Value& name, ReadOptions::Accepts accepts) -> Ref<Tracked> {
      const Ref<SceneObject> object = Scene::Find(name.AsText());
      // A field that does not accept the scene object itself gets the component at index 0, so the
      // component meant must come first on its object. The name must exist, as the object found is
      // dereferenced.
      return accepts(*object) ? Ref<Tracked>(object) : Ref<Tracked>(object->ComponentAt(0));
    };
    Decode(ParseJson(json), target, {.rejectUnknown = true, .resolve = resolve});
  }
};

}  // namespace Pelagon
