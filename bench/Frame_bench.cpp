// The drawn frame, for captures: BM_ComposeInnFrame/N composes one 1080 x 1920 screen of the game scene
// as a screenshot does, with N figures of 64 x 64 textured pixels (about guest size) spread over the view
// besides the scene's own renderers, and reports "renderers" (the sprite renderers drawn) and
// "megapixels_per_second". Frames nobody captures are not composed, so the inn's own frames (BM_InnHour)
// pay nothing for it.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Screen.h"
#include "platform/render2d/FrameBuffer.h"
#include "platform/render2d/Sprite.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/render2d/Texture2D.h"
#include "platform/system/Random.h"
#include "platform/system/TimeSpan.h"
#include "platform/testing/World.h"

namespace {

void BM_ComposeInnFrame(benchmark::State& state) {
    auto world = std::make_unique<platform::testkit::World>();
    platform::Screen::SetProfile(platform::DeviceProfile::PhonePortrait());
    platform::Random::InitState(48);
    platform::SceneManager::LoadSceneNow("Scenes/Game");
    world->Advance(platform::TimeSpan::FromSeconds(10));
    platform::Texture2D* figure = platform::Texture2D::Create(64, 64, platform::TextureFormat::ARGB32, false, "Figure");
    std::vector<platform::Color32> texels(64 * 64);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = platform::Color32(static_cast<uint8_t>(i), 90, 160, i % 7 ? 255 : 0);
    figure->SetPixels32(texels);
    figure->Apply();
    platform::Sprite* sprite = platform::Sprite::Create(figure, platform::Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100);
    for (int i = 0; i < state.range(0); ++i) {
        auto* r = platform::GameObject::Create("Figure")->AddComponent<platform::SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingOrder(i % 5);
        r->transform()->SetPosition({platform::Random::Range(-2.5f, 2.5f), platform::Random::Range(-4.5f, 4.5f), 0});
    }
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
BENCHMARK(BM_ComposeInnFrame)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
