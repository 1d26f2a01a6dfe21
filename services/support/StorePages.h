#pragma once
// The game's store pages (build configuration: the section "KeysFile" of the build keys). Rating on the
// second phone platform opens the first one.
#include "core/util/KeysFile.h"

#define NH_STORE_LINK_KEYS(X) X(RateURL_IOS) X(RateURL_Android) X(RateURL_IOS_China)

NH_BUILD_KEYS_CLASS("KeysFile", NH_STORE_LINK_KEYS)
