/*
 * Runs consent handling as three separately started waits, the last of which calls `onFinish`.
 */
#include "game/services/consent/consent_request.h"

namespace rebloom {
namespace {

constexpr int framesPerStep = 3;

}  // namespace

void GDPR_CCPA_ATT_Request::StartStep1() {
    StartRoutine(step());
}

void GDPR_CCPA_ATT_Request::StartStep2() {
    // `exchange` returns the old value while setting the flag, so a repeated call starts nothing.
    if (!std::exchange(isStep2Started, true)) {
        StartRoutine(step());
    }
}

void GDPR_CCPA_ATT_Request::StartStep3() {
    if (!std::exchange(isStep3Started, true)) {
        StartRoutine(lastStep());
    }
}

Routine GDPR_CCPA_ATT_Request::step() {
    co_await Frames(framesPerStep);
}

Routine GDPR_CCPA_ATT_Request::lastStep() {
    // Twice the usual wait, 2 * 3 = 6 frames, before `onFinish` is called.
    co_await Frames(2 * framesPerStep);
    Invoke(onFinish);
}

REGISTER_COMPONENT(GDPR_CCPA_ATT_Request);
REGISTER_OPERATION(GDPR_CCPA_ATT_Request, StartStep1);
REGISTER_OPERATION(GDPR_CCPA_ATT_Request, StartStep2);
REGISTER_OPERATION(GDPR_CCPA_ATT_Request, StartStep3);

}  // namespace rebloom
