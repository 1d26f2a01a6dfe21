/*
 * Hands the textures of promoted games from one owner to the next and sends the analytics events
 * about those games. A PictureDownload owns the decoded texture until Take() gives it away;
 * ShownPicture::Show then accepts such a texture and keeps it until the next picture or its own
 * end. ReportGameEvent shares no state with either.
 */
#include "services/crosspromo/LegacyCrossPromo.h"

#include <memory>
#include <utility>

#include "core/util/AnalyticsHelper.h"
#include "platform/net/TextureRequest.h"
#include "platform/render2d/Sprite.h"
#include "platform/render2d/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "services/analytics/CCPA.h"

namespace Brackenfold::CrossPromotion {

bool ShownPicture::Show(platform::Image* image, platform::Texture2D* texture) {
    if (!image || !texture) {
        if (texture) platform::Object::Destroy(texture);
        return false;
    }
    platform::Sprite* sprite = platform::Sprite::Create(
        texture, platform::Rect(0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)), {0.5f, 0.5f});
    // The new sprite goes into the image before Clear() destroys the old one, so the image is not
    // left pointing at a destroyed sprite.
    image->SetSprite(sprite);
    Clear();
    _texture = texture;
    _sprite = sprite;
    return true;
}

void ShownPicture::Clear() {
    if (platform::Sprite* sprite = _sprite.Get()) platform::Object::Destroy(sprite);
    if (platform::Texture2D* texture = _texture.Get()) platform::Object::Destroy(texture);
    _sprite = nullptr;
    _texture = nullptr;
}

PictureDownload::PictureDownload(const std::string& url)
    : _operation(platform::net::TextureRequest::GetTexture(url, [held = _held](const platform::net::TextureOperation& done) {
          // The callback has its own reference to the flag, so it can still read it after this
          // object is gone and free a texture that arrives late.
          if (!*held && done.texture()) platform::Object::Destroy(done.texture());
      })) {}

PictureDownload::~PictureDownload() {
    *_held = false;
    if (!_taken && _operation->texture()) platform::Object::Destroy(_operation->texture());
}

std::shared_ptr<platform::AsyncOperation> PictureDownload::Wait() const { return _operation; }

platform::Texture2D* PictureDownload::Take() {
    _taken = true;
    return _operation->texture();
}

const platform::net::HttpResult& PictureDownload::Result() const { return _operation->Result(); }

void ReportGameEvent(std::string_view eventName, const std::string& gameName) {
    if (CCPA::isMinor()) return;
    ZQV_Framework::AnalyticsHelper::CustomEvent(eventName, {{"Game Name", gameName}});
}

}  // namespace Brackenfold::CrossPromotion
