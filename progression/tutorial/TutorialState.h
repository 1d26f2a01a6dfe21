#pragma once

namespace Fennmoor::Nookhaven::Tutorial {

// Puts the tutorials' static state back for a new world: the tutorial manager's asset, key map and last
// finished block are forgotten, and the popup stack's back key, which a running main tutorial holds, is
// given back. The controllers' registry is cleared beside it (NHTutorialControllerBase::ClearRegistry).
void ResetTutorialState();

}  // namespace Fennmoor::Nookhaven::Tutorial
