#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "engine/core/callback.h"
#include "framework/manager.h"
#include "framework/singleton.h"
#include "platform/dormant/socket/data_buffer.h"

namespace Pelagon {

struct NetMessageData {
  int protocol = 0;
  NetBytes eventData;
};

// Keeps received messages, and hands a few of them per update to one handler on the main thread.
class NetMessageCenter : public Singleton<NetMessageCenter>, public IManager {
 public:
  void Init() override;
  void Update(float deltaTime) override;
  void Dispose() override;
  void SetPerFrameHandleCnt(int value) { perHandleCnt = value; }

  // On any thread. Throws std::logic_error before Init and after Dispose.
  void Enqueue(NetMessageData message);

  Callback<void(int, const NetBytes&)> OnMessage;

 private:
  std::optional<NetMessageData> Dequeue();

  std::mutex _mutex;
  std::optional<std::deque<NetMessageData>> NetMessageQueue;
  int perHandleCnt = 3;
};

}  // namespace Pelagon
