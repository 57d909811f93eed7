#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

namespace rebloom {

class Game;
class Graphic;

/// Lets the graphics below it be tinted while the player is dead.
class OverrideColors : public Component {
public:
    struct TargetGraphic {
        Ref<Graphic> target;
        Color defaultColor;
    };

    /// Keeps its entity when a level unloads.
    bool dontDeInitOnLocationUnload = false;

    FIELDS(dontDeInitOnLocationUnload)

    Entity entityId;
    std::vector<TargetGraphic> targetGraphics;

    /// Takes the graphics' present colours as their own. Only the first call counts.
    void Init(Game& root);
    void RemoveEntity();

private:
    void OnDestroy() override { RemoveEntity(); }

    Ref<Game> game;
};

}  // namespace rebloom
