/*
 * Compares the window's focus from frame to frame and, when it returns, tells the social service.
 * A service that is not ready is initialised first and activated from the callback.
 */
#include "game/services/social/social_manager.h"

#include "engine/window/input.h"
#include "providers/providers.h"
#include "providers/social.h"

namespace rebloom {

void SocialManager::Update() {
    // The exchange stores this frame's focus and yields the last one's, so staying in focus
    // activates nothing further.
    const bool wasInForeground = std::exchange(isInForeground, GetScene().Get<Input>().HasFocus());
    if (isInForeground && !wasInForeground) {
        Activate();
    }
}

void SocialManager::Activate() {
    Social& social = *GetScene().Get<Providers>().social;
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        social.Initialize([this] { InitCallback(); });
    }
}

void SocialManager::InitCallback() {
    Social& social = *GetScene().Get<Providers>().social;
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        LogWarning("Failed to Initialize the social service");
    }
}

REGISTER_COMPONENT(SocialManager);

}  // namespace rebloom
