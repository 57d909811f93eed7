#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Game;

/// Saves the level at an interval, for as long as it is playable.
class AutoSave : public Component {
public:
    void Init(Game& game);

private:
    void Update() override;

    Ref<Game> game;
    float timer = 0.0f;
};

}  // namespace rebloom
