/*
 * Builds object trees from templates and from existing objects. Either way the whole tree is made
 * first, detached and owned by one pointer, and only then are fields decoded, since a field can
 * refer to any object in it. Enter comes last: it hands the tree to its parent and lets the hooks
 * run. An exception before that frees the tree.
 */
#include <unordered_map>

#include "engine/scene/template.h"

namespace Pelagon {
namespace {

// The object itself, or its first component, that a field of this type can point at.
Ref<Tracked> Accepted(SceneObject& object, ReadOptions::Accepts accepts) {
  if (accepts(object)) return &object;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    if (accepts(*object.ComponentAt(i))) return object.ComponentAt(i);
  }
  return nullptr;
}

// Looks below `from` first and then ever further up, so that each included copy finds its own parts.
Ref<Tracked> ResolvePath(Ref<SceneObject> from, const std::string& path, ReadOptions::Accepts accepts) {
  Ref<SceneObject> object = path == "." ? from : nullptr;
  // A scope's own name counts only after everything below it. While Build runs, the root has no
  // parent yet, so the search ends there and can't reach the scene.
  for (Ref<SceneObject> scope = from; scope && !object; scope = scope->Parent()) {
    object = scope->FindDescendant(path);
    if (!object && scope->Name() == path) object = scope;
  }
  if (!object) throw FieldError("no object " + path);
  const Ref<Tracked> target = Accepted(*object, accepts);
  if (!target) throw FieldError(path + " has no component of the field's type");
  return target;
}

}  // namespace

// Builds a tree outside the scene, where no hook runs and a failure leaves nothing behind.
class TreeBuilder {
 public:
  Ref<SceneObject> Build(const Template& source, Ref<SceneObject> parent) {
    std::unique_ptr<SceneObject> root = MakeNode(source.Root());
    // The pointers lead into the new tree and the template, so both must outlive this loop. The
    // list is never cleared, so a builder serves for one Build.
    for (const auto& [component, part] : _parts) {
      const Ref<SceneObject> object = component->Object();
      const auto resolve = [object](const Value& path, ReadOptions::Accepts accepts) {
        return ResolvePath(object, path.AsText(), accepts);
      };
      try {
        Decode(part->fields, *component, {.rejectUnknown = true, .resolve = resolve});
      } catch (const std::runtime_error& error) {
        throw ContentError(source.Path() + ": " + object->PathName() + ": " + part->type + ": " +
                           error.what());
      }
    }
    return Enter(std::move(root), parent);
  }

  static Ref<SceneObject> Copy(SceneObject& source, Ref<SceneObject> parent) {
    std::unique_ptr<SceneObject> root = source.CopyWithoutFields();
    std::unordered_map<std::uint64_t, Ref<Tracked>> copies;
    // Matches by position: CopyWithoutFields has to keep the order of objects and components, or
    // references end up at the wrong copies.
    const auto pair = [&copies](const auto& from, const auto& to) {
      for (std::size_t i = 0; i < from.size(); ++i) copies[from[i].Id()] = to[i];
    };
    const std::vector<Ref<Component>> components = source.ComponentsInTree();
    pair(source.Tree(), root->Tree());
    pair(components, root->ComponentsInTree());

    const ReadOptions options{.resolve = [&copies](const Value& value, ReadOptions::Accepts) {
      const auto found = copies.find(value.AsReference().Id());
      // A reference into the copied tree moves to the copy there. One to anything outside stays,
      // so source and copy share it.
      return found == copies.end() ? value.AsReference() : found->second;
    }};
    for (const Ref<Component>& component : components) {
      Decode(Encode(*component), *copies[component.Id()].As<Component>(), options);
    }
    return Enter(std::move(root), parent);
  }

 private:
  std::unique_ptr<SceneObject> MakeNode(const Template::Node& node) {
    auto object = std::make_unique<SceneObject>(node.state);
    for (const Template::Part& part : node.components) {
      Component& component = object->Attach(part.factory);
      component.SetEnabled(part.enabled);
      _parts.emplace_back(&component, &part);
    }
    for (const Template::Node& child : node.children) object->Adopt(MakeNode(child));
    return object;
  }

  static Ref<SceneObject> Enter(std::unique_ptr<SceneObject> root, Ref<SceneObject> parent) {
    // Taken before the move, which leaves root empty.
    const Ref<SceneObject> object = root.get();
    (parent ? *parent : Scene::Current().Root()).Adopt(std::move(root));
    object->RefreshActivity();
    return object;
  }

  std::vector<std::pair<Component*, const Template::Part*>> _parts;
};

Ref<SceneObject> Instantiate(const Template& source, Ref<SceneObject> parent) {
  return TreeBuilder().Build(source, parent);
}

Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject> parent) {
  const Asset<Template> source = Assets::Load<Template>(path);
  if (!source) throw ContentError(std::string(path) + ": no such template");
  return Instantiate(*source, parent);
}

// Takes the source's current field values, not those of a template. The source must not be null.
Ref<SceneObject> Clone(Ref<SceneObject> source, Ref<SceneObject> parent) {
  return TreeBuilder::Copy(*source, parent);
}

}  // namespace Pelagon
