#pragma once

#include "engine/scene/scene.h"

namespace Pelagon {

// A tree of objects with components, read from JSON (see docs/templates.md).
class Template : public AssetBase {
 public:
  struct Part {
    std::string type;
    Component::Factory factory = nullptr;
    bool enabled = true;
    Value fields;
  };
  struct Node {
    ObjectState state;
    std::vector<Part> components;
    std::vector<Node> children;
  };

  static Asset<Template> Load(const std::string& path);
  // `name` is for a root that doesn't name itself.
  static Asset<Template> Parse(std::string_view json, std::string_view name = "Object");

  const Node& Root() const { return _root; }

 private:
  Node _root;
};

// Makes the objects under `parent` with the template's local placement, sets all fields and references,
// then runs the creation hooks. Throws ContentError for a missing template or a wrong field.
Ref<SceneObject> Instantiate(const Template& source, Ref<SceneObject> parent = nullptr);
Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject> parent = nullptr);

// The same from a live object: its declared fields, with references into it pointing into the copy.
Ref<SceneObject> Clone(Ref<SceneObject> source, Ref<SceneObject> parent = nullptr);

}  // namespace Pelagon
