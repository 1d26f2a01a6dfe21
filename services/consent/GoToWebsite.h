#pragma once
#include <string>

#include "platform/engine/Component.h"

// A button that opens a web page with the platform's link opener.
class GoToWebsite : public platform::Behaviour {
public:
    void Go_to_website(std::string url);
};
