#include "game/worksites/ruins/ruins_alert_arrow.h"

namespace rebloom {

REGISTER_COMPONENT(RuinsAlertArrow);

void RuinsAlertArrow::Update() {
    animationTimer += GetTime().delta * animationSpeed;
    modelParent->SetLocalPosition(axis::up * animationCurve(animationTimer) * animationAmplitude);
}

}  // namespace rebloom
