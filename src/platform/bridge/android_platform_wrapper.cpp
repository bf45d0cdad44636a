/*
 * Calls the Java bridge object by method name and takes its answers back. initSDK must run first,
 * since it creates the object that the other calls use; without it they log a failure, send
 * nothing or return a fixed answer. For an ad, the request carries two callback names, the bridge
 * sends one of them back to OnJavaMessage, and this runs the stored callback with true or false.
 */
#include "platform/bridge/android_platform_wrapper.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/scene.h"
#include "platform/bridge/desktop_bridge.h"
#include "platform/iaa_mgr.h"

namespace Pelagon {
namespace {

// These names travel to the bridge with an ad request and come back as the method in
// OnJavaMessage, so both uses must share one spelling.
constexpr const char* kRewardFinished = "PlatformCallback_FinishRewardAd";
constexpr const char* kRewardFailed = "PlatformCallback_FailedRewardAd";
constexpr const char* kInterFinished = "PlatformCallback_FinishInterAd";
constexpr const char* kInterFailed = "PlatformCallback_FailedInterAd";

struct InstanceSlot {
  Ref<AndroidPlatformWrapper> _instance;
};

void Note(std::string_view text) { Log::Info(fmt::format("AndroidPlatformWrapper {}", text)); }
void LogFailure(std::string_view problem) { Log::Info(fmt::format("call java :{}", problem)); }

}  // namespace

Ref<AndroidPlatformWrapper> AndroidPlatformWrapper::Instance() {
  Ref<AndroidPlatformWrapper>& instance = Service<InstanceSlot>()._instance;
  if (!instance) {
    instance = Scene::Create(kObjectName)->AddComponent<AndroidPlatformWrapper>();
    instance->Object()->KeepAcrossScenes();
  }
  return instance;
}

void AndroidPlatformWrapper::initSDK() {
  JavaLink& java = Service<JavaLink>();
  if (!java.Runtime()) java.SetRuntime(MakeDesktopRuntime());
  try {
    const std::shared_ptr<JavaObject> activity = java.Runtime()->Activity();
    // If New throws, jo stays empty and later calls treat the bridge as absent; if only the init
    // call throws, jo is already set.
    jo = java.Runtime()->New(kBridgeClass);
    jo->Call("initZqSDK", {activity, std::string()});
  } catch (const std::exception& error) {
    LogFailure(error.what());
  }
}

bool AndroidPlatformWrapper::isRewardLoaded() { return jo && jo->CallBool("isZqRewardLoaded", {}); }
bool AndroidPlatformWrapper::isInterLoaded() { return jo && jo->CallBool("isZqInterLoaded", {}); }
// Without a bridge object this answers true, unlike the two checks above, which answer false.
bool AndroidPlatformWrapper::GameABTest() { return !jo || jo->CallBool("ZqABTest", {}); }
void AndroidPlatformWrapper::GameQuit() { CallOrLog("GameQuit"); }

void AndroidPlatformWrapper::showRewardedVideo(const std::string& tag) {
  Note("showRewardedVideo");
  CallOrLog("showZqRewardAd", {tag, kRewardFinished, kRewardFailed});
}

void AndroidPlatformWrapper::showRewardedVideo(const std::string& tag, PlatformFactory::AdCallback callback) {
  Note("showRewardedVideo Action");
  // Stored before the request, so that it is in place whenever the answer comes.
  rewardCallBack = std::move(callback);
  showRewardedVideo(tag);
}

void AndroidPlatformWrapper::showInterAd() {
  Note("showInterAd");
  CallOrLog("showZqInterAd", {"showInterAd", kInterFinished, kInterFailed});
}

void AndroidPlatformWrapper::showInterAd(PlatformFactory::AdCallback callback) {
  Note("showInterAd");
  interCallBack = std::move(callback);
  showInterAd();
}

void AndroidPlatformWrapper::showBanner() {
  Note("showBanner");
  CallOrLog("showZqBannerAd");
}

void AndroidPlatformWrapper::hideBanner() {
  Note("hideBanner");
  CallOrLog("hideZqBannerAd");
}

void AndroidPlatformWrapper::showComment() {
  Note("showComment");
  CallOrLog("showComment");
}

void AndroidPlatformWrapper::TAEventPropertie(const std::string& key, const std::string& jsonStr) {
  Note("EventPropertie:" + jsonStr);
  if (jo) jo->Call("TAEventPropertie", {key, jsonStr});
}

void AndroidPlatformWrapper::AdjustEvent(const std::string& token, bool isSetOrderId) {
  Note("AdjustEvent:" + token);
  // The flag goes as a BoxedBool because the desktop bridge reads it back as exactly that type.
  if (jo) jo->Call("ZqAdjustEvent", {token, BoxedBool{isSetOrderId}});
}

void AndroidPlatformWrapper::OnJavaMessage(std::string_view method, const std::string& argument) {
  if (method == "OnLoadRewardResult") {
    Note("OnLoadRewardResult Action:" + argument);
    // Only the exact text "true" counts as loaded; other text is passed on as false.
    IAAMgr::Instance().NotifyAll(argument == "true");
    return;
  }
  Note(fmt::format("{}:{}", method, argument));
  if (method == kRewardFinished || method == kRewardFailed) rewardCallBack(method == kRewardFinished);
  if (method == kInterFinished || method == kInterFailed) interCallBack(method == kInterFinished);
}

// Logs a missing bridge object or a standard exception and returns normally, so a failed call does
// not reach the caller as an error.
void AndroidPlatformWrapper::CallOrLog(std::string_view method, const JavaArguments& arguments) {
  if (!jo) return LogFailure("there is no bridge object");
  try {
    jo->Call(method, arguments);
  } catch (const std::exception& error) {
    LogFailure(error.what());
  }
}

}  // namespace Pelagon
