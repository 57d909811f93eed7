#pragma once

#include "engine/scene/component.h"
#include "game/worksites/scenery/experience_fraction.h"

namespace rebloom {

class ParticleSystem;

/// Changes an emitter's extent, place and rate as the player gains experience.
class ParticleArea : public Component {
public:
    Ref<ParticleSystem> _particleSystem;
    int _minExpPoints = 0;
    int _maxExpPoints = 0;
    Vec3 _startScale{1.0f};
    Vec3 _endScale{1.0f};
    Vec3 _startPosition{0.0f};
    Vec3 _endPosition{0.0f};
    float _startEmission = 0.0f;
    float _endEmission = 0.0f;
    float _changeSpeed = 0.25f;  // share of the whole change per second

    FIELDS(_particleSystem, _minExpPoints, _maxExpPoints, _startScale, _endScale, _startPosition,
           _endPosition, _startEmission, _endEmission, _changeSpeed)

    void Init(Location& owner);

private:
    void Update() override;

    Ref<Location> _location;
    ExperienceFraction _fraction;
};

}  // namespace rebloom
