#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"

namespace Bogstead {

class PlaceController;

// The places of the older simulation: which have room, which one is selected (one at a time), and every
// spot released in any of them.
//
// Scene data: {"type": "Bogstead.PlacesManager", "_places": [paths]}; the water's double tap binds to
// "OnWaterDoubleTaped".
class PlacesManager : public platform::Behaviour {
public:
    platform::Event<PlaceController*> SpotReleased;

    PlaceController* SelectedPlace() const;
    bool HasAvailableSpace() const;
    // A place with room, drawn uniformly, or none.
    PlaceController* GetAvailableSpace() const;
    // Deselects the selected place, which stays remembered.
    void OnWaterDoubleTaped();

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnPlaceSelected(PlaceController* place);
    void StopWatchingDeselection();

    std::vector<platform::Ref<PlaceController>> _places;
    platform::Ref<PlaceController> _placeSelected;
    platform::Listening _deselected;
};

}  // namespace Bogstead
