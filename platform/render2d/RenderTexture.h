#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/render2d/Color.h"

namespace platform {

// Pixels something is drawn into: the screen or a render texture. Rows from the bottom up.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
    int64_t composedFrame = -1;  // the frame they show, -1 for none yet
    const Color32* At(int x, int y) const { return &pixels[static_cast<size_t>(y) * width + x]; }
};

// A texture cameras draw into instead of the screen (`Camera::SetTargetTexture`). Its pixels are made
// in a frame where they are read (the active render texture for Texture2D::ReadPixels), as the cameras
// that target it see that frame. Made while running, owned by the world; Release or destroying it
// frees its pixels.
class RenderTexture : public Asset {
public:
    int width = 0;
    int height = 0;
    int depth = 0;  // bits of the depth buffer asked for (kept, not used: sprites sort by their order)

    // A side outside 1..Texture2D::kMaxSide is logged and gives a texture of no pixels.
    static RenderTexture* Create(int width, int height, int depth, std::string name = "RenderTexture");
    // The target Texture2D::ReadPixels reads; none: the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

    bool IsCreated() const { return _created; }
    // Frees its pixels (they come back, cleared, at the next draw).
    void Release();
    // Its pixels as this frame draws them.
    const PixelBuffer& Pixels();

protected:
    void OnObjectDestroyed() override;

private:
    PixelBuffer _buffer;
    bool _created = false;
};

}  // namespace platform
