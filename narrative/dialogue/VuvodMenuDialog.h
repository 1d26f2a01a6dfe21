#pragma once
#include "platform/engine/Component.h"

namespace Brackenfold::Skein {

// The dialogue layer's menu dialog. While the scene object of any menu dialog is active the popup stack's
// back key does nothing; its options, priced options and the dialogue package's menu behaviour come with
// the dialogue layer.
class VuvodMenuDialog : public platform::Behaviour {};

}  // namespace Brackenfold::Skein
