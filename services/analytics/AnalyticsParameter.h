#pragma once
#include "platform/sdk/BackendAnalytics.h"

namespace Brackenfold::CentrilizedManager {

// One parameter of an analytics event: a name and a text, 64-bit floating-point or 64-bit integer value.
using AnalyticsParameter = platform::sdk::EventParameter;

}  // namespace Brackenfold::CentrilizedManager
