#pragma once
// The main and secondary activity states share their work; both are declared with it.
#include "hotel/guests/states/ActivityState.h"
