/*
 * Fetches a picture over HttpClient and turns the reply into a texture. The reply callback fills
 * the shared operation with the result and, if decoding works, the texture, then completes it and
 * calls onDone. The callback holds the operation too, so a caller may drop the returned pointer.
 */
#include "platform/net/TextureRequest.h"

#include "platform/render2d/Texture2D.h"

namespace platform::net {

std::shared_ptr<TextureOperation> TextureRequest::GetTexture(const std::string& url, std::function<void(const TextureOperation&)> onDone,
                                                             Headers headers) {
    auto op = std::make_shared<TextureOperation>();
    HttpRequest request;
    request.url = url;
    request.headers = std::move(headers);
    request.maxReplyBytes = TextureRequest::MaxPictureBytes;
    HttpClient::Send(std::move(request), [op, url, onDone = std::move(onDone)](const HttpOperation& http) {
        op->_result = http.Result();
        if (op->_result.Succeeded()) {
            const std::string& body = op->_result.body;
            Texture2D* texture = Texture2D::Create(2, 2, TextureFormat::ARGB32, false, url);
            // LoadImage replaces the 2 by 2 placeholder's size and pixels. On failure the texture
            // is destroyed here, since nobody else would hold it.
            if (texture->LoadImage(reinterpret_cast<const uint8_t*>(body.data()), body.size())) {
                op->_texture = texture;
            } else {
                Object::DestroyImmediate(texture);
                op->_result.kind = HttpResultKind::DataProcessingError;
                op->_result.error = "The reply from " + url + " is not a readable PNG or JPEG picture";
            }
        }
        op->Complete();
        if (onDone) onDone(*op);
    });
    return op;
}

}  // namespace platform::net
