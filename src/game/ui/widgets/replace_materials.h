#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Material;

struct ReplaceMaterial {
    Material* from = nullptr;
    Material* to = nullptr;

    FIELDS(from, to)
};

/// Swaps materials throughout its branch, inactive objects included; the first matching pair wins.
class ReplaceMaterials : public Component {
public:
    bool replaceOnStart = true;
    std::vector<ReplaceMaterial> replaceMaterials;

    FIELDS(replaceOnStart, replaceMaterials)

    void Replace();

private:
    void Start() override;
};

}  // namespace rebloom
