/*
 * Starts the local social service and mobile runtime: each marks itself initialised at once, and
 * the social one calls `onEnded` before its `Initialize` returns.
 */
#include "providers/local/offline_services.h"

namespace rebloom {

void LocalSocial::Initialize(std::function<void()> onEnded) {
    isInitialized = true;
    onEnded();
}

void LocalSocial::ActivateApp() {
    LogInfo("Social service: activation {}.", ++activations);
}

void LocalMobileRuntime::Initialize() {
    isInitialized = true;
    LogInfo("Mobile runtime: started.");
}

REGISTER_COMPONENT(FixedAttribution);
REGISTER_COMPONENT(LocalSocial);
REGISTER_COMPONENT(LocalMobileRuntime);

}  // namespace rebloom
