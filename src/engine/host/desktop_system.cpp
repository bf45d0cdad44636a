/*
 * Gets from Linux what the desktop host needs around its window: a tuned heap, the folders, the
 * state of the network and a lock on the data folder. The functions share no state and can be
 * called on their own, while the lock lasts as long as its object. Heap tuning affects only later
 * allocations, so it belongs before the large ones.
 */
#include "engine/host/desktop_system.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace Pelagon {
namespace {

bool LeadsOutside(const ifaddrs& interface) {
  if (!interface.ifa_addr || !(interface.ifa_flags & IFF_RUNNING) || (interface.ifa_flags & IFF_LOOPBACK))
    return false;
  // The list also has entries for other address families, such as link-layer ones, which don't
  // show that an interface has an IP address.
  if (interface.ifa_addr->sa_family != AF_INET6) return interface.ifa_addr->sa_family == AF_INET;
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
}

}  // namespace

std::string DefaultDataFolder() {
  // The standard has a relative path ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/pelagon";
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) throw std::runtime_error("nowhere to save: neither XDG_DATA_HOME nor HOME is set");
  return std::string(home) + "/.local/share/pelagon";
}

void PrepareHeap() {
  constexpr int kLargestBlock = 32 << 20;
  constexpr int kReserve = 160 << 20;  // address space only, until it is used
  // Blocks below 32 MiB now come from the heap rather than from mappings of their own, which would
  // go back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, kLargestBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kReserve);
  mallopt(M_TOP_PAD, kReserve);

  // A block that the heap must grow for makes it take the reserve.
  char* start = static_cast<char*>(sbrk(0));
  // At 16 MiB this stays under the mapping threshold, so the heap itself grows, by the block and
  // the 160 MiB reserve. Freeing it returns nothing, as trimming starts at 320 MiB. The volatile
  // pointer keeps the compiler from dropping the unused pair.
  void* volatile block = std::malloc(kLargestBlock / 2);
  std::free(block);
  madvise(start, static_cast<char*>(sbrk(0)) - start, MADV_HUGEPAGE);
}

std::string FindContentFolder() {
  const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // For a program in /usr/bin this tries /usr/bin/content and then /usr/share/pelagon.
  for (const auto& folder : {beside / "content", beside.parent_path() / "share/pelagon"}) {
    if (std::filesystem::exists(folder / "sprites.json")) return folder;
  }
  throw std::runtime_error("the game's content is missing from " + (beside / "content").string());
}

Reachability ProbeNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return Reachability::NotReachable;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

  Reachability best = Reachability::NotReachable;
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (!LeadsOutside(*interface)) continue;
    const bool isModem = std::string_view(interface->ifa_name).starts_with("ww");
    // This relies on the order of the enumerators: a local network outranks a carrier when both
    // are up.
    best = std::max(best, isModem ? Reachability::ViaCarrier : Reachability::ViaLocalNetwork);
  }
  return best;
}

// A folder that can't be locked at all is no reason not to play.
FolderLock::FolderLock(const std::string& folder)
    : _descriptor(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
  // Only EWOULDBLOCK means that another holder has the lock. The descriptor stays open because
  // closing it releases the lock.
  if (_descriptor < 0 || ::flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  ::close(_descriptor);
  throw std::runtime_error("another copy of the game is already running on " + folder);
}

FolderLock::~FolderLock() {
  if (_descriptor >= 0) ::close(_descriptor);
}

}  // namespace Pelagon
