#pragma once
#include <vector>

#include "platform/render2d/FrameBuffer.h"

namespace platform {

// The UI as a capture draws it over the world's cameras: every screen-space canvas (camera canvases first,
// then overlay ones, each by sorting layer and order) draws its shown images and texts in their drawing
// order as their rectangles on screen: an image filled with its shown colour times its sprite's (its texels,
// or the colour of its sprite's name, FrameBuffer::SpriteColour; white without a sprite), a text with its
// shown colour at a third of its opacity, so that the button under a label still shows.
class CanvasCapture {
public:
    // Draws the canvases over `out` (the screen's pixels); notes each rectangle drawn in `noted` when given.
    static void DrawScreenCanvases(PixelBuffer& out, std::vector<FrameBuffer::DrawnRect>* noted = nullptr);
};

}  // namespace platform
