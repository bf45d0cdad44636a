/*
 * Drives the socket client against a listener on the loopback address that the test serves itself,
 * and checks how a byte stream is cut into frames. Incoming messages wait in the message centre
 * until its Update hands them to the handler, which notes them as command and payload. Connection
 * events are gathered as words in one string, so a single comparison checks their kind, number and
 * order. Connect has to come before the helpers that read or write, because it accepts the peer
 * socket they use.
 */
#include <netinet/in.h>
#include <netinet/tcp.h>

#include "dormant/net/peer_test.h"
#include "framework/dormant/core/id_timer.h"
#include "platform/dormant/socket/net_message_center.h"
#include "platform/dormant/socket/socket_manager.h"

namespace Pelagon {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// A frame is a 4-byte length, a 4-byte command and the payload, and the length counts all three.
// The bytes come from the client's own encoder, so only the literal bytes in the send test pin the
// layout down.
std::string Frame(int command, const std::string& payload) {
  const NetBytes frame = SocketManager::DataToBytes(command, {payload.begin(), payload.end()});
  return {frame.begin(), frame.end()};
}

// The test itself is the server, on a blocking socket.
class ThreadedSocket : public PeerTest {
 protected:
  ThreadedSocket() {
    // The port is left at zero, which lets the system choose a free one. It is read back after the
    // bind.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const timeval patience{.tv_sec = 30};
    // The timeout also holds for accept, so a client that never connects fails the test instead of
    // hanging it.
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);

    centre.Init();
    centre.OnMessage = {
        &owner, [this](int command, const NetBytes& data) {
          messages.push_back(std::to_string(command) + ":" + std::string(data.begin(), data.end()));
        }};
    // Long enough that "slow" turns up only where a test shortens it.
    client.SetTimeOut(60'000);
    client.OnConnected.Add(&owner, [this] { notices += "connected "; });
    client.OnReConnected.Add(&owner, [this] { notices += "again "; });
    client.OnClose.Add(&owner, [this] { notices += "closed "; });
    client.OnFailed.Add(&owner, [this] { notices += "failed "; });
    client.OnTimeOut.Add(&owner, [this] { notices += "slow "; });
    client.OnErrorCode.Add(&owner, [this](int code) { notices += std::to_string(code) + " "; });
  }
  ~ThreadedSocket() override {
    close(peer);
    close(listener);
  }

  void Connect() {
    close(peer);
    // Listening starts only here. Until then the bound port refuses connections, which the test of
    // failed attempts relies on.
    listen(listener, 1);
    client.Connect("127.0.0.1", port);
    peer = accept(listener, nullptr, nullptr);
    const int on = 1;
    // Without this the system could join small writes, and a frame sent byte by byte would arrive
    // in fewer pieces.
    setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ExpectNotices("connected ");
  }

  void ExpectNotices(const std::string& expected) {
    // Waits for enough text, not for the right text, so a wrong notice shows up in the comparison
    // instead of running into the time limit.
    Eventually([&] { return notices.size() >= expected.size(); });
    EXPECT_EQ(std::exchange(notices, ""), expected);
  }

  void AwaitMessages(std::size_t count) {
    EXPECT_TRUE(Eventually([&] {
      centre.Update(0);
      return messages.size() >= count;
    }));
  }

  void Write(const std::string& bytes) {
    // Without MSG_NOSIGNAL, a write to a closed connection would raise a signal that ends the
    // whole test program.
    EXPECT_EQ(send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  }

  std::string Read(std::size_t count) {
    std::string bytes(count, 0);
    // A failed recv returns -1, which becomes an empty string here. At the end of the stream the
    // result is shorter than asked.
    bytes.resize(std::max<ssize_t>(recv(peer, bytes.data(), count, MSG_WAITALL), 0));
    return bytes;
  }

  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  int peer = -1;
  int port = 0;
  SocketManager& client = SocketManager::Instance();
  NetMessageCenter& centre = NetMessageCenter::Instance();
  std::string notices;
  std::vector<std::string> messages;
};

TEST(DataBuffer, AStreamMayBeCutAnywhere) {
  // Only the low 16 bits of the command come back: 0x70102 is read as 0x0102, which is 258. The
  // stream has 13 + 8 = 21 bytes, and the cuts at 0 and 21 also feed in an empty part.
  const std::string stream = Frame(0x7'0102, "first") + Frame(3, "");
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    DataBuffer buffer(4);
    std::string frames;
    for (const std::string& part : {stream.substr(0, cut), stream.substr(cut)}) {
      buffer.AddBuffer(NetBytes(part.begin(), part.end()));
      while (const auto frame = buffer.GetData()) {
        frames += std::to_string(frame->protocal) + std::string(frame->data.begin(), frame->data.end()) + " ";
      }
    }
    EXPECT_EQ(frames, "258first 3 ") << cut;
  }
}

TEST_F(ThreadedSocket, SplitAndJoinedFramesArriveWholeWithoutThePings) {
  Connect();
  for (const char byte : Frame(7, "split")) Write({byte});
  // The header's 8 bytes count towards the limit, so this payload makes the longest frame allowed.
  const std::string largest(DataBuffer::kMaxFrameLength - 8, 'x');
  Write(Frame(8, "") + Frame(1, "ping") + Frame(9, largest) + Frame(10, "last"));
  AwaitMessages(4);
  EXPECT_TRUE((messages == std::vector{"7:split"s, "8:"s, "9:" + largest, "10:last"s}));
  EXPECT_EQ(notices, "");
}

TEST_F(ThreadedSocket, SendsKeepTheirOrderAndTheLastOneOutrunsTheClose) {
  Connect();
  const NetBytes large(8 << 20, 'x');  // more than the system takes at once
  client.SendMsg(5, large);
  client.SendMsg(6, {});
  // The 16 bytes are the headers of the two frames, the second of which has no payload.
  EXPECT_TRUE(Read(large.size() + 16) == Frame(5, {large.begin(), large.end()}) + Frame(6, ""));

  Wait(5.1f);
  MirtFramework::TimerManager::Instance().Update(0);
  // The ping that falls due after five seconds has 8 bytes of header and 13 of text.
  EXPECT_EQ(Read(21), Frame(1, "MirtFramework"));

  client.SendMsg(0x01020304, {'h', 'i'});
  client.Close();
  // The length 10 and the command are written lowest byte first. The frame has 10 bytes, and
  // asking for 11 shows that the stream ends right after it.
  EXPECT_EQ(Read(11), "\x0a\0\0\0\4\3\2\1hi"s);
  Wait(6);
  MirtFramework::TimerManager::Instance().Update(0);
  EXPECT_EQ(notices, "closed ");
}

TEST_F(ThreadedSocket, ACorruptLengthEndsTheConnectionAndTheNextStartsClean) {
  // As lengths these are 7, one less than a header, then 0, 4294967295 and 16777217.
  for (const std::string& length : {"\7\0\0\0"s, "\0\0\0\0"s, "\xff\xff\xff\xff"s, "\1\0\0\1"s}) {
    Connect();
    Write(Frame(2, "good") + length + "\2\0\0\0junk"s);
    ExpectNotices("4 again ");
    EXPECT_FALSE(client.IsConnceted());
  }
  // One good frame per round was left waiting, so the new connections must not have thrown them
  // away.
  AwaitMessages(4);
  EXPECT_THAT(messages, testing::Each("2:good"));
}

TEST_F(ThreadedSocket, APeersCloseIsNoticedAndASendAfterItIsDropped) {
  Connect();
  // Only the sending half is shut, so the test could still read anything the client sent
  // afterwards.
  shutdown(peer, SHUT_WR);
  ExpectNotices("again ");
  client.SendMsg(2, {});
  EXPECT_EQ(notices, "again ");
  EXPECT_EQ(Read(1), "");
}

TEST_F(ThreadedSocket, FailedAttemptsSayWhy) {
  client.Connect("no address", port);
  ExpectNotices("1 failed ");
  // Cut to 16 bits this would be the listener's own port, so the number must be checked before it
  // is converted.
  client.Connect("127.0.0.1", 65536 + port);
  ExpectNotices("1 failed ");
  client.Connect("127.0.0.1", port);  // nobody listens yet
  ExpectNotices("2 ");
}

TEST_F(ThreadedSocket, ASlowAttemptIsReportedAndGoesOn) {
  // With its backlog full, the listener lets the next attempt hang.
  listen(listener, 0);
  client.Connect("127.0.0.1", port);
  ExpectNotices("connected ");
  client.Close();
  client.SetTimeOut(1);
  client.Connect("127.0.0.1", port);
  ExpectNotices("closed slow ");
  // Taking the first connection makes room in the queue, and the system's next try for the hanging
  // one gets through.
  peer = accept(listener, nullptr, nullptr);
  ExpectNotices("connected ");
}

// Closing joins the receiving thread, which must not be waiting for a lock that the handler holds.
TEST_F(ThreadedSocket, AHandlerMayCloseWhileFramesPourIn) {
  Connect();
  centre.OnMessage = {&owner, [this](int, const NetBytes&) {
                        Write(Frame(2, "more"));
                        client.Close();
                        messages.emplace_back();
                      }};
  // With one message per update, the frame that the handler itself provokes can't be handled in
  // the same update.
  centre.SetPerFrameHandleCnt(1);
  Write(Frame(2, "quit"));
  AwaitMessages(1);
  Frames(2);
  EXPECT_EQ(notices, "closed ");
}

TEST_F(ThreadedSocket, AnUpdateHandlesThreeMessagesWhateverTheyThrow) {
  std::vector<int> handled;
  centre.OnMessage = {&owner, [&](int command, const NetBytes&) {
                        handled.push_back(command);
                        throw std::runtime_error("bad");
                      }};
  // The messages are queued directly, without a connection. The fourth stays in the queue, and
  // each of the three errors is logged without stopping the next message.
  for (int command = 1; command <= 4; ++command) centre.Enqueue({command, {}});
  centre.Update(0);
  EXPECT_THAT(handled, ElementsAre(1, 2, 3));
  EXPECT_EQ(log.Count("try to handle message error!bad"), 3);
}

}  // namespace
}  // namespace Pelagon
