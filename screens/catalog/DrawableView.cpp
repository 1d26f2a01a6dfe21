/*
 * Shows one drawable's icon and small icon on the images the scene assigns. SetDrawable drops the
 * previous drawable, subscribes to the new one's change event and runs RefreshVisuals, which sets
 * the small icon at once and starts an asynchronous load for the icon. _iconLoad holds at most one
 * load, and its completion shows the sprite only while that load and its data are still current.
 */
#include "screens/catalog/DrawableView.h"

#include "economy/products/ProductRecords.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(DrawableView);

void DrawableView::DisplayProperty(ICatalogable* product) { SetDrawable(dynamic_cast<IDrawable*>(product)); }

void DrawableView::SetDrawable(IDrawable* drawable) {
    Release();
    _currentDrawable = platform::InterfaceRef<IDrawable>::FromObject(dynamic_cast<platform::Object*>(drawable));
    _currentDrawableData = nullptr;
    if (!drawable) return;
    _drawableChanged = drawable->DrawableChanged().Subscribe([this](const Data::DrawableData* data) { OnDrawableChanged(data); });
    RefreshVisuals(drawable->DrawableData());
}

void DrawableView::Release() {
    SetIcon(_loadingSprite.Get());
    // The images are switched to the loading sprite first, so none still shows the loaded icon
    // when its handle is released.
    _drawableChanged.Reset();
    ReleaseLoaded();
}

void DrawableView::ReleaseLoaded() {
    if (_iconLoad.IsValid()) platform::Addressables::Release(_iconLoad);
    _iconLoad = {};
}

void DrawableView::RefreshVisuals(Data::DrawableData* data) {
    _currentDrawableData = data;
    if (!data) return;
    if (_smallIcon || !_smallIcons.empty()) SetSmallIcon(data->SmallIcon());
    // A view with only small icons stops here and loads nothing.
    if (!_icon && _icons.empty()) return;
    const platform::AssetReferenceSprite& reference = data->Icon();
    if (reference.AssetGUID().empty()) {
        platform::Log::Warning("[DrawableView] The product shown on \"" + gameObject()->Name() + "\" has no icon; none is shown.");
        return;
    }
    // The old handle must go before the next line overwrites it, or its load could no longer be
    // released.
    ReleaseLoaded();
    _iconLoad = platform::Addressables::LoadAssetAsync<platform::Sprite>(reference.RuntimeKey());
    std::weak_ptr<bool> alive = _alive;
    const auto request = _iconLoad;
    request.OnCompleted([this, alive, request, data](platform::AsyncOperationHandle<platform::Sprite> done) {
        // Checked before any member is read, since the view may be gone by now.
        if (alive.expired()) return;
        // A load the view gave up (it moved on or was released) shows nothing.
        if (!(_iconLoad == request) || _currentDrawableData != data) return;
        if (done.Succeeded() && done.Result()) SetIcon(done.Result());
    });
}

void DrawableView::SetSmallIcon(platform::Sprite* sprite) {
    auto show = [sprite](platform::Image* image) {
        if (!image) return;
        image->SetSprite(sprite);
        image->gameObject()->SetActive(sprite != nullptr);
    };
    show(_smallIcon.Get());
    for (const auto& image : _smallIcons) show(image.Get());
}

void DrawableView::SetIcon(platform::Sprite* sprite) {
    if (_icon) _icon->SetSprite(sprite);
    for (const auto& image : _icons)
        if (image) image->SetSprite(sprite);
}

void DrawableView::OnDrawableChanged(const Data::DrawableData* data) {
    // RefreshVisuals releases a load only when it starts another; with null data or no icon it
    // returns earlier, so the old load is dropped here.
    if (_currentDrawableData != data) ReleaseLoaded();
    RefreshVisuals(const_cast<Data::DrawableData*>(data));
}

void DrawableView::OnDestroy() {
    Release();
    // The view holds the only shared owner, so this expires the weak copy in every pending
    // completion.
    _alive.reset();
}

void DrawableView::Deserialize(platform::SceneReader& r) {
    r.ReadAsset("_loadingSprite", _loadingSprite);
    r.ReadRef("_icon", _icon);
    r.ReadRefs("_icons", _icons);
    r.ReadRef("_smallIcon", _smallIcon);
    r.ReadRefs("_smallIcons", _smallIcons);
}

}  // namespace Fennmoor::Nookhaven::View
