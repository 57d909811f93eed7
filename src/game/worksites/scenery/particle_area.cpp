#include "game/worksites/scenery/particle_area.h"

#include "engine/particles/particle_system.h"
#include "game/flow/location/location.h"

namespace rebloom {

REGISTER_COMPONENT(ParticleArea);

void ParticleArea::Init(Location& owner) {
    _location = owner;
}

void ParticleArea::Update() {
    if (!_location || !_particleSystem) {
        return;
    }
    const float t = _fraction.Follow(*_location, _minExpPoints, _maxExpPoints, _changeSpeed);
    _particleSystem->shape.scale = Lerp(_startScale, _endScale, t);
    _particleSystem->shape.position = Lerp(_startPosition, _endPosition, t);
    _particleSystem->rate = Lerp(_startEmission, _endEmission, t);
}

}  // namespace rebloom
