/*
 * Holds the hand-kept list of tutorial keys and their printable names. Both must grow together
 * with the enum.
 */
#include "progression/tutorial/TutorialKeys.h"

namespace Brackenfold {

const std::vector<TutorialKeys>& AllTutorialKeys() {
    // Values run 0, 1048, 1174, 3262, 3924, 4780, 6598, 9549. A key missing here is skipped by the
    // manager's AnyTriggered and similar walks.
    static const std::vector<TutorialKeys> keys = {
        TutorialKeys::None,           TutorialKeys::BuyCounterBlock,  TutorialKeys::BuyTentBlock,
        TutorialKeys::CameraControlBlock, TutorialKeys::AttendVisitorBlock, TutorialKeys::HireManagerBlock,
        TutorialKeys::FollowGuideBlock, TutorialKeys::BuyRoomServiceBlock,
    };
    return keys;
}

std::string TutorialKeyName(TutorialKeys key) {
    // Without a default case, compilers can warn about a forgotten enumerator.
    switch (key) {
        case TutorialKeys::None: return "None";
        case TutorialKeys::BuyTentBlock: return "BuyTentBlock";
        case TutorialKeys::AttendVisitorBlock: return "AttendVisitorBlock";
        case TutorialKeys::BuyCounterBlock: return "BuyCounterBlock";
        case TutorialKeys::FollowGuideBlock: return "FollowGuideBlock";
        case TutorialKeys::BuyRoomServiceBlock: return "BuyRoomServiceBlock";
        case TutorialKeys::HireManagerBlock: return "HireManagerBlock";
        case TutorialKeys::CameraControlBlock: return "CameraControlBlock";
    }
    return std::to_string(static_cast<int32_t>(key));
}

}  // namespace Brackenfold
