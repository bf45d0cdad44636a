#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace Pelagon {

// Beside a picture: draws it as a gradient of two colours over a texture.
class GradientRampBg : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  const Asset<Texture>& BgTexture() const { return _BgTexture; }
  void SetBgTexture(Asset<Texture> texture);
  Color Color1() const { return _Color1; }
  void SetColor1(Color color);
  Color Color2() const { return _Color2; }
  void SetColor2(Color color);
  float Angle() const { return _Angle; }
  void SetAngle(float angle);

 protected:
  void OnCreate() override;

 private:
  void FillMaterial();

  Asset<Texture> _BgTexture;
  Color _Color1;
  Color _Color2;
  float _Angle = 0;
  Asset<Material> _Material;
};

// Beside a raw picture or a picture: rounds its corners.
class RoundedCornerRect : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("RoundedRadius", _RoundedRadius); }

  float RoundedRadius() const { return _RoundedRadius; }
  void SetRoundedRadius(float radius);

 protected:
  void OnCreate() override;

 private:
  float _RoundedRadius = 0;
  Asset<Material> _Material;
};

}  // namespace Pelagon
