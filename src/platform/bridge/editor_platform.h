/*
 * Declares the PlatformFactory calls that are answered without a bridge; those not overridden
 * here, such as banners and ad loading, keep the base's empty bodies.
 */
#pragma once

#include "platform/bridge/platform_factory.h"

namespace Pelagon {

// For work without any bridge: logs each call, and every ad succeeds.
class EditorPlatform : public PlatformFactory {
 public:
  void initSDK() override;
  void showInterAd() override;
  void showInterAd(const AdCallback& actionCallBack) override;
  bool isInterLoaded() override;
  void showRewardedVideo(const std::string& tag) override;
  void showRewardedVideo(const std::string& tag, const AdCallback& actionCallBack) override;
  bool isRewardLoaded() override;
  void GameQuit() override;
  bool GameABTest() override;
  void TAEventPropertie(const std::string& key, const std::string& jsonStr) override;
  void TAEventPropertie(const std::string& key, const Properties& dic) override;
};

}  // namespace Pelagon
