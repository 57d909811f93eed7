#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Game;
class UserInterface;

/// A view of the interface. Its buttons, counters and tabs reach the game through it.
class IUIView : public Component {
public:
    /// Stored by the view's `Init`, or by the root for a view that has none.
    Ref<UserInterface> ui;

    Game& GetGame() const;
};

}  // namespace rebloom
