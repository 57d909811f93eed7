#pragma once

#include "engine/scene/component.h"

namespace rebloom {

/// A random GUID that names this installation.
class GameUserId : public Component {
public:
    void Init() { GetOrCreateNewUserId(); }
    void GetOrCreateNewUserId();
    const std::string& Value() const { return userId; }

private:
    std::string userId;
};

}  // namespace rebloom
