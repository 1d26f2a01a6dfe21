#pragma once
#include <string>
#include <typeinfo>

namespace platform {

// The full name of a type as the source writes it: "Brackenfold::CentrilizedManager::AlertPopup".
std::string FullTypeName(const std::type_info& type);

}  // namespace platform
