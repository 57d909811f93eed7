#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace rebloom {

/// Whatever moves a character's body, as its animation and facing see it.
class Controller : public Component {
public:
    /// Both carry the momentum of that moment.
    Event<Vec3> OnJump;
    Event<Vec3> OnLand;

    virtual Vec3 GetVelocity() const = 0;
    /// The part of the velocity that comes from walking, without momentum.
    virtual Vec3 GetMovementVelocity() const = 0;
    virtual bool IsGrounded() const = 0;
};

}  // namespace rebloom
