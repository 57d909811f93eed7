#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Game;
class Resident;
class Text;

/// The speech cloud over a trapped resident, which types its call over and over.
class ResidentHelpCloud : public Component {
public:
    Ref<Text> text;
    float speed = 1.0f;  // letters per second
    std::string localizationKey;

    FIELDS(text, speed, localizationKey)

    void Init(Resident& owner);

private:
    void Update() override;
    Game& GetGame() const;
    void Translate();

    Ref<Resident> resident;
    std::string call;
    int typedCount = 0;  // of its letters; back to 0 after the last
    float timer = 0.0f;
};

}  // namespace rebloom
