/*
 * Declares the Android side of PlatformFactory, which covers ads, events, comments and quitting.
 * It keeps no state of its own: the bridge object and the ad callbacks live in the wrapper. Event
 * properties can be given as JSON text or as a Properties value, which is serialised first.
 */
#pragma once

#include "platform/bridge/platform_factory.h"

namespace Pelagon {

// Hands every operation to the bridge's wrapper.
class AndroidPlatform : public PlatformFactory {
 public:
  void initSDK() override;
  void showInterAd() override;
  void showInterAd(const AdCallback& actionCallBack) override;
  bool isInterLoaded() override;
  void showRewardedVideo(const std::string& tag) override;
  void showRewardedVideo(const std::string& tag, const AdCallback& actionCallBack) override;
  bool isRewardLoaded() override;
  void showBanner() override;
  void hideBanner() override;
  void showComment() override;
  void GameQuit() override;
  bool GameABTest() override;
  void TAEventPropertie(const std::string& key, const std::string& jsonStr) override;
  void TAEventPropertie(const std::string& key, const Properties& dic) override;
  void AdjustEvent(const std::string& token, bool isSetOrderId) override;
};

}  // namespace Pelagon
