#pragma once

#include <map>
#include <string>

#include "engine/core/callback.h"

namespace Pelagon {

// The game's side of the phone's platform kit. As it stands, it does nothing.
class PlatformFactory {
 public:
  using AdCallback = Callback<void(bool)>;
  using Properties = std::map<std::string, std::string>;

  static PlatformFactory& Instance();
  virtual ~PlatformFactory() = default;

  virtual void initSDK() {}
  virtual void ToAskIDFACustomAlertView() {}
  virtual void loadInterAd() {}
  virtual void showInterAd() {}
  virtual void showInterAd(const AdCallback& /*actionCallBack*/) {}
  virtual bool isInterLoaded() { return false; }
  virtual void loadRewardedVideo() {}
  virtual void showRewardedVideo(const std::string& /*tag*/) {}
  virtual void showRewardedVideo(const std::string& /*tag*/, const AdCallback& /*actionCallBack*/) {}
  virtual bool isRewardLoaded() { return false; }
  virtual void showBanner() {}
  virtual void hideBanner() {}
  virtual void showComment() {}
  virtual void GameQuit() {}
  virtual bool GameABTest() { return false; }
  virtual void TAEventPropertie(const std::string& /*key*/, const std::string& /*jsonStr*/) {}
  // Name the type at the call, PlatformFactory::Properties{{"maxlv", "7"}}: bare braces also fit a text.
  virtual void TAEventPropertie(const std::string& /*key*/, const Properties& /*dic*/) {}
  virtual void AdjustEvent(const std::string& /*token*/, bool /*isSetOrderId*/) {}
};

}  // namespace Pelagon
