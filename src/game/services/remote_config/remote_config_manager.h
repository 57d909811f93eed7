#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Game;
class RemoteConfig;

/// Starts the remote-configuration service, once the game's first frames are behind it.
class RemoteConfigManager : public Component {
public:
    Ref<RemoteConfig> remoteConfig;

    FIELDS(remoteConfig)

    Ref<Game> game;
    bool isInitializedSuccesfully = false;

    void Init(Game& owner);

    void Check(Problems& problems) const override;

private:
    Routine checkDependencies();
};

}  // namespace rebloom
