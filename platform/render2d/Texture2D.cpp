#include "platform/render2d/Texture2D.h"

#include <nlohmann/json.hpp>

#include "platform/render2d/RuntimeAssets.h"

namespace platform {

NH_REGISTER_ASSET(Texture2D);

void Texture2D::Read(const nlohmann::json& data) {
    if (data.contains("width") && data["width"].is_number_integer()) width = data["width"].get<int>();
    if (data.contains("height") && data["height"].is_number_integer()) height = data["height"].get<int>();
}

Texture2D* Texture2D::Create(int w, int h, std::string name) {
    auto t = std::make_unique<Texture2D>();
    t->width = w;
    t->height = h;
    t->SetName(std::move(name));
    return RuntimeAssets::Keep(std::move(t));
}

}  // namespace platform
