/*
 * Steps an index through a list of sprites and hands the chosen sprite to a target renderer.
 * NextSprite moves the index by the loop type, fires the matching events and ends in Show;
 * SetCurrentFrame goes straight to Show and fires none. The index may hold any value, so Show
 * checks its range before use.
 */
#include "shell/view/SpriteSequence.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

NH_REGISTER_COMPONENT(SpriteSequence);
NH_REGISTER_COMPONENT(SequenceSpriteRenderer);
NH_REGISTER_COMPONENT(SequenceImageRenderer);

namespace {
void RegisterSequenceMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("SpriteSequence", "NextSprite", &SpriteSequence::NextSprite);
    R::RegisterMethod("SpriteSequence", "SetCurrentFrame", &SpriteSequence::SetCurrentFrame);
}
}  // namespace
NH_STATIC_INIT(RegisterSequenceMethods);

void SpriteSequence::Show() {
    if (_currentFrame < 0 || _currentFrame >= GetFramesCount() || !_targetRenderer) return;
    // An empty frame sends nothing, so the target keeps the sprite it was given before.
    if (platform::Sprite* sprite = _sprites[static_cast<size_t>(_currentFrame)].Get()) _targetRenderer->SetSprite(sprite);
}

void SpriteSequence::SetCurrentFrame(int frame) {
    _currentFrame = frame;
    Show();
}

bool SpriteSequence::IsCompleted() const {
    // An empty list counts as complete too: index 0 is not below -1.
    return _loopType == LoopType::None && _currentFrame >= GetFramesCount() - 1;
}

void SpriteSequence::NextSprite() {
    const int n = GetFramesCount();
    // A reference to the member, so a listener that changes the frame during an event also changes
    // what the closing Show displays.
    int& c = _currentFrame;
    switch (_loopType) {
        case LoopType::None:
            // With three frames, 0 to 1 fires updated, 1 to 2 fires updated and then completed,
            // and a further step at 2 moves nothing and fires nothing.
            if (c < n - 2) {
                ++c;
                _sequenceUpdated.Invoke();
            } else if (c < n - 1) {
                ++c;
                _sequenceUpdated.Invoke();
                _sequenceCompleted.Invoke();
            }
            break;
        case LoopType::Repeat:
            ++c;
            if (c > n - 1) {
                // The wrap fires repeated first, then the common updated below.
                c = 0;
                _sequenceRepeated.Invoke();
            }
            _sequenceUpdated.Invoke();
            break;
        case LoopType::Yoyo:
            // A turn also moves, so an end frame is not held for two steps: with three frames the
            // index runs 1, 2, 1, 0, 1.
            if (_goForward) {
                if (c < n - 1) ++c;
                else {
                    _goForward = false;
                    --c;
                    _sequenceDirectionChanged.Invoke();
                }
            } else {
                if (c > 0) --c;
                else {
                    _goForward = true;
                    ++c;
                    _sequenceDirectionChanged.Invoke();
                }
            }
            // One frame or none has nowhere to go: it turns in place.
            c = std::clamp(c, 0, std::max(n - 1, 0));
            break;
    }
    Show();
}

void SpriteSequence::Deserialize(platform::SceneReader& r) {
    std::vector<std::string> paths;
    if (r.Read("_sprites", paths)) {
        _sprites.clear();
        // An empty path still takes a slot, which keeps the indices of later frames in place.
        for (const std::string& p : paths) _sprites.emplace_back(p.empty() ? nullptr : platform::Sprite::Find(p));
    }
    r.ReadRef("_targetRenderer", _targetRenderer);
    r.Read("_loopType", _loopType);
    r.ReadEvent("_sequenceUpdated", _sequenceUpdated);
    r.ReadEvent("_sequenceCompleted", _sequenceCompleted);
    r.ReadEvent("_sequenceRepeated", _sequenceRepeated);
    r.ReadEvent("_sequenceDirectionChanged", _sequenceDirectionChanged);
    r.Read("_currentFrame", _currentFrame);
}
