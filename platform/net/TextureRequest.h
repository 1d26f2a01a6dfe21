#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Object.h"
#include "platform/net/HttpClient.h"

namespace platform {
class Texture2D;
}

namespace platform::net {

// A picture downloaded and decoded. Done on the main thread once the reply came and was decoded; a
// routine can `co_await` it.
class TextureOperation : public AsyncOperation {
public:
    // The request's result; a reply that is not a readable PNG or JPEG ends as a data-processing error.
    const HttpResult& Result() const { return _result; }
    bool Succeeded() const { return _result.Succeeded(); }
    // The picture as a new texture owned by the world, or null when the request or the decode failed.
    Texture2D* texture() const { return _texture.Get(); }

private:
    friend class TextureRequest;
    HttpResult _result;
    Ref<Texture2D> _texture;
};

// GET of a picture (PNG or JPEG) over the HTTP client, decoded with Texture2D::LoadImage (sizes checked
// before anything is allocated), within MaxPictureBytes. The callback runs on the main thread when it is done.
class TextureRequest {
public:
    // The longest picture reply kept; a longer one fails as cut off.
    static constexpr size_t MaxPictureBytes = 8u << 20;
    static std::shared_ptr<TextureOperation> GetTexture(const std::string& url, std::function<void(const TextureOperation&)> onDone = {},
                                                        Headers headers = {});
};

}  // namespace platform::net
