/*
 * Answers the game's platform calls without a phone: ad requests are logged and report success,
 * event properties go to the log, and quitting goes to the engine. Both loaded checks return true,
 * so code that asks before it shows an ad goes on to show it.
 */
#include "platform/bridge/editor_platform.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/assets/json_serializer_api.h"

namespace Pelagon {

void EditorPlatform::initSDK() { Log::Info("EditorPlatform initSDK"); }
void EditorPlatform::GameQuit() { Engine::Current().RequestQuit(); }
bool EditorPlatform::GameABTest() { return true; }
void EditorPlatform::showInterAd() { Log::Info("EditorPlatform showInterAd"); }
void EditorPlatform::showRewardedVideo(const std::string&) { Log::Info("EditorPlatform showRewardedVideo"); }

void EditorPlatform::showInterAd(const AdCallback& actionCallBack) {
  Log::Info("EditorPlatform showInterAd action");
  // Runs before this method returns, so the caller's state must be ready before the call.
  actionCallBack(true);
}

void EditorPlatform::showRewardedVideo(const std::string&, const AdCallback& actionCallBack) {
  Log::Info("EditorPlatform showRewardedVideo Action");
  actionCallBack(true);
}

bool EditorPlatform::isInterLoaded() {
  Log::Info("EditorPlatform isInterLoaded");
  return true;
}

bool EditorPlatform::isRewardLoaded() {
  Log::Info("EditorPlatform isRewardLoaded");
  return true;
}

void EditorPlatform::TAEventPropertie(const std::string&, const std::string& jsonStr) {
  Log::Info("EditorPlatform EventPropertie:" + jsonStr);
}

// Turns the map into JSON text for the overload above, so both forms log alike.
void EditorPlatform::TAEventPropertie(const std::string& key, const Properties& dic) {
  TAEventPropertie(key, JsonSerializerAPI::Serialize(dic, false, false));
}

}  // namespace Pelagon
