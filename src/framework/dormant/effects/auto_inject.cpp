#include "framework/dormant/effects/auto_inject.h"

#include <map>

#include "engine/core/log.h"

namespace Pelagon::AutoInject {
namespace {

Value Written(const std::function<void(FieldVisitor&)>& fields) {
  Value record = Value::Record();
  FieldVisitor writer(record);
  fields(writer);
  return record;
}

Ref<Tracked> ObjectOrComponent(SceneObject& object, ReadOptions::Accepts accepts) {
  if (accepts(object)) return &object;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    if (accepts(*object.ComponentAt(i))) return object.ComponentAt(i);
  }
  return nullptr;
}

}  // namespace

void ScanAllChild(Ref<SceneObject> go, const std::function<void(Ref<SceneObject>)>& callback) {
  if (!go) return;
  for (const Ref<SceneObject>& object : go->Tree()) callback(object);
}

void InjectFields(Ref<SceneObject> go, const std::function<void(FieldVisitor&)>& fields) {
  const Value declared = Written(fields);
  Value namesakes = Value::Record();
  ScanAllChild(go, [&](Ref<SceneObject> object) {
    const std::string name = object == go ? "" : object->Name();
    const Value* field = declared.Find(name);
    if (field && field->Is(Value::Kind::Reference)) namesakes.Set(name, Value::OfReference(object));
  });

  std::map<const Value*, Ref<Tracked>> given;
  const ReadOptions options{.resolve = [&given](const Value& namesake, ReadOptions::Accepts accepts) {
    return given[&namesake] = ObjectOrComponent(*namesake.AsReference().As<SceneObject>(), accepts);
  }};
  FieldVisitor reader(namesakes, options);
  fields(reader);

  // A field that doesn't hold what it was given is declared once more, under another name.
  const Value filled = Written(fields);
  for (const std::string& name : namesakes.Keys()) {
    if (filled.Find(name)->AsReference() != given[namesakes.Find(name)]) {
      Log::Warning("自动注入只能标记一次，重复的会取最后一次");
    }
  }
}

}  // namespace Pelagon::AutoInject
