/*
 * Runs one TCP connection on a thread of its own, where an io_context carries out connecting, the
 * slow-connection timer, reading and writing in turn. Socket and send buffer need no lock, because
 * Send only posts work to that thread and HasConnected reads an atomic. Listener calls come on the
 * same thread. A failed connection or read closes the socket through End, while a failed write is
 * only reported.
 */
#include "platform/dormant/socket/tcp_link.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <thread>
#include <utility>

namespace Pelagon {

class TcpLink::Worker {
 public:
  Worker(const std::string& ip, int port, std::chrono::milliseconds timeOut, Listener listener)
      : _listener(std::move(listener)), _timer(_io, timeOut), receiveThread([this, ip, port] {
          // Must come before run, which returns as soon as it has no work; after a bad address
          // that is at once.
          Connect(ip, port);
          _io.run();
        }) {}

  // The stop queues behind the sends, so a last message still goes out.
  ~Worker() {
    asio::post(_io, [this] { _io.stop(); });
    // Listener calls run on the thread joined here, so a link must not be destroyed from inside
    // one.
    receiveThread.join();
  }

  // Stays true after End: it tells that the connection was made once, not that it still holds.
  bool HasConnected() const { return _hasConnected; }

  void Send(NetBytes bytes) {
    asio::post(_io, [this, bytes = std::move(bytes)] {
      // Bytes left over mean that a Flush is already waiting for room and will take the new ones
      // too.
      const bool idle = _unsent.empty();
      _unsent.insert(_unsent.end(), bytes.begin(), bytes.end());
      if (idle) Flush();
    });
  }

 private:
  static constexpr std::size_t kReceiveBlock = 4096;

  void Connect(const std::string& ip, int port) {
    asio::error_code error;
    const asio::ip::address_v4 address = asio::ip::make_address_v4(ip, error);
    // Host names aren't looked up. The range test keeps 65536 from being cut down to port 0.
    if (error || !std::in_range<std::uint16_t>(port)) {
      return End(Event::BadAddress, "not an IPv4 address and port: " + ip + ":" + std::to_string(port));
    }
    clientSocket.async_connect({address, static_cast<std::uint16_t>(port)},
                               [this](asio::error_code failure) { OnConnect(failure); });
    _timer.async_wait([this](asio::error_code) {
      // The handler also runs when the timer is cancelled, so these tests decide: a made
      // connection fails the first, and a refused one, closed by End, the second.
      if (!_hasConnected && clientSocket.is_open()) _listener.happened(Event::Slow, "");
    });
  }

  void OnConnect(asio::error_code error) {
    _timer.cancel();
    // Lets write_some return when the system's buffer is full; otherwise Flush would hold up
    // reading on this thread.
    if (!error) clientSocket.non_blocking(true, error);
    if (error) return End(Event::Refused, error.message());
    // Set before the notice, so that whoever hears it can send at once.
    _hasConnected = true;
    _listener.happened(Event::Connected, "");
    Receive();
  }

  void Receive() {
    clientSocket.async_read_some(asio::buffer(tmpReceiveBuff), [this](asio::error_code error,
                                                                      std::size_t count) {
      if (error)
        return End(error == asio::error::eof ? Event::ClosedByPeer : Event::ReceiveFailed, error.message());
      try {
        _listener.received({tmpReceiveBuff.data(), count});
      } catch (const std::exception& failure) {
        // An exception from the listener, such as DataBuffer's for a bad length, ends the
        // connection; let through, it would leave the thread and end the program.
        return End(Event::ReceiveFailed, failure.what());
      }
      // The next read starts only after the listener is done, as all reads share one buffer.
      Receive();
    });
  }

  // Hands the system all that it takes at once, and waits only for the rest.
  void Flush() {
    asio::error_code error;
    while (!error && !_unsent.empty()) {
      const std::size_t count = clientSocket.write_some(asio::buffer(_unsent), error);
      // If the system takes 6000 of 10000 bytes, 4000 stay for the next round. On an error the
      // count is 0 and nothing is removed.
      _unsent.erase(_unsent.begin(), _unsent.begin() + static_cast<std::ptrdiff_t>(count));
    }
    if (error == asio::error::would_block) {
      clientSocket.async_wait(asio::socket_base::wait_write, [this](asio::error_code) { Flush(); });
    } else if (error) {
      // Otherwise the next Send would take the leftover for a waiting Flush and never write.
      _unsent.clear();
      _listener.happened(Event::SendFailed, error.message());
    }
  }

  void End(Event event, const std::string& problem) {
    asio::error_code ignored;
    // Errors are ignored, since the socket may never have been connected or even opened. The
    // notice comes after the close.
    clientSocket.shutdown(asio::socket_base::shutdown_both, ignored);
    clientSocket.close(ignored);
    _listener.happened(event, problem);
  }

  Listener _listener;
  asio::io_context _io;
  asio::ip::tcp::socket clientSocket{_io};
  asio::steady_timer _timer;
  std::array<std::uint8_t, kReceiveBlock> tmpReceiveBuff{};
  NetBytes _unsent;
  std::atomic<bool> _hasConnected = false;
  std::thread receiveThread;  // last: it starts on all the rest
};

TcpLink::TcpLink(const std::string& ip, int port, std::chrono::milliseconds timeOut, Listener listener)
    : _worker(std::make_unique<Worker>(ip, port, timeOut, std::move(listener))) {}

TcpLink::~TcpLink() = default;

bool TcpLink::HasConnected() const { return _worker->HasConnected(); }
void TcpLink::Send(NetBytes bytes) { _worker->Send(std::move(bytes)); }

}  // namespace Pelagon
