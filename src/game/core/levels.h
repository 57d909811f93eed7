#pragma once

#include "engine/scene/component.h"
#include "game/core/level.h"

namespace rebloom {

namespace assets {

class Levels : public Asset {
public:
    std::vector<Level*> list;

    FIELDS(list)

private:
    void Prepare(Problems& problems) override;
};

}  // namespace assets

class Levels : public Component {
public:
    assets::Levels* levels = nullptr;

    FIELDS(levels)

    /// The level being played or chosen; none until the first flow picks one. Only the level flow
    /// writes it.
    Level* current = nullptr;

    void Init(Game& game);

    void Check(Problems& problems) const override;
};

}  // namespace rebloom
