#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace Pelagon::Bake {

// Calls work(0) to work(count - 1) on all cores. If some throw, the others still run, and then the
// error with the lowest index is rethrown, whichever came first in time.
template <class Work>
void ParallelFor(size_t count, Work work) {
  std::vector<std::exception_ptr> errors(count);
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> threads;
    const size_t workers = std::min<size_t>(count, std::thread::hardware_concurrency());
    for (size_t i = 1; i < workers; ++i) threads.emplace_back(drain);
    drain();
  }
  for (const auto& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

}  // namespace Pelagon::Bake
