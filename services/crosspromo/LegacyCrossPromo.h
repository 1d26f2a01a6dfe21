#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Object.h"
#include "platform/net/HttpClient.h"

namespace platform::net {
class TextureOperation;
}

namespace platform {
class Image;
class Sprite;
class Texture2D;
}  // namespace platform

// What the older cross-promotion's components share: their pictures and their analytics events.
namespace Brackenfold::CrossPromotion {

// The picture a component shows in a UI image: the texture and the sprite made for it (the whole
// texture, pivot at the centre), freed when the next one replaces them or when the holder goes.
class ShownPicture {
public:
    ShownPicture() = default;
    ShownPicture(const ShownPicture&) = delete;
    ShownPicture& operator=(const ShownPicture&) = delete;
    ~ShownPicture() { Clear(); }

    // Shows `texture` (now owned here) in `image`; with no image the texture is freed. False when either
    // is missing.
    bool Show(platform::Image* image, platform::Texture2D* texture);
    void Clear();

private:
    platform::Ref<platform::Texture2D> _texture;
    platform::Ref<platform::Sprite> _sprite;
};

// A picture's download, held by the routine that waits for it (`co_await download.Wait()`): a GET of
// a PNG or JPEG picture decoded into a texture. Dropped before its texture was taken (the routine
// stopped with its component, before or after the reply), it frees the texture.
class PictureDownload {
public:
    explicit PictureDownload(const std::string& url);
    PictureDownload(const PictureDownload&) = delete;
    PictureDownload& operator=(const PictureDownload&) = delete;
    ~PictureDownload();

    std::shared_ptr<platform::AsyncOperation> Wait() const;
    // Once done: the texture, now the caller's, or null when the download or the decode failed.
    platform::Texture2D* Take();
    const platform::net::HttpResult& Result() const;

private:
    std::shared_ptr<bool> _held = std::make_shared<bool>(true);  // before the request that reads it
    std::shared_ptr<platform::net::TextureOperation> _operation;
    bool _taken = false;
};

// Sends a custom event of the engine's analytics for a tap on or a show of a promoted game; none for a
// minor.
void ReportGameEvent(std::string_view eventName, const std::string& gameName);

}  // namespace Brackenfold::CrossPromotion
