/*
 * Runs two objects through some frames and checks that what the override components hold ends up
 * in the MeshRenderer on the same object, while an object that has the overrides but no renderer
 * goes through the same frames.
 */
#include "game/core/material_overrides.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "tests/support/screen.h"

namespace rebloom {
namespace {

TEST(MaterialOverrides, ReachTheRendererBesideThemInEveryFrame) {
    Screen screen(R"(
        {"name": "Sign", "components": {
            "MeshRenderer": {},
            "MPB_Textures": {"color": "#ff0000", "textures": [{"name": "_MainTex", "texture": "pictures/icons/star.svg"}]},
            "MPB_TilingAndOffset": {"tilingAndOffset": [2, 2, 0, 0]}}},
        {"name": "Bare", "components": {"MPB_Textures": {}, "MPB_TilingAndOffset": {}}})");
    // Changed after loading, so a renderer that took its values only once would still have z at 0.
    screen.Get<MPB_TilingAndOffset>("Sign").tilingAndOffset.z = 0.5f;
    screen.RunFrames();

    const MaterialProperties& drawn = screen.Get<MeshRenderer>("Sign").properties;
    EXPECT_EQ(drawn.color, screen.Get<MPB_Textures>("Sign").color);
    EXPECT_EQ(drawn.texture, screen.Get<MPB_Textures>("Sign").textures.at(0).texture);
    EXPECT_EQ(drawn.tilingAndOffset, Vec4(2.0f, 2.0f, 0.5f, 0.0f));
}

}  // namespace
}  // namespace rebloom
