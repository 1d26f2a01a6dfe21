#pragma once

namespace Lexmere {

// Something that shows localized text and refreshes it when the language changes.
class ILocalize {
public:
    virtual ~ILocalize() = default;
    virtual void OnLocalize() = 0;
};

}  // namespace Lexmere
