#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/patterns/SceneSingleton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Canvas;
class CanvasGroup;
class GameObject;
class SortingGroup;
}  // namespace platform

namespace Fennmoor::Highlight {

class Highlightable;

// Lifts the objects a tutorial step asks the player to act on above a full-screen blocker that dims the
// game (Dark) or stays see-through (Transparent) and takes every other touch: their canvases or sorting
// groups move to the highlight sorting layer, world objects to the highlight physics layer. It remembers
// how to put each object back, and fades the blocker in and out. A scene singleton of its scene.
//
// Scene data: {"type": "HighlightSystem", "HighlightLayer": "Highlight", "HighlightOrder": 1,
// "PhysicsLayer": 14, "_fadeDuration": 0.3, "_highlightBlocker": path, "_highlightCanvasGroup": path}.
class HighlightSystem : public Framework::Utilities::Patterns::SceneSingleton<HighlightSystem> {
public:
    enum class HighlightType { Dark = 0, Transparent = 1 };

    // Something lifted that knows how to go back.
    class IHighlightable {
    public:
        virtual ~IHighlightable() = default;
        virtual void Highlight(const std::string& sortingLayer, int sortingOrder, int physicsLayer) = 0;
        virtual void RemoveHighlight() = 0;
    };

    // The state of one lifted canvas or sorting group before it was lifted. A record whose canvas,
    // group or object has been destroyed since is passed over.
    class SortingSettings : public IHighlightable {
    public:
        bool Override = false;
        std::string SortingLayer;
        int SortingOrder = 0;
        platform::Ref<platform::Canvas> Canvas;
        platform::Ref<platform::SortingGroup> Group;
        bool HasGroupByDefault = false;
        int PhysicsLayer = 0;
        bool HasCanvasByDefault = false;

        void Highlight(const std::string& sortingLayer, int sortingOrder, int physicsLayer) override;
        // A canvas or group the system added goes (with the canvas's raycaster); one that was there gets
        // its sorting back. A group's object gets its physics layer back.
        void RemoveHighlight() override;
    };

    std::string HighlightLayer = "Highlight";
    int HighlightOrder = 1;
    int PhysicsLayer = 0;

    // Lifts the object (once until the next removal) and shows the blocker of the type.
    void AddToHighlight(platform::GameObject* object, HighlightType type);
    void ShowBlocker(HighlightType type);
    // Puts everything lifted back and fades the blocker out, then deactivates it.
    void RemoveHighlight();
    void HighlightCanvas(platform::Canvas* canvas, bool byDefault);
    void HighlightSortingGroup(platform::SortingGroup* group, bool byDefault);

    platform::GameObject* Blocker() const { return _highlightBlocker.Get(); }
    platform::CanvasGroup* BlockerGroup() const { return _highlightCanvasGroup.Get(); }
    float FadeDuration() const { return _fadeDuration; }

    void Deserialize(platform::SceneReader& reader) override;

protected:
    void InitializeSingleton() override;

private:
    // A record of the system, or an object's Highlightable, and the object lifted.
    struct Lifted {
        platform::Ref<platform::GameObject> object;
        std::unique_ptr<SortingSettings> settings;
        platform::Ref<Highlightable> highlightable;
    };
    bool IsLifted(const platform::GameObject* object) const;

    float _fadeDuration = 0.3f;
    platform::Ref<platform::GameObject> _highlightBlocker;
    platform::Ref<platform::CanvasGroup> _highlightCanvasGroup;
    std::vector<Lifted> _currentHighlightedObjects;
};

// Names exactly which canvases and sorting groups of an object are lifted; their state before the first
// lift is recorded when it is created.
//
// Scene data: {"type": "Highlightable", "_highlightableCanvases": [paths], "_highlightableGroups": [paths]}.
class Highlightable : public platform::Behaviour, public HighlightSystem::IHighlightable {
public:
    void RegisterDefaultState();
    void Highlight(const std::string& sortingLayer, int sortingOrder, int physicsLayer) override;
    void RemoveHighlight() override;

    void Awake() override { RegisterDefaultState(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::vector<platform::Ref<platform::Canvas>> _highlightableCanvases;
    std::vector<platform::Ref<platform::SortingGroup>> _highlightableGroups;
    std::vector<HighlightSystem::SortingSettings> _defaultSortingSettings;
    bool _defaultStateSaved = false;
};

}  // namespace Fennmoor::Highlight
