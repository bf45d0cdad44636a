#pragma once

#include "engine/host/java_link.h"
#include "engine/scene/component.h"
#include "platform/bridge/platform_factory.h"

namespace Pelagon {

// Owns the Java bridge object, and receives its callbacks.
class AndroidPlatformWrapper : public Component, public JavaReceiver {
 public:
  static constexpr std::string_view kBridgeClass = "com.zq.GamePlayer";
  // The bridge addresses its callbacks to this name.
  static constexpr std::string_view kObjectName = "AndroidPlatformWrapper";

  static Ref<AndroidPlatformWrapper> Instance();

  // Where the engine has no Java backend, the desktop's stand-in answers.
  void initSDK();
  bool isRewardLoaded();
  void showRewardedVideo(const std::string& tag);
  void showRewardedVideo(const std::string& tag, PlatformFactory::AdCallback callback);
  bool isInterLoaded();
  void showInterAd();
  void showInterAd(PlatformFactory::AdCallback callback);
  void showBanner();
  void hideBanner();
  void showComment();
  void GameQuit();
  bool GameABTest();
  void TAEventPropertie(const std::string& key, const std::string& jsonStr);
  void AdjustEvent(const std::string& token, bool isSetOrderId);

  void OnJavaMessage(std::string_view method, const std::string& argument) override;

 private:
  void CallOrLog(std::string_view method, const JavaArguments& arguments = {});

  PlatformFactory::AdCallback rewardCallBack;
  PlatformFactory::AdCallback interCallBack;
  std::shared_ptr<JavaObject> jo;
};

}  // namespace Pelagon
