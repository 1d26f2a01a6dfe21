#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Brackenfold {

// The tutorial blocks by key; the value is also the block's id in the names of its save variables.
enum class TutorialKeys : int32_t {
    None = 0,  // no block; as a prerequisite, none
    BuyTentBlock = 1174,
    AttendVisitorBlock = 3924,
    BuyCounterBlock = 1048,
    FollowGuideBlock = 6598,
    BuyRoomServiceBlock = 9549,
    HireManagerBlock = 4780,
    CameraControlBlock = 3262,
};

// Every key in ascending value order, None first: the order of the manager's walks over keys.
const std::vector<TutorialKeys>& AllTutorialKeys();
// The member's name ("BuyTentBlock"); the number for a value that names no member.
std::string TutorialKeyName(TutorialKeys key);

enum class TutorialBlockStateType : int32_t { Triggered = 0, Finished = 1 };

}  // namespace Brackenfold
