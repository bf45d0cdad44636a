#pragma once

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>

#include "support/engine_test.h"

namespace Pelagon {

// peer.py in a process of its own, of a kind such as "ftp" or "ftp-dos". Debian's Python is named in full,
// because it has the FTP server.
class Peer {
 public:
  Peer(std::string kind, std::string folder) {
    FileSystem().CreateFolders(folder);
    std::array<int, 2> ends{};
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
    _line = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int target : {STDIN_FILENO, STDOUT_FILENO})
      posix_spawn_file_actions_adddup2(&actions, ends[1], target);
    std::string python = "/usr/bin/python3", script = PELAGON_PEER_SCRIPT;
    const std::array<char*, 5> arguments{python.data(), script.data(), kind.data(), folder.data(), nullptr};
    posix_spawn(&_process, python.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);

    for (char digit = 0; read(_line, &digit, 1) == 1 && digit != '\n';) port = port * 10 + (digit - '0');
    if (port == 0) throw std::runtime_error("the " + kind + " peer didn't start");
    address = kind.substr(0, kind.find('-')) + "://127.0.0.1:" + std::to_string(port);
  }
  Peer(const Peer&) = delete;
  ~Peer() {
    close(_line);
    waitpid(_process, nullptr, 0);
  }

  int port = 0;
  std::string address;

 private:
  int _line = -1;
  pid_t _process = 0;
};

// For tests whose other side runs on the real clock.
class PeerTest : public EngineTest {
 protected:
  // Runs frames, in which no game time passes, until it holds. The limit only ends a test that has failed.
  bool Eventually(const std::function<bool()>& holds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!holds()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      engine->Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  void Finish(Routine routine) {
    const RoutineHandle run = Routines::Start(&owner, std::move(routine));
    EXPECT_TRUE(Eventually([run] { return !run.Running(); }));
  }

  FileSystem files;
  const std::string served = host.DataFolder() + "/served";
};

}  // namespace Pelagon
