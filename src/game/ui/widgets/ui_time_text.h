#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Text;

/// Shows the seconds that its owner writes. The authored text stays until they first change.
class UITimeText : public Component {
public:
    Ref<Text> textComponent;
    std::string format = "mm':'ss";
    int currentValue = 0;

    FIELDS(textComponent, format, currentValue)

private:
    void Update() override;

    int prevValue = 0;
};

/// In `format`, "hh", "mm" and "ss" are those parts of the duration as two digits, and what stands
/// in single quotes is taken as it is. The sign is dropped.
std::string FormatDuration(int seconds, std::string_view format);

}  // namespace rebloom
