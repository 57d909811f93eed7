#include "game/worksites/scenery/experience_fraction.h"

#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"

namespace rebloom {

float ExperienceFraction::Follow(const Location& location, int minPoints, int maxPoints,
                                 float speed) {
    const float target =
        InverseLerp(minPoints, maxPoints, location.game->experience->currentPoints);
    current =
        isFirstUpdate ? target : MoveTowards(current, target, speed * location.GetTime().delta);
    isFirstUpdate = false;
    return current;
}

}  // namespace rebloom
