#pragma once

#include <string>

#include "engine/host/host.h"

// What the desktop host asks of Linux itself. Failures throw std::runtime_error.
namespace Pelagon {

// Start-up is mostly page faults, from atlases and music passing through fresh memory. This has the heap
// reuse large blocks and ask for large pages.
void PrepareHeap();

// $XDG_DATA_HOME/pelagon, or ~/.local/share/pelagon.
std::string DefaultDataFolder();
// "content" beside the program, or ../share/pelagon from there.
std::string FindContentFolder();
// From the state of the network interfaces: nothing is sent.
Reachability ProbeNetwork();

// Keeps other copies of the program out of a folder. The system lets go of it however the process ends.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _descriptor;
};

}  // namespace Pelagon
