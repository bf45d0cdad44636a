/*
 * Times the framework's timers and object pool inside whole engine frames, and counts the heap
 * allocations that they still make once warm. The replaced operator new counts, RunFrames runs the
 * given work on a headless host before and during the timed loop, and the difference in the count
 * becomes a figure per frame.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/engine.h"
#include "engine/host/headless_host.h"
#include "framework/pools/resource_manager.h"
#include "framework/timer.h"
#include "framework/update_manager.h"

namespace {

// One count per thread, so what other threads allocate stays out of the figure and the counting
// needs no lock.
thread_local std::size_t allocations = 0;

}  // namespace

// Not inlined, or the compiler takes the pair for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Pelagon {
namespace {

constexpr int kPerFrame = 20;
constexpr int kWarmUpFrames = 200;

// Runs `work` kPerFrame times in each frame, and counts what the warm frames allocate.
template <class Work>
void RunFrames(benchmark::State& state, Work work) {
  HeadlessHost host(PELAGON_CONTENT_DIR);
  host.content["Things/PooledShell.json"] = R"({"children": [{"name": "pearl"}]})";
  Engine engine(host);
  const Ref<SceneObject> owner = Scene::Create("Owner");
  const auto frame = [&] {
    for (int i = 0; i < kPerFrame; ++i) work(owner);
    host.Advance(1.0 / 60);
    engine.Frame();
  };
  // At 1/60 s a frame this is about 3.3 s, many times the 0.1 that WarmTimers asks for, so early
  // timers can run out before the counting starts.
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  const std::size_t before = allocations;
  for (auto _ : state) frame();
  const auto made = static_cast<double>(allocations - before);
  // The library divides by the iterations: 300 allocations over 100 frames are shown as 3.
  state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

void WarmTimers(benchmark::State& state) {
  RunFrames(state, [](Ref<SceneObject> owner) {
    Extension::StartTimer(
        owner.Get(), 0.1f, 2, [] {}, [] {});
    Extension::AddUpdateListener(
        owner.Get(), UpdaterType::Update, [] { return true; }, nullptr, [] {});
    Foundation::Timer::Instance()->Register(0.1f, 2, {owner, [] {}});
  });
}
BENCHMARK(WarmTimers);

void WarmPool(benchmark::State& state) {
  RunFrames(state, [](Ref<SceneObject> owner) {
    // The shell goes back within the same call, so the 20 calls of a frame have at most one out at
    // a time.
    const Ref<SceneObject> shell =
        ResourceManager::Instance()->GetObjectFromPool("Things/PooledShell", true, 1);
    shell->SetParent(owner);
    ResourceManager::Instance()->ReturnObjectToPool(shell);
  });
}
BENCHMARK(WarmPool);

}  // namespace
}  // namespace Pelagon
