/*
 * Two example panels that reach their widgets in different ways: UILoading looks them up by path,
 * and UILogin leaves it to AutoInject. Both do so in OnCreate, which UIBase::Create calls once
 * Panel is set. UILogin then tells widgets apart by name in its handlers.
 */
#include "ui/dormant/keyed/sample_panels.h"

#include "engine/host/host.h"
#include "framework/assets/json_serializer_api.h"
#include "framework/dormant/effects/auto_inject.h"
#include "framework/dormant/helpers/common_helper.h"
#include "framework/logging/log_utility.h"
#include "framework/method_extension.h"

namespace Pelagon::MirtFramework {
namespace {

struct LoginSample {
  std::string videoUrl;

  void Fields(FieldVisitor& field) { field("videoUrl", videoUrl); }
};

}  // namespace

using LogUtility::LogInfo;

void UILoading::OnCreate() {
  progressText = MethodExtension::GetComponentByPath<Text>(Panel, "progress_text");
  bg = MethodExtension::GetComponentByPath<RawImage>(Panel, "bg");
}

// A panel made from a template has already lost its widgets when this runs, so the references are
// dropped.
void UILoading::OnDestroy() {
  progressText = nullptr;
  bg = nullptr;
}

void UILogin::Fields(FieldVisitor& field) {
  field("cancelBtn", cancelBtn);
  field("okBtn", okBtn);
  field("logo", logo);
  field("userNameText", userNameText);
  field("centerObj", centerObj);
}

void UILogin::OnCreate() {
  AutoInject::Inject(Panel, *this);
  CommonHelper::AddBtnMsg(Panel->Find("bottom/okBtn"), {this, [](Ref<SceneObject>) {}});
}

void UILogin::onClick(const std::string& name) {
  if (name == "bg") LogInfo("点击了bg按钮");
  // Only okBtn goes on from here, and the table is read anew at each click.
  if (name != "okBtn") return;
  using namespace JsonSerializerAPI;
  const auto settings = Deserialize<LoginSample>(TableText("GameData/LoginSample"));
  LogInfo("点击了OK按钮！");
  LogInfo("-------------->视频网络资源地址" + settings.videoUrl + " " + CurrentHost().LocalNow().ToIso());
}

void UILogin::onEditEnd(const std::string& name, const std::string& text) {
  if (name == "usernameInput") LogInfo("输入用户名：" + text);
  // Unlike the user name, the password's text is left out of the log.
  if (name == "passwordInput") LogInfo("输入密码：");
}

}  // namespace Pelagon::MirtFramework
