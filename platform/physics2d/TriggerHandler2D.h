#pragma once

namespace platform {

class Collider2D;

// Implemented by behaviours that want trigger contacts: when a trigger collider starts or stops
// overlapping another collider, the enabled behaviours implementing this on either collider's object
// (and on the object of its rigid body, when that is another) are told, with the other collider.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
};

}  // namespace platform
