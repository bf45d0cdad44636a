/*
 * Runs one TCP session at a time and translates between frames and messages. Received bytes are
 * cut into frames on the link's thread and queued in NetMessageCenter, while link events are
 * posted to the main thread, where Handle turns them into signals. A ping timer runs from the
 * connection's start until EndSession.
 */
#include "platform/dormant/socket/socket_manager.h"

#include "engine/core/log.h"
#include "framework/dormant/core/id_timer.h"
#include "framework/dormant/dispatch/main_thread.h"
#include "platform/dormant/socket/net_message_center.h"

namespace Pelagon {
namespace {

using namespace MirtFramework::NetWork::Constants;

constexpr std::string_view pingBytes = "MirtFramework";

// Writes four bytes, lowest first: 300 becomes 2C 01 00 00.
void AppendLittleEndian(NetBytes& bytes, std::uint32_t number) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(number >> shift));
}

auto QueueFrames(NetMessageCenter& centre) {
  // The returned function owns its buffer, so each session starts empty and half a frame from an
  // old connection can't mix with the new one's bytes.
  return [&centre, databuffer = DataBuffer()](std::span<const std::uint8_t> bytes) mutable {
    databuffer.AddBuffer(bytes);
    while (std::optional<sSocketData> socketData = databuffer.GetData()) {
      // A ping has done its work by arriving, and isn't queued.
      if (socketData->protocal != PING_PROTO_CODE)
        centre.Enqueue({socketData->protocal, std::move(socketData->data)});
    }
  };
}

auto OnMainThread(Callback<void(TcpLink::Event, const std::string&)> handler) {
  return [handler](TcpLink::Event event, const std::string& problem) {
    // The inner function copies the event and the text, since the reference ends before the main
    // thread gets to it.
    MirtLoom::QueueOnMainThread({handler.Owner(), [=] { handler(event, problem); }});
  };
}

}  // namespace

SocketManager::Session::Session(SocketManager& manager)
    : link(manager.currIP, manager.currPort, std::chrono::milliseconds(manager.timeOutMilliSec),
           {OnMainThread({this, std::bind_front(&SocketManager::Handle, &manager)}),
            QueueFrames(NetMessageCenter::Instance())}) {}

// Services end newest first, so what the link's thread uses is made before this one.
SocketManager::SocketManager() {
  MirtLoom::Initialize();
  NetMessageCenter::Instance();
}

void SocketManager::Connect(const std::string& ip, int port) {
  if (IsConnceted()) return;
  currIP = ip;
  currPort = port;
  EndSession();
  // The session reads address, port and timeout from the manager, so they are set first.
  _session.emplace(*this);
}

void SocketManager::SendMsg(int protocol, const NetBytes& byteMsg) {
  if (!IsConnceted()) return ReConnect();
  _session->link.Send(DataToBytes(protocol, byteMsg));
}

void SocketManager::Close() {
  // Ended first, so that a handler of OnClose finds no connection and may connect anew.
  EndSession();
  OnClose.Raise();
}

void SocketManager::ReConnect() {
  // An attempt that is still under way isn't stopped here.
  if (IsConnceted()) EndSession();
  OnReConnected.Raise();
}

void SocketManager::Dispose() {
  EndSession();
  for (Signal<>* notice : {&OnClose, &OnConnected, &OnFailed, &OnTimeOut}) notice->Clear();
}

NetBytes SocketManager::DataToBytes(int protocol, const NetBytes& data) {
  NetBytes frame;
  frame.reserve(HEAD_LEN + data.size());
  // The announced length includes the head: 3 bytes of payload give 11.
  AppendLittleEndian(frame, static_cast<std::uint32_t>(HEAD_LEN + data.size()));
  AppendLittleEndian(frame, protocol);
  frame.insert(frame.end(), data.begin(), data.end());
  return frame;
}

// A session that is over ends before its notice, whose handlers may well connect again.
void SocketManager::Handle(TcpLink::Event event, const std::string& problem) {
  using enum TcpLink::Event;
  switch (event) {
    case BadAddress:
      Log::Error(problem);
      EndSession();
      RaiseError(NetErrorEnum::BeginConnectError);
      return OnFailed.Raise();
    // The session stays, because the connection may still be made.
    case Slow: return OnTimeOut.Raise();
    case Refused: EndSession(); return RaiseError(NetErrorEnum::ConnnectedError);
    case Connected:
      Log::Info("连接成功");
      StartPing();
      return OnConnected.Raise();
    case SendFailed:
      Log::Error("send msg exception:" + problem);
      return RaiseError(NetErrorEnum::SendMsgError);
    case ReceiveFailed:
    case ClosedByPeer:
      EndSession();
      // An ordinary close by the peer raises no error code, only OnReConnected.
      if (event == ReceiveFailed) RaiseError(NetErrorEnum::ReceiveError);
      return OnReConnected.Raise();
  }
}

void SocketManager::StartPing() {
  const Action ping{this, [this] {
                      // Goes through SendMsg like other messages, so a ping without a connection
                      // leads to ReConnect.
                      SendMsg(PING_PROTO_CODE, {pingBytes.begin(), pingBytes.end()});
                      Log::Info("PingServer");
                    }};
  pingTimerId = MirtFramework::Timer::RunBySeconds(pingloopSec, ping);
}

// May be called without a session or a ping, since the timer id is then -1. Dropping the session
// waits for the link's thread to finish, so no bytes are received after this returns.
void SocketManager::EndSession() {
  MirtFramework::Timer::Cancel(std::exchange(pingTimerId, -1));
  _session.reset();
}

}  // namespace Pelagon
