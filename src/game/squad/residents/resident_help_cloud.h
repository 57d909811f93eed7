#pragma once

#include "engine/scene/component.h"

namespace rebloom {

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
    void BuildSubstrings();
    void FaceCamera();

    Ref<Resident> resident;
    /// The call's first letter, its first two, and so on; the last entry is empty.
    std::vector<std::string> substrings;
    size_t currentSubstringIndex = 0;
    float timer = 0.0f;
};

}  // namespace rebloom
