#pragma once

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/date_time.h"

namespace Pelagon {

// One question to a time server, on a thread of its own. Ending it never waits for the network.
class NtpRequest {
 public:
  static constexpr int kWaitSeconds = 3;

  NtpRequest(std::string host, int port);
  ~NtpRequest();

  bool Running() const;
  // Nothing while it runs, and without a whole reply.
  std::optional<DateTime> Answer() const;
  // Empty unless it has failed.
  std::string Problem() const;

 private:
  struct Exchange;

  std::shared_ptr<Exchange> _exchange;
  std::thread timeRequestThread;
};

}  // namespace Pelagon
