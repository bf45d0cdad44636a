/*
 * Captures the effect camera's view and blurs it in two passes, across and then down, into a
 * target that is kept between calls. FinalTexture also starts a routine that turns the main camera
 * off after a short wait, and SetFinalTexture(nullptr) turns it on again. The routine looks at
 * isOpen after waiting, so a blur ended within 0.1 seconds leaves the main camera on.
 */
#include "ui/dormant/keyed/image_effect_ui_blur.h"

#include "engine/render/renderer.h"
#include "framework/logging/log_utility.h"
#include "ui/dormant/keyed/gui_helper.h"

namespace Pelagon {
namespace {

constexpr float kRestDelay = 0.1f;
constexpr int kAcrossPass = 0;
constexpr int kDownPass = 1;

}  // namespace

void ImageEffectUIBlur::OnCreate() {
  mainCamera = MirtFramework::GUIHelper::GetMainCamera();
  renderCamera = Object()->GetComponent<Camera>();
}

void ImageEffectUIBlur::Start() {
  if (!RenderTarget::IsSupported()) {
    LogUtility::LogWarning("该设备上不支持ImageEffects！");
    return SetEnabled(false);
  }
  if (!effectShader || !RenderTarget::Supports(effectShader)) return SetEnabled(false);
  EnableUIBlur = false;
}

const Asset<Shader>& ImageEffectUIBlur::EffecShader() {
  if (!effectShader) effectShader = Assets::Load<Shader>("MirtFrameWork/MobileUIBlur");
  return effectShader;
}

const Asset<Material>& ImageEffectUIBlur::EffectMaterial() {
  // EffecShader loads the shader if need be, so effectShader is set before the material uses it.
  if (!material && EffecShader()) material = std::make_shared<Material>(effectShader);
  return material;
}

Asset<Texture> ImageEffectUIBlur::FinalTexture() {
  // With no picture to stand in for it, the main camera has to stay on.
  if (!Enabled() || !RenderTarget::IsSupported() || !EffectMaterial()) return nullptr;
  if (!EnableUIBlur) StartRoutine(RestMainCamera());
  EnableUIBlur = isOpen = true;
  Blur(Texture(Renderer::Capture(renderCamera)));
  renderCamera->SetEnabled(false);
  return finalTexture->GetTexture();
}

void ImageEffectUIBlur::Blur(const Texture& source) {
  // The first picture sets the size: 1920 by 1080 gives 960 by 540.
  if (!finalTexture) finalTexture.emplace(Vec2i(source.Width() / 2, source.Height() / 2));
  // A pass can't read the target it draws to, so the first one goes to a temporary.
  RenderTarget temporary(finalTexture->Size());
  temporary.Draw(source, *material, kAcrossPass);
  finalTexture->Draw(*temporary.GetTexture(), *material, kDownPass);
  EnableUIBlur = false;
}

Routine ImageEffectUIBlur::RestMainCamera() {
  co_await Seconds(kRestDelay);
  if (isOpen && mainCamera) mainCamera->SetEnabled(false);
}

void ImageEffectUIBlur::SetFinalTexture(const Asset<Texture>& texture) {
  if (texture) return;
  if (mainCamera) mainCamera->SetEnabled(true);
  EnableUIBlur = isOpen = false;
}

void ImageEffectUIBlur::OnQuit() {
  material = nullptr;
  finalTexture.reset();
}

}  // namespace Pelagon
