#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render2d/RenderTexture.h"
#include "platform/render2d/Vector.h"

namespace platform {

// The drawn frame, for captures. A frame is composed only when something reads it: the screen at the
// first read of a frame (Texture2D::ReadPixels with no active render texture), a render texture at the
// first read of its pixels. Each camera that draws into the target, by depth, fills its pixel rectangle
// with its background colour and then draws every visible sprite renderer of its culling mask in
// sorting order (sorting layer, order in layer, then farther first): the renderer's rectangle on screen,
// with its sprite's applied pixels tinted by its colour where its texture has them, else filled with its
// colour times its sprite's own colour (SpriteColour).
class FrameBuffer {
public:
    struct RectInt {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // A renderer drawn on the screen: its object's name, the pixels it covered, its sprite's name ("" for none)
    // and, for a renderer of the world, the centre of its box in the world.
    struct DrawnRect {
        std::string name;
        RectInt pixels;
        std::string sprite;
        Vector3 world;
    };
    // The screen as this frame draws it (Screen::width() x Screen::height()).
    static const PixelBuffer& Screen();
    // Draws the cameras that target `target` (null: the screen) into `out`, sized width x height, now.
    static void Compose(PixelBuffer& out, int width, int height, const RenderTexture* target);
    // The colour a sprite whose texture holds no pixels is drawn in: for a sprite of the content (a sprite
    // asset or an atlas's), one derived from its name, the same in every run, so that sprites of different
    // names differ; white for no sprite and for one made while running.
    static Color32 SpriteColour(const class Sprite* sprite);
    // Fills the pixels whose centres lie in [x0, x1) x [y0, y1) and inside `clip` with a sprite tinted by
    // `tint`: its texels (nearest, mirrored by the flips) where its texture has them, else its colour.
    // Notes the rectangle under `name` in `noted` when one is given.
    static void DrawSprite(PixelBuffer& out, float x0, float y0, float x1, float y1, const class Sprite* sprite, Color tint, bool flipX,
                           bool flipY, RectInt clip, const std::string& name = {}, std::vector<DrawnRect>* noted = nullptr);
    // The renderers the screen's last composition drew, in drawing order.
    static const std::vector<DrawnRect>& ScreenRectangles();
    // Frames composed since the world started (the screen's and render textures'), for tests and benchmarks.
    static int64_t Compositions();
    // A new world: no screen frame kept, no active render texture.
    static void Reset();
};

}  // namespace platform
