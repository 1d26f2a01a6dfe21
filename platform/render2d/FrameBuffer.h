#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render2d/RenderTexture.h"

namespace platform {

// The drawn frame, for captures. A frame is composed only when something reads it: the screen at the
// first read of a frame (Texture2D::ReadPixels with no active render texture), a render texture at the
// first read of its pixels. Each camera that draws into the target, by depth, fills its pixel rectangle
// with its background colour and then draws every visible sprite renderer of its culling mask in
// sorting order (sorting layer, order in layer, then farther first): the renderer's rectangle on screen,
// with its sprite's applied pixels tinted by its colour where its texture has them, else its colour.
class FrameBuffer {
public:
    struct RectInt {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // A renderer drawn on the screen: its object's name and the pixels it covered.
    struct DrawnRect {
        std::string name;
        RectInt pixels;
    };
    // The screen as this frame draws it (Screen::width() x Screen::height()).
    static const PixelBuffer& Screen();
    // Draws the cameras that target `target` (null: the screen) into `out`, sized width x height, now.
    static void Compose(PixelBuffer& out, int width, int height, const RenderTexture* target);
    // The renderers the screen's last composition drew, in drawing order.
    static const std::vector<DrawnRect>& ScreenRectangles();
    // Frames composed since the world started (the screen's and render textures'), for tests and benchmarks.
    static int64_t Compositions();
    // A new world: no screen frame kept, no active render texture.
    static void Reset();
};

}  // namespace platform
