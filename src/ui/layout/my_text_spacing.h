#pragma once

#include "engine/widgets/text.h"

namespace Pelagon {

// Beside a MyText: moves each character right by the spacing times its number in its line.
class MyTextSpacing : public TextEffect {
 public:
  void Fields(FieldVisitor& field) override { field("textSpacing", _textSpacing); }
  void Modify(TextLayout& glyphs) override;

 protected:
  void OnCreate() override;

 private:
  float _textSpacing = 1;
};

namespace UIFramework {

// The vertices of one line of text, at two triangles a character.
class Line {
 public:
  static constexpr int kVerticesPerCharacter = 6;

  Line(int start, int length) : _startVertexIndex(start), _vertexCount(kVerticesPerCharacter * length) {}

  int StartVertexIndex() const { return _startVertexIndex; }
  int EndVertexIndex() const { return _startVertexIndex + _vertexCount - 1; }
  int VertexCount() const { return _vertexCount; }

 private:
  int _startVertexIndex;
  int _vertexCount;
};

}  // namespace UIFramework
}  // namespace Pelagon
