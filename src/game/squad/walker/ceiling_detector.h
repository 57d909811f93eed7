#pragma once

#include "engine/scene/component.h"

namespace rebloom {

enum class CeilingDetectionMethod {
    OnlyCheckFirstContact,
    CheckAllContacts,
    CheckAverageOfAllContacts,
};
ENUM_NAMES(CeilingDetectionMethod, OnlyCheckFirstContact, CheckAllContacts,
           CheckAverageOfAllContacts)

/// Tells the walker on its object when it has bumped its head.
class CeilingDetector : public Component {
public:
    /// How far a surface may lean and still count as a ceiling.
    float ceilingAngleLimit = 10.0f;
    CeilingDetectionMethod ceilingDetectionMethod = CeilingDetectionMethod::OnlyCheckFirstContact;

    FIELDS(ceilingAngleLimit, ceilingDetectionMethod)

    /// Whether that happened in the last physics step.
    bool CeilingWasHit() const;
};

}  // namespace rebloom
