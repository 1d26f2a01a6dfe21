/*
 * Makes render textures and fills their pixels on demand, at most once a frame unless they are
 * released in between. One shared reference holds the active texture, and a texture that is
 * destroyed while active clears it.
 */
#include "platform/render2d/RenderTexture.h"


#include "platform/engine/Time.h"
#include "platform/render2d/FrameBuffer.h"
#include "platform/render2d/RuntimeAssets.h"
#include "platform/render2d/Texture2D.h"
#include "platform/system/Log.h"

namespace platform {

namespace {
Ref<RenderTexture>& Active() {
    static Ref<RenderTexture> active;
    return active;
}
}  // namespace

RenderTexture* RenderTexture::Create(int w, int h, int depth, std::string name) {
    auto t = std::make_unique<RenderTexture>();
    t->SetName(std::move(name));
    t->depth = depth;
    // A refused size still returns a texture, but its sides stay 0, so Pixels never composes it.
    if (w < 1 || h < 1 || w > Texture2D::kMaxSide || h > Texture2D::kMaxSide)
        Log::Error("[RenderTexture] A render texture of " + std::to_string(w) + " x " + std::to_string(h) +
                   " pixels cannot be made: each side must be 1 to " + std::to_string(Texture2D::kMaxSide) + ".");
    else {
        t->width = w;
        t->height = h;
    }
    return RuntimeAssets::Keep(std::move(t));
}

RenderTexture* RenderTexture::active() { return Active().Get(); }
void RenderTexture::SetActive(RenderTexture* texture) { Active() = texture; }

void RenderTexture::Release() {
    // The fresh buffer's composedFrame is -1 again, so a read later in the same frame composes
    // anew.
    _buffer = {};
    _created = false;
}

const PixelBuffer& RenderTexture::Pixels() {
    // The frame number is the cache key: further reads in one frame return the same pixels.
    if (width > 0 && height > 0 && _buffer.composedFrame != Time::frameCount()) {
        FrameBuffer::Compose(_buffer, width, height, this);
        _buffer.composedFrame = Time::frameCount();
        _created = true;
    }
    return _buffer;
}

void RenderTexture::OnObjectDestroyed() {
    Release();
    if (Active().Get() == this) Active().Reset();
}

}  // namespace platform
