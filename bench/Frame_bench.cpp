// The drawn frame, for captures: BM_ComposeInnFrame composes one 1080 x 1920 screen of the inn (the game
// scene after a minute of play, its guests in) as a screenshot does, and reports "renderers" (the sprite
// renderers drawn) and "megapixels_per_second". Frames nobody captures are not composed, so the inn's
// own frames (BM_InnHour) pay nothing for it.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/SceneManager.h"
#include "platform/input/Screen.h"
#include "platform/render2d/FrameBuffer.h"
#include "platform/system/Random.h"
#include "platform/system/TimeSpan.h"
#include "platform/testing/World.h"

namespace {

void BM_ComposeInnFrame(benchmark::State& state) {
    auto world = std::make_unique<platform::testkit::World>();
    platform::Screen::SetProfile(platform::DeviceProfile::PhonePortrait());
    platform::Random::InitState(48);
    platform::SceneManager::LoadSceneNow("Scenes/Game");
    world->Advance(platform::TimeSpan::FromSeconds(60));
    platform::PixelBuffer frame;
    for (auto _ : state) {
        platform::FrameBuffer::Compose(frame, 1080, 1920, nullptr);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    (void)platform::FrameBuffer::Screen();
    state.counters["renderers"] = static_cast<double>(platform::FrameBuffer::ScreenRectangles().size());
    state.counters["megapixels_per_second"] =
        benchmark::Counter(1080.0 * 1920.0 / 1e6 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    platform::Screen::ResetProfile();
}
BENCHMARK(BM_ComposeInnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
