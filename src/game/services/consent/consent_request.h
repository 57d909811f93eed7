#pragma once

#include "engine/scene/calls.h"

namespace rebloom {

/// The three steps of consent handling, for a scene's events to start. No provider here needs
/// consent, so each only gives the platform a few frames.
class GDPR_CCPA_ATT_Request : public Component {
public:
    Calls onFinish;  // at the end of the third step

    FIELDS(onFinish)

    void StartStep1();
    /// These two start once only.
    void StartStep2();
    void StartStep3();

private:
    Routine step();
    Routine lastStep();

    bool isStep2Started = false;
    bool isStep3Started = false;
};

}  // namespace rebloom
