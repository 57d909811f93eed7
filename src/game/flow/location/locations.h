#pragma once

#include "game/flow/location/location.h"

namespace rebloom {

/// Loads the current level with all that was saved of it, and takes it down again.
class Locations : public Component {
public:
    Ref<Game> game;
    /// None while the city map is shown.
    Ref<Location> loadedLocation;

    void Init(Game& game);

    void LoadLocation();
    /// Leaves no entity of the level behind. Does nothing when none is loaded.
    void UnloadLocation();

    bool IsLocationSegmentHideAnimationPlaying() const {
        return loadedLocation && loadedLocation->IsLocationSegmentHideAnimationPlaying();
    }
};

}  // namespace rebloom
