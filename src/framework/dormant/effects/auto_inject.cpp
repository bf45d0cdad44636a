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

// The last declaration of each reference member, by the member's place. One declared more than once is
// warned of.
std::map<const void*, const FieldDeclaration*> LastMarkers(const std::vector<FieldDeclaration>& fields) {
  std::map<const void*, const FieldDeclaration*> last;
  std::set<const void*> warned;
  for (const FieldDeclaration& field : fields) {
    if (!field.readReference) continue;
    if (!last.insert_or_assign(field.place, &field).second && warned.insert(field.place).second) {
      Log::Warning("自动注入只能标记一次，重复的会取最后一次");
    }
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

  const ReadOptions options{.resolve = [](const Value& namesake, ReadOptions::Accepts accepts) {
    return ObjectOrComponent(*namesake.AsReference().As<SceneObject>(), accepts);
  }};
  for (const auto& [place, field] : LastMarkers(declarations)) {
    const auto namesake = namesakes.find(field->name);
    if (namesake != namesakes.end()) field->readReference(Value::OfReference(namesake->second), options);
  }
}

}  // namespace Pelagon::AutoInject
