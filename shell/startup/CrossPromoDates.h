#pragma once
#include <vector>

#include "platform/engine/Asset.h"

namespace Brackenfold::VuvodFramework {

// The days after the first session on which the full-screen cross-promotion may show, at resource path
// "BasicPackage/CrossPromoDates".
class CrossPromoDates : public platform::Asset {
public:
    static constexpr const char* ResourcePath = "BasicPackage/CrossPromoDates";

    std::vector<int> showDaysAfterFirstLaunch;

    // True with no listed days; otherwise whether the whole days from the stored "FirstSessionDate" to the
    // game clock's time are listed.
    bool IsAvailable() const;

    void Read(const platform::AssetReader& reader) override;
};

}  // namespace Brackenfold::VuvodFramework
