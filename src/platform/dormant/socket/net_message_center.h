#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "framework/manager.h"
#include "framework/singleton.h"

namespace Pelagon {

using NetBytes = std::vector<std::uint8_t>;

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
