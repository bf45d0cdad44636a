/*
 * Turns JSON into templates in two stages. Expand first works on plain values: it loads what a
 * node includes, lays the node's own members over that and applies its overrides, until no
 * includes are left. ReadNode then decodes the result into nodes, with layers, rotations,
 * rectangles and component factories resolved. Errors are caught and rethrown at each include and
 * node on the way out, so that they can tell where they arose.
 */
#include "engine/scene/template.h"

#include "engine/io/content.h"
#include "engine/io/json.h"

namespace Pelagon {
namespace {

// Depth grows by one with each include inside another, not with nested children. Endless circles
// are caught by this limit alone, so a plain chain of 17 gets the same error.
constexpr int kMaxIncludeDepth = 16;

Value Expand(const Value& node, int depth);

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The nearest descendant called `name`.
Value* FindNode(Value& node, std::string_view name) {
  // Goes level by level, so the nearest match wins. The node itself is never compared.
  std::vector<Value*> queue{&node};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Value* children = queue[i]->Find("children");
    for (std::size_t k = 0; children && k < children->Size(); ++k) {
      Value& child = children->At(k);
      const Value* childName = child.Find("name");
      if (childName && childName->AsText() == name) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

// Each step takes the nearest match and stays with it, unlike SceneObject::FindDescendant, which
// tries others. The error names only the part of the path still to be found.
Value& NodeAt(Value& root, std::string_view path) {
  const std::size_t slash = path.find('/');
  Value* node = FindNode(root, path.substr(0, slash));
  if (!node) throw FieldError("overrides: no object " + std::string(path));
  return slash == std::string_view::npos ? *node : NodeAt(*node, path.substr(slash + 1));
}

// Lays `patch` over `base`, member by member down to `levels` deep; above that level null removes.
void MergeRecords(Value& base, const Value& patch, int levels) {
  for (std::size_t i = 0; i < patch.Keys().size(); ++i) {
    const std::string& key = patch.Keys()[i];
    Value* old = base.Find(key);
    // Components come with two levels: null against a component's name removes it, and a record
    // merges into its fields. Laying {"A": {"x": 5}} over {"A": {"x": 1, "y": 2}} leaves x at 5
    // and y at 2. On the last level a value replaces the old one whole, and null is stored like
    // any other.
    if (levels > 1 && patch.At(i).IsNull()) {
      base.Erase(key);
    } else if (levels > 1 && old) {
      MergeRecords(*old, patch.At(i), levels - 1);
    } else {
      base.Set(key, patch.At(i));
    }
  }
}

Value& Member(Value& node, const std::string& key, Value empty) {
  Value* member = node.Find(key);
  return member ? *member : node.Set(key, std::move(empty));
}

void Patch(Value& node, const Value& patch, int depth) {
  for (std::size_t i = 0; i < patch.Keys().size(); ++i) {
    const std::string& key = patch.Keys()[i];
    const Value& value = patch.At(i);
    if (key == "children") {
      Value& children = Member(node, key, Value::List());
      // Appended to the children that came with the include, not put in their place. Each child
      // may have includes of its own.
      for (const Value& child : value.Items()) children.Append(Expand(child, depth));
    } else if (key == "components" || key == "rect") {
      MergeRecords(Member(node, key, Value::Record()), value, key == "rect" ? 1 : 2);
    } else if (key != "include" && key != "overrides") {
      node.Set(key, value);
    }
  }
  // Overrides come last, so they can also reach the children added above. Each is a patch itself
  // and may add children or hold further overrides.
  const Value* overrides = patch.Find("overrides");
  for (std::size_t i = 0; overrides && i < overrides->Keys().size(); ++i) {
    Patch(NodeAt(node, overrides->Keys()[i]), overrides->At(i), depth);
  }
}

Value ExpandFile(const Value& root, std::string_view name, int depth) {
  Value node = Expand(root, depth);
  // Asks the file's own root, not the expanded node, which may have a name from its include. So a
  // file "red-button" that includes "button" without naming itself is called "red-button".
  if (!root.Find("name")) node.Set("name", Value::OfText(std::string(name)));
  return node;
}

Value Include(const std::string& path, int depth) {
  try {
    if (depth > kMaxIncludeDepth) throw FieldError("includes itself");
    const std::optional<std::string> json = ReadContent(path + ".json");
    if (!json) throw FieldError("no such template");
    return ExpandFile(ParseJson(*json), FileName(path), depth);
  } catch (const FieldError&) {
    detail::RethrowAt("include " + path);
  }
}

// The node with its includes and overrides worked in.
Value Expand(const Value& node, int depth) {
  const Value* include = node.Find("include");
  // A node without an include is laid over an empty record. It still has to pass through Patch,
  // which expands its children.
  Value result = include ? Include(include->AsText(), depth + 1) : Value::Record();
  Patch(result, node, depth);
  return result;
}

// The result holds the lower left anchor in x and y and the upper right one in z and w. Two
// numbers serve as both: [0.5, 1] means the same as "top".
Vec4 ReadAnchors(const Value& value) {
  static const std::map<std::string, Vec4> named{
      {"center", {0.5, 0.5, 0.5, 0.5}}, {"fill", {0, 0, 1, 1}},      {"top", {0.5, 1, 0.5, 1}},
      {"bottom", {0.5, 0, 0.5, 0}},     {"left", {0, 0.5, 0, 0.5}},  {"right", {1, 0.5, 1, 0.5}},
      {"top-left", {0, 1, 0, 1}},       {"top-right", {1, 1, 1, 1}}, {"bottom-left", {0, 0, 0, 0}},
      {"bottom-right", {1, 0, 1, 0}},   {"top-edge", {0, 1, 1, 1}},  {"bottom-edge", {0, 0, 1, 0}},
      {"left-edge", {0, 0, 0, 1}},      {"right-edge", {1, 0, 1, 1}}};
  if (value.Is(Value::Kind::Text)) {
    const auto found = named.find(value.AsText());
    if (found == named.end()) throw FieldError("no anchors called " + value.AsText());
    return found->second;
  }
  if (value.Size() == 2) return {Decoded<Vec2>(value), Decoded<Vec2>(value)};
  return Decoded<Vec4>(value);
}

struct RectRecord {
  Value anchors = Value::OfText("center");
  RectLayout layout;
  std::optional<Vec4> margins;

  void Fields(FieldVisitor& field) {
    field("anchors", anchors);
    field("pivot", layout.pivot);
    field("position", layout.anchoredPosition);
    field("size", layout.sizeDelta);
    field("margins", margins);
  }

  RectLayout Resolved() {
    const Vec4 corners = ReadAnchors(anchors);
    layout.anchorMin = {corners.x, corners.y};
    layout.anchorMax = {corners.z, corners.w};
    // Margins run left, bottom, right, top, and replace position and size. The last two are
    // negated because they point inwards: with "fill", margins of 10, 20, 30 and 40 give a size
    // delta of (-40, -60).
    return margins ? layout.WithOffsets({margins->x, margins->y}, {-margins->z, -margins->w}) : layout;
  }
};

// The fields a node may have once it is expanded; "include" and "overrides" are gone by then.
// Layer is optional so that a missing one can be told from "Default", and rotation stays a raw
// value because it comes in two forms.
struct NodeRecord {
  ObjectState state;
  std::optional<std::string> layer;
  Value rotation = Value::OfInteger(0);
  std::optional<RectRecord> rect;
  Value components = Value::Record();
  Value children = Value::List();

  void Fields(FieldVisitor& field) {
    field("name", state.name);
    field("tag", state.tag);
    field("layer", layer);
    field("active", state.active);
    field("position", state.position);
    field("rotation", rotation);
    field("scale", state.scale);
    field("rect", rect);
    field("components", components);
    field("children", children);
  }
};

Template::Part ReadPart(const std::string& type, Value fields) {
  const Component::Factory factory = ComponentTypes::Find(type);
  if (!factory) throw FieldError(type + ": no such component");
  // Belongs to the template rather than to the component's fields, so it is read and then erased.
  // The pointer leads into fields and mustn't be used after that. A missing entry means enabled.
  const Value* enabled = fields.Find("enabled");
  const bool isEnabled = !enabled || enabled->AsBool();
  fields.Erase("enabled");
  return {type, factory, isEnabled, std::move(fields)};
}

Template::Node ReadNode(const Value& value, int parentLayer) {
  // Declared outside the try block so that the handler can still read the name.
  NodeRecord record;
  try {
    Decode(value, record, {.rejectUnknown = true});
    Template::Node node{.state = record.state};
    // A node without a layer takes its parent's, already resolved. A name not seen before gets a
    // new number here, so reading a template can fill up the layer table.
    node.state.layer = record.layer ? LayerIndex(*record.layer) : parentLayer;
    const Value& turn = record.rotation;
    // A single number turns about z, as 2D content needs: 90 stands for (0, 0, 90).
    node.state.rotation = FromEuler(turn.IsNumber() ? Vec3(0, 0, Decoded<float>(turn)) : Decoded<Vec3>(turn));
    if (record.rect) node.state.rect = record.rect->Resolved();
    for (std::size_t i = 0; i < record.components.Keys().size(); ++i) {
      node.components.push_back(ReadPart(record.components.Keys()[i], record.components.At(i)));
    }
    for (const Value& child : record.children.Items())
      node.children.push_back(ReadNode(child, node.state.layer));
    return node;
  } catch (const FieldError&) {
    detail::RethrowAt(record.state.name);
  }
}

}  // namespace

// Returns null only when there is no such content. A FieldError from broken content is passed on
// to the caller.
Asset<Template> Template::Load(const std::string& path) {
  const std::optional<std::string> json = ReadContent(path + ".json");
  return json ? Parse(*json, FileName(path)) : nullptr;
}

Asset<Template> Template::Parse(std::string_view json, std::string_view name) {
  auto result = std::make_shared<Template>();
  // The root starts at include depth 0 and, unless it names a layer, on layer 0.
  result->_root = ReadNode(ExpandFile(ParseJson(json), name, 0), 0);
  return result;
}

}  // namespace Pelagon
