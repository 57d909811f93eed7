#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace rebloom {

class Game;

/// The player's two switches.
class Settings : public Component {
public:
    bool vibro = true;
    bool sound = true;
    /// For the buttons that show them.
    Event<> onChanged;

    void Init(Game& game);
    void VibrationSwitch();
    void SoundSwitch();

private:
    void UpdateVibration() { onChanged.Invoke(); }
    void UpdateSound();
    void Save(std::string_view key, bool isOn);
};

}  // namespace rebloom
