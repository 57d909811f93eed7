/*
 * Starts the analytics service with fixed settings and tells it whether this player is new.
 */
#include "game/services/analytics/analytics_activator.h"

#include "engine/store/preferences.h"
#include "providers/analytics.h"
#include "providers/providers.h"

namespace rebloom {

void AnalyticsActivator::Activate() {
    LogInfo("AnalyticsActivator.Activate()");
    GetScene().Get<Providers>().analytics->Activate({
        .apiKey = apiKey,
        .crashReporting = true,
        .sessionTimeout = 10,
        .locationTracking = false,
        .logs = false,
        .firstActivationAsUpdate = !IsFirstLaunch(),
        .dataSending = true,
    });
}

bool AnalyticsActivator::IsFirstLaunch() const {
    // Relies on running before this launch is counted: a stored 0 means a first launch, while 1
    // makes the activation count as an update.
    return GetScene().Get<Preferences>().GetInt("launches") <= 0;
}

REGISTER_COMPONENT(AnalyticsActivator);

}  // namespace rebloom
