// Cross-promotion configuration replies: any body gives a configuration or a parse error, never an
// exception, and every media path built from it stays inside the media folder or is refused.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "services/crosspromo/CrossPromoManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Install();
    std::string error;
    const auto config = BrackenfoldCrossPromo::CrossPromoData::Parse(std::string(fuzz::Text(data, size)), error);
    if (!config || !config->data.application) return 0;
    const std::string folder = BrackenfoldCrossPromo::CrossPromoManager::MediaFolder() + "/";
    for (const auto& app : config->data.application->crossSale)
        for (const auto& media : app.media)
            if (const auto path = BrackenfoldCrossPromo::CrossPromoManager::MediaFilePath(app.id, media.filename))
                if (path->compare(0, folder.size(), folder) != 0) std::abort();
    return 0;
}
