#pragma once

#include "engine/core/signal.h"
#include "framework/singleton.h"
#include "platform/dormant/socket/tcp_link.h"

namespace Pelagon {

enum class NetErrorEnum { BeginConnectError = 1, ConnnectedError, SendMsgError, ReceiveError };

// A client for framed messages. What it receives goes to NetMessageCenter, which must be started.
// It is used on the main thread, and raises its notices there.
class SocketManager : public Singleton<SocketManager> {
 public:
  SocketManager();

  // Nothing while connected; it replaces an attempt that is under way.
  void Connect(const std::string& ip, int port);
  // Without a connection it runs ReConnect and drops the message.
  void SendMsg(int protocol, const NetBytes& byteMsg);
  void Close();
  // Only closes: connecting again is up to those who hear OnReConnected.
  void ReConnect();
  void Dispose();
  void SetTimeOut(int milliSec) { timeOutMilliSec = milliSec; }
  bool IsConnceted() const { return _session && _session->link.HasConnected(); }

  static NetBytes DataToBytes(int protocol, const NetBytes& data);

  Signal<> OnTimeOut;  // the attempt goes on, and may yet succeed
  Signal<> OnFailed;
  Signal<> OnConnected;
  Signal<> OnReConnected;
  Signal<> OnClose;
  Signal<int> OnErrorCode;  // a NetErrorEnum

 private:
  // Owns the notices of its link, so that those of a closed connection are never heard.
  struct Session : Tracked {
    explicit Session(SocketManager& manager);
    TcpLink link;
  };

  void Handle(TcpLink::Event event, const std::string& problem);
  void RaiseError(NetErrorEnum code) { OnErrorCode.Raise(static_cast<int>(code)); }
  void StartPing();
  void EndSession();

  std::string currIP;
  int currPort = 0;
  int timeOutMilliSec = 10;
  float pingloopSec = 5;
  std::int64_t pingTimerId = -1;
  std::optional<Session> _session;
};

}  // namespace Pelagon
