#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace rebloom {

/// Where the next advertisement was asked for. The game writes the slot just before a show, and
/// the provider takes it.
struct AdPlacementContext {
    static inline std::string PendingRewarded;
};

/// Shows rewarded advertisements. Every notice and completion comes on the main thread.
class Ads : public Component {
public:
    Event<> onInitialized;
    Event<> onRewardedShown;
    Event<> onRewardedShowFailed;
    Event<> onRewardedClicked;

    virtual void Initialize() = 0;
    virtual bool IsRewardedAvailable() const = 0;
    /// Calls `onClosed` exactly once, also when the show fails, so that nobody is left waiting.
    virtual void ShowRewarded(std::function<void(bool completed)> onClosed) = 0;
};

}  // namespace rebloom
