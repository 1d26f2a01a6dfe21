#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render2d/Sprite.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

// Where a sprite sequence shows its current frame.
class SequenceRenderer : public platform::Behaviour {
public:
    virtual void SetSprite(platform::Sprite* sprite) = 0;
};

// Shows the frame on every sprite renderer of its list, in list order.
class SequenceSpriteRenderer : public SequenceRenderer {
public:
    std::vector<platform::Ref<platform::SpriteRenderer>> _renderers;
    void SetSprite(platform::Sprite* sprite) override;
    void Deserialize(platform::SceneReader& reader) override;
};

// Shows the frame on every UI image of its list, in list order.
class SequenceImageRenderer : public SequenceRenderer {
public:
    std::vector<platform::Ref<platform::Image>> _renderers;
    void SetSprite(platform::Sprite* sprite) override;
    void Deserialize(platform::SceneReader& reader) override;
};
