#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/dormant/socket/data_buffer.h"

namespace Pelagon {

// One TCP connection over IPv4, with a thread of its own that does all the work on the socket.
class TcpLink {
 public:
  enum class Event {
    BadAddress,
    Slow,  // not connected in time; the attempt goes on
    Refused,
    Connected,
    SendFailed,
    ReceiveFailed,
    ClosedByPeer
  };

  // Both are called on the link's thread. What `received` throws is a receive failure.
  struct Listener {
    std::function<void(Event, const std::string& problem)> happened;
    std::function<void(std::span<const std::uint8_t>)> received;
  };

  TcpLink(const std::string& ip, int port, std::chrono::milliseconds timeOut, Listener listener);
  // Closes the socket and joins the thread.
  ~TcpLink();

  // Stays true after the connection has ended.
  bool HasConnected() const;
  void Send(NetBytes bytes);

 private:
  class Worker;
  std::unique_ptr<Worker> _worker;
};

}  // namespace Pelagon
