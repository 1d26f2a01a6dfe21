#pragma once

namespace Brackenfold::VuvodFramework {

// The GDPR notice the start-up shows: a component of the boot settings' GDPR template (the consent
// service's panel). The start-up turns it on and waits while it is on.
class IGDPRNotice {
public:
    virtual ~IGDPRNotice() = default;
    virtual void SetGDPRStatus(bool value) = 0;
    virtual bool IsGDPROn() const = 0;
};

}  // namespace Brackenfold::VuvodFramework
