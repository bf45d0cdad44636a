#include "framework/dormant/effects/auto_inject.h"

#include <algorithm>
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

bool Injects(const FieldDeclaration& declaration, std::string_view name) {
  return declaration.name == name && declaration.value.Is(Value::Kind::Reference);
}

// Which declarations are the last of their member's. A member declared more than once is warned of.
std::vector<bool> LastMarkers(const std::vector<FieldDeclaration>& declarations) {
  using Member = std::pair<const void*, std::type_index>;
  std::map<Member, std::size_t> lastOf;
  std::set<Member> warned;
  for (std::size_t i = 0; i < declarations.size(); ++i) {
    const Member member{declarations[i].place, declarations[i].type};
    if (!lastOf.insert_or_assign(member, i).second && warned.insert(member).second) {
      Log::Warning("自动注入只能标记一次，重复的会取最后一次");
    }
  }
  std::vector<bool> last(declarations.size());
  for (const auto& [member, i] : lastOf) last[i] = true;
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
  const std::vector<bool> last = LastMarkers(declarations);

  Value namesakes = Value::Record();
  ScanAllChild(go, [&](Ref<SceneObject> object) {
    const std::string name = object == go ? "" : object->Name();
    const auto named = [&name](const FieldDeclaration& declaration) { return Injects(declaration, name); };
    if (std::ranges::any_of(declarations, named)) namesakes.Set(name, Value::OfReference(object));
  });

  // Reading visits the declarations in the same order and resolves those that have a namesake, so
  // each resolve belongs to the next such declaration.
  std::size_t next = 0;
  const auto nextResolved = [&] {
    const auto named = [&namesakes](const FieldDeclaration& declaration) {
      return declaration.value.Is(Value::Kind::Reference) && namesakes.Find(declaration.name);
    };
    while (next < declarations.size() && !named(declarations[next])) ++next;
    return next++;
  };
  const ReadOptions options{.resolve = [&](const Value& namesake, ReadOptions::Accepts accepts) {
    const std::size_t i = nextResolved();
    if (i < declarations.size() && !last[i]) return declarations[i].value.AsReference();  // unchanged
    return ObjectOrComponent(*namesake.AsReference().As<SceneObject>(), accepts);
  }};
  FieldVisitor reader(namesakes, options);
  fields(reader);
}

}  // namespace Pelagon::AutoInject
