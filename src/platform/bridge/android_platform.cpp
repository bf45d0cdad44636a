/*
 * Implements the platform interface by passing each call to the one AndroidPlatformWrapper, which
 * talks to Java. Most calls go through Forward, which logs the call's name or payload and then
 * returns the wrapper for the call itself. Answers to queries come straight back to the caller,
 * while the outcome of an ad arrives through the callback that was handed on.
 */
#include "platform/bridge/android_platform.h"

#include "engine/core/log.h"
#include "framework/assets/json_serializer_api.h"
#include "platform/bridge/android_platform_wrapper.h"

namespace Pelagon {
namespace {

// The wrapper is fetched anew each time, as Instance makes it on first use.
Ref<AndroidPlatformWrapper> Forward(const std::string& note) {
  Log::Info("AndroidPlatform " + note);
  return AndroidPlatformWrapper::Instance();
}

}  // namespace

void AndroidPlatform::initSDK() { AndroidPlatformWrapper::Instance()->initSDK(); }
void AndroidPlatform::GameQuit() { AndroidPlatformWrapper::Instance()->GameQuit(); }
bool AndroidPlatform::GameABTest() { return Forward("GameABTest")->GameABTest(); }
void AndroidPlatform::showBanner() { Forward("showBanner")->showBanner(); }
void AndroidPlatform::hideBanner() { Forward("hideBanner")->hideBanner(); }
void AndroidPlatform::showComment() { Forward("showComment")->showComment(); }
bool AndroidPlatform::isInterLoaded() { return Forward("isInterLoaded")->isInterLoaded(); }
bool AndroidPlatform::isRewardLoaded() { return Forward("isRewardLoaded")->isRewardLoaded(); }
void AndroidPlatform::showInterAd() { Forward("showInterAd")->showInterAd(); }

void AndroidPlatform::showInterAd(const AdCallback& actionCallBack) {
  Forward("showInterAd Action")->showInterAd(actionCallBack);
}

void AndroidPlatform::showRewardedVideo(const std::string& tag) {
  Forward("showRewardedVideo")->showRewardedVideo(tag);
}

void AndroidPlatform::showRewardedVideo(const std::string& tag, const AdCallback& actionCallBack) {
  Forward("showRewardedVideo Action")->showRewardedVideo(tag, actionCallBack);
}

void AndroidPlatform::TAEventPropertie(const std::string& key, const std::string& jsonStr) {
  Forward("EventPropertie:" + jsonStr)->TAEventPropertie(key, jsonStr);
}

void AndroidPlatform::TAEventPropertie(const std::string& key, const Properties& dic) {
  // Turns the properties into JSON text and goes on through the text overload, so both forms are
  // logged and sent the same way.
  TAEventPropertie(key, JsonSerializerAPI::Serialize(dic, false, false));
}

void AndroidPlatform::AdjustEvent(const std::string& token, bool isSetOrderId) {
  Forward("AdjustEvent:" + token)->AdjustEvent(token, isSetOrderId);
}

}  // namespace Pelagon
