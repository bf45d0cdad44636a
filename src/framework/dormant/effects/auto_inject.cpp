#include "framework/dormant/effects/auto_inject.h"

#include <map>
#include <set>

#include "engine/core/log.h"

namespace Pelagon::AutoInject {
namespace {

Ref<Tracked> ObjectOrComponent(SceneObject& object, ReadOptions::Accepts accepts) {
  if (accepts(object)) return &object;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    if (accepts(*object.ComponentAt(i))) return object.ComponentAt(i);
  }
  return nullptr;
}

Ref<Tracked> ResolveNamesake(const Value& namesake, ReadOptions::Accepts accepts) {
  return ObjectOrComponent(*namesake.AsReference().As<SceneObject>(), accepts);
}

// Of each reference member, which declaration is its last, in the order of the references alone. One
// declared more than once is warned of.
std::vector<bool> LastOfTheirMembers(const std::vector<FieldDeclaration>& fields) {
  std::vector<const void*> places;
  for (const FieldDeclaration& field : fields) {
    if (field.isReference) places.push_back(field.place);
  }
  std::vector<bool> last(places.size());
  std::set<const void*> seen, warned;
  for (std::size_t i = places.size(); i-- > 0;) {
    last[i] = seen.insert(places[i]).second;
    if (!last[i] && warned.insert(places[i]).second) Log::Warning("自动注入只能标记一次，重复的会取最后一次");
  }
  return last;
}

}  // namespace

void ScanAllChild(Ref<SceneObject> go, const std::function<void(Ref<SceneObject>)>& callback) {
  if (!go) return;
  for (const Ref<SceneObject>& object : go->Tree()) callback(object);
}

void InjectFields(Ref<SceneObject> go, const std::function<void(FieldVisitor&)>& fields) {
  std::vector<FieldDeclaration> declarations;
  FieldVisitor lister(declarations);
  fields(lister);

  std::map<std::string, Ref<SceneObject>> namesakes;  // the last of each name
  ScanAllChild(go, [&](Ref<SceneObject> object) { namesakes[object == go ? "" : object->Name()] = object; });

  ReferenceReads reads{.options = {.resolve = ResolveNamesake}};
  const std::vector<bool> last = LastOfTheirMembers(declarations);
  std::size_t index = 0;
  for (const FieldDeclaration& field : declarations) {
    if (!field.isReference) continue;
    const auto namesake = namesakes.find(field.name);
    const bool fills = last[index++] && namesake != namesakes.end();
    reads.values.push_back(fills ? std::optional(Value::OfReference(namesake->second)) : std::nullopt);
  }
  // Written while Fields runs, so that a member declared through a local is filled as a direct one is.
  FieldVisitor injector(reads);
  fields(injector);
}

}  // namespace Pelagon::AutoInject
