#pragma once

#include <optional>

#include "engine/dormant/render_target.h"
#include "engine/render/camera.h"

namespace Pelagon {

// On the effect camera: makes a blurred picture of the world, and rests the main camera while that is shown.
class ImageEffectUIBlur : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("effectShader", effectShader); }

  // Each call draws it anew, at half the screen's size. Null on a device that can't.
  Asset<Texture> FinalTexture();
  // Only null does something: it ends the blur.
  void SetFinalTexture(const Asset<Texture>& texture);
  const Asset<Shader>& EffecShader();
  const Asset<Material>& EffectMaterial();

  bool EnableUIBlur = false;  // blur the next picture
  bool isOpen = false;        // a blurred picture is in use

 protected:
  void OnCreate() override;
  void Start() override;
  void OnQuit() override;

 private:
  void Blur(const Texture& source);
  Routine RestMainCamera();

  Asset<Shader> effectShader;
  Asset<Material> material;
  std::optional<RenderTarget> finalTexture;
  Ref<Camera> mainCamera;
  Ref<Camera> renderCamera;
};

}  // namespace Pelagon
