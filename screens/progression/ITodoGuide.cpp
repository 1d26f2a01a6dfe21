/*
 * Maps a task type to its name through a table kept in the enum's order.
 */
#include "screens/progression/ITodoGuide.h"

#include <iterator>

namespace Fennmoor::Nookhaven::View {
const char* TaskTypeName(TaskType type) {
    static constexpr const char* names[] = {"InviteGuests", "CollectGoldDrops", "TakeOrders", "WatchAds",   "BuyFurniture",
                                            "HireManager",  "BuyRecipe",        "BuyZone",    "RecruitStaff"};
    // A negative value wraps to a huge index, so it too yields "".
    const auto index = static_cast<size_t>(type);
    return index < std::size(names) ? names[index] : "";
}
}  // namespace Fennmoor::Nookhaven::View
