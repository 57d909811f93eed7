/*
 * Starts the provider's dependency check as a routine and, in the same call, sets up
 * `remoteConfig` without waiting for the outcome. The flag `isInitializedSuccesfully` stays false
 * until the check comes back as available.
 */
#include "game/services/remote_config/remote_config_manager.h"

#include "engine/scene/required_fields.h"
#include "game/core/game.h"
#include "game/services/remote_config/remote_config.h"
#include "providers/providers.h"

namespace rebloom {

void RemoteConfigManager::Init(Game& owner) {
    game = owner;
    StartRoutine(checkDependencies());
    remoteConfig->Init(*this);
}

Routine RemoteConfigManager::checkDependencies() {
    co_await Frames(2);
    const auto status = GetScene().Get<Providers>().remoteValues->CheckDependencies();
    // `Value()` is read after this wait, so both the flag and the error message rest on the
    // finished check.
    co_await status;
    isInitializedSuccesfully = status.Value() == RemoteValues::available;
    if (!isInitializedSuccesfully) {
        LogError("Could not resolve all remote configuration dependencies: {}", status.Value());
    }
}

void RemoteConfigManager::Check(Problems& problems) const {
    RequireEveryField(*this, problems);
}

REGISTER_COMPONENT(RemoteConfigManager);

}  // namespace rebloom
