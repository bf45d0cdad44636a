/*
 * Passes messages from the receiving thread to the main thread through a locked queue. The queue
 * exists only between Init and Dispose, and Update takes a limited number from it each time, so a
 * burst is spread over several updates.
 */
#include "platform/dormant/socket/net_message_center.h"

#include "engine/core/log.h"

namespace Pelagon {

void NetMessageCenter::Init() {
  const std::lock_guard lock(_mutex);
  // Also drops what an earlier Init had left queued.
  NetMessageQueue.emplace();
}

void NetMessageCenter::Update(float) {
  int handled = 0;
  // The handler runs without the lock: it may close the socket, which waits for the receiving thread.
  while (const std::optional<NetMessageData> message = Dequeue()) {
    try {
      OnMessage(message->protocol, message->eventData);
    } catch (const std::exception& error) {
      Log::Error(std::string("try to handle message error!") + error.what());
    }
    // Tested after the handler, so even a limit of 0 lets one message through per update.
    if (++handled >= perHandleCnt) return;
  }
}

void NetMessageCenter::Dispose() {
  OnMessage = nullptr;
  const std::lock_guard lock(_mutex);
  NetMessageQueue.reset();
}

void NetMessageCenter::Enqueue(NetMessageData message) {
  const std::lock_guard lock(_mutex);
  if (!NetMessageQueue) throw std::logic_error("the message centre has not been started");
  NetMessageQueue->push_back(std::move(message));
}

std::optional<NetMessageData> NetMessageCenter::Dequeue() {
  const std::lock_guard lock(_mutex);
  if (!NetMessageQueue || NetMessageQueue->empty()) return std::nullopt;
  NetMessageData message = std::move(NetMessageQueue->front());
  NetMessageQueue->pop_front();
  return message;
}

}  // namespace Pelagon
