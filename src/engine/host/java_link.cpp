/*
 * Carries messages posted on any thread to scene objects, found by name, during the input phase of
 * a frame.
 */
#include "engine/host/java_link.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Pelagon {

JavaLink::JavaLink() { OnPhase(Phase::Input).Add(this, &JavaLink::Deliver); }

void JavaLink::Post(std::string objectName, std::string method, std::string argument) {
  const std::lock_guard lock(_mutex);
  _messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void JavaLink::Deliver() {
  // The batch is taken under the lock and delivered without it, so a receiver can post again
  // without a deadlock. Its message waits for the next delivery.
  std::unique_lock lock(_mutex);
  const std::vector<Message> messages = std::exchange(_messages, {});
  lock.unlock();

  for (const Message& message : messages) {
    const Ref<SceneObject> object = Scene::Find(message.objectName);
    // A message whose object isn't found is logged and dropped.
    if (!object) Log::Warning("no object " + message.objectName + " for " + message.method);
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
      auto* receiver = dynamic_cast<JavaReceiver*>(object->ComponentAt(i).Get());
      if (receiver) Guarded([&] { receiver->OnJavaMessage(message.method, message.argument); });
    }
  }
}

}  // namespace Pelagon
