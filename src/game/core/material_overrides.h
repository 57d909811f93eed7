#pragma once

#include "engine/scene/component.h"

/// These pass their fields to the `MeshRenderer` beside them in every frame, so that objects can
/// share one material and differ in colour, texture or tiling, also under a clip's control.
namespace rebloom {

class Picture;

class MPB_Textures : public Component {
public:
    struct TextureData {
        std::string name;  // as the shader knows it
        Picture* texture = nullptr;

        FIELDS(name, texture)
    };

    Color color;
    std::vector<TextureData> textures;

    FIELDS(color, textures)

private:
    void Update() override;
};

class MPB_TilingAndOffset : public Component {
public:
    Vec4 tilingAndOffset{1.0f, 1.0f, 0.0f, 0.0f};

    FIELDS(tilingAndOffset)

private:
    void Update() override;
};

}  // namespace rebloom
