#include "platform/render2d/Texture2D.h"

#include "platform/engine/AssetReader.h"
#include "platform/render2d/RuntimeAssets.h"

namespace platform {

NH_REGISTER_ASSET(Texture2D);

void Texture2D::Read(const AssetReader& r) {
    r.Read("width", width);
    r.Read("height", height);
}

Texture2D* Texture2D::Create(int w, int h, std::string name) {
    auto t = std::make_unique<Texture2D>();
    t->width = w;
    t->height = h;
    t->SetName(std::move(name));
    return RuntimeAssets::Keep(std::move(t));
}

}  // namespace platform
