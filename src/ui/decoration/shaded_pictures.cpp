/*
 * Gives a picture a material made from a custom shader and passes the component's values on to it.
 * Setters store the value first, so one set before OnCreate is kept and reaches the material once
 * that exists.
 */
#include "ui/decoration/shaded_pictures.h"

#include "engine/widgets/image.h"

namespace Pelagon {

void GradientRampBg::Fields(FieldVisitor& field) {
  field("BgTexture", _BgTexture);
  field("Color1", _Color1);
  field("Color2", _Color2);
  field("Angle", _Angle);
}

void GradientRampBg::OnCreate() {
  _Material = Material::FromShader("Custom/GradientRamp");
  // The object must carry an Image.
  Object()->GetComponent<Image>()->SetMaterial(_Material);
  FillMaterial();
}

void GradientRampBg::SetBgTexture(Asset<Texture> texture) {
  _BgTexture = std::move(texture);
  if (_Material) _Material->Set("_Texture", _BgTexture);
  FillMaterial();
}

void GradientRampBg::SetColor1(Color color) {
  _Color1 = color;
  FillMaterial();
}

void GradientRampBg::SetColor2(Color color) {
  _Color2 = color;
  FillMaterial();
}

void GradientRampBg::SetAngle(float angle) {
  _Angle = angle;
  FillMaterial();
}

void GradientRampBg::FillMaterial() {
  // No material exists before OnCreate, which calls this again once it has made one.
  if (!_Material) return;
  _Material->Set("_Color1", _Color1);
  _Material->Set("_Color2", _Color2);
  _Material->Set("_Angle", _Angle);
  _Material->Set("_MainTex", _BgTexture);
}

void RoundedCornerRect::OnCreate() {
  _Material = Material::FromShader("Custom/RoundedRect");
  // A RawImage is preferred, and an Image is the fallback; one of them must be there.
  Ref<Graphic> picture = Object()->GetComponent<RawImage>();
  if (!picture) picture = Object()->GetComponent<Image>();
  picture->SetMaterial(_Material);
  // Passes on the radius stored so far, which the new material does not have yet.
  SetRoundedRadius(_RoundedRadius);
}

void RoundedCornerRect::SetRoundedRadius(float radius) {
  _RoundedRadius = radius;
  if (_Material) _Material->Set("_RoundedRadius", radius);
}

}  // namespace Pelagon
