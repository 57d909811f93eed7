#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Game;
class Tree;

/// The manager of what all trees share.
class Trees : public Component {
public:
    /// What a leafless tree turns into, unless it has a list of its own.
    std::vector<Template<Tree>> treesWithLeafs;

    FIELDS(treesWithLeafs)

    void Init(Game& game);
};

}  // namespace rebloom
