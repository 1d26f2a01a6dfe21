#pragma once
#include <memory>
#include <vector>

#include "platform/assets/AsyncOperationHandle.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/Event.h"
#include "platform/ui/Graphic.h"
#include "screens/catalog/ItemPropertyDisplayer.h"

namespace Fennmoor::Nookhaven::Data {
class DrawableData;
}

namespace Fennmoor::Nookhaven::View {

// The product's icon on one or more images and its small icon on others. Icons load through the
// addressable loader; every load this view starts is released when the view moves on, and a load
// that finishes after the view moved to another product is released and never shown.
//
// Scene data: {"type": "DrawableView", "_loadingSprite": sprite path, "_icon": path, "_icons": [paths],
// "_smallIcon": path, "_smallIcons": [paths]}.
class DrawableView : public ItemPropertyDisplayer {
public:
    void DisplayProperty(ICatalogable* product) override;
    void SetDrawable(IDrawable* drawable);
    void Release();
    void RefreshVisuals(Data::DrawableData* data);
    void SetSmallIcon(platform::Sprite* sprite);
    void SetIcon(platform::Sprite* sprite);

    Data::DrawableData* CurrentDrawableData() const { return _currentDrawableData; }
    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnDrawableChanged(const Data::DrawableData* data);
    // Forgets the icon this view loaded, releasing it.
    void ReleaseLoaded();

    platform::Ref<platform::Sprite> _loadingSprite;
    platform::Ref<platform::Image> _icon;
    std::vector<platform::Ref<platform::Image>> _icons;
    platform::Ref<platform::Image> _smallIcon;
    std::vector<platform::Ref<platform::Image>> _smallIcons;
    platform::InterfaceRef<IDrawable> _currentDrawable;
    Data::DrawableData* _currentDrawableData = nullptr;
    platform::ScopedSubscription _drawableChanged;
    // The icon load this view holds, released when the view moves on, so a load that finishes late is
    // never shown. The token tells a completion whether the view still exists.
    platform::AsyncOperationHandle<platform::Sprite> _iconLoad;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Fennmoor::Nookhaven::View
