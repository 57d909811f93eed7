#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace rebloom {

/// A social network's count of the times that the game comes to the foreground.
class Social : public Component {
public:
    virtual bool IsInitialized() const = 0;
    /// Calls `onEnded` on the main thread when the attempt is over, whether or not it worked.
    virtual void Initialize(std::function<void()> onEnded) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace rebloom
