#pragma once
#include <vector>

#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Sprite.h"
#include "shell/view/SequenceRenderer.h"

// An ordered list of sprites with a current frame, shown through a SequenceRenderer. Stepping plays the
// frames once, wraps to the first, or goes back and forth. Lists of one frame or none step in place.
class SpriteSequence : public platform::Behaviour {
public:
    enum class LoopType { None = 0, Repeat = 1, Yoyo = 2 };

    std::vector<platform::Ref<platform::Sprite>> _sprites;
    platform::Ref<SequenceRenderer> _targetRenderer;
    LoopType _loopType = LoopType::None;
    platform::SceneEvent<> _sequenceUpdated;           // after a step of a None or Repeat sequence
    platform::SceneEvent<> _sequenceCompleted;         // a None sequence reached its last frame
    platform::SceneEvent<> _sequenceRepeated;          // a Repeat sequence wrapped to the first frame
    platform::SceneEvent<> _sequenceDirectionChanged;  // a Yoyo sequence turned

    std::vector<platform::Ref<platform::Sprite>>& Sprites() { return _sprites; }
    int CurrentFrame() const { return _currentFrame; }
    int GetFramesCount() const { return static_cast<int>(_sprites.size()); }

    // Sets the frame and shows its sprite (when the frame has one).
    void SetCurrentFrame(int frame);
    void SetCurrentFrameWithoutUpdate(int frame) { _currentFrame = frame; }
    // One step by the loop type, then shows the new current frame.
    void NextSprite();
    // A None sequence at or past its last frame.
    bool IsCompleted() const;

    void Deserialize(platform::SceneReader& reader) override;

private:
    void Show();

    int _currentFrame = 0;
    bool _goForward = false;  // a fresh Yoyo sequence turns on its first step from frame 0
};
