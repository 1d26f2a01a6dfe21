#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Sprite.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

// Where a sprite sequence shows its current frame.
class SequenceRenderer : public platform::Behaviour {
public:
    virtual void SetSprite(platform::Sprite* sprite) = 0;
};

// Shows the frame on every element of its `_renderers` list from scene data, in list order.
template <typename Element>
class SequenceRendererList : public SequenceRenderer {
public:
    std::vector<platform::Ref<Element>> _renderers;
    void SetSprite(platform::Sprite* sprite) override {
        for (auto& r : _renderers)
            if (r) r->SetSprite(sprite);
    }
    void Deserialize(platform::SceneReader& reader) override { reader.ReadRefs("_renderers", _renderers); }
};

// Sprite renderers in the scene.
class SequenceSpriteRenderer : public SequenceRendererList<platform::SpriteRenderer> {};
// UI images.
class SequenceImageRenderer : public SequenceRendererList<platform::Image> {};
