#include "economy/zones/ZoneData.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(ZoneData);

}  // namespace Fennmoor::Nookhaven
