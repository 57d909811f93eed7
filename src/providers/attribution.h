#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace rebloom {

/// Knows which campaign brought the player to install the game.
class Attribution : public Component {
public:
    virtual void Initialize(std::string_view userId) = 0;
    /// Answers on the main thread, at once, later or never. The campaign may be empty.
    virtual void RequestCampaign(std::function<void(const std::string& campaign)> onAnswer) = 0;
};

}  // namespace rebloom
