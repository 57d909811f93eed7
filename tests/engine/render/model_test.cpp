/*
 * Builds models from short shape descriptions and checks the resulting meshes and the errors for
 * bad ones. In ModelTest, MeshOf wraps a description in a model file held by the fixture's
 * content, loads it and returns the mesh to be measured by volume, bounds or colour. The BadArt
 * tests give each broken model or picture a content of its own, so that its error list holds just
 * that one complaint.
 */
#include "engine/render/model.h"

#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/render/picture.h"

namespace rebloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelTest : public testing::Test {
protected:
    void Write(const std::string& name, std::string_view shapes) {
        content.AddFile(name + ".json",
                        fmt::format(R"({{"type": "Model", "shapes": [{}]}})", shapes));
    }

    const Mesh& MeshOf(std::string_view shapes) {
        // A new name for each call, so that an earlier model is not found under the same one.
        const std::string name = fmt::format("model{}", ++count);
        Write(name, shapes);
        return content.LoadAsset<Model>(name)->GetMesh();
    }

    Content content{{}};
    int count = 0;
};

/// Right only for a closed mesh whose triangles all face outward.
float VolumeOf(const Mesh& mesh) {
    // Sums the signed tetrahedra between this point and each triangle. For a closed mesh the
    // choice of point cancels out; it is kept away from the origin because faces in a plane
    // through it add nothing, and a missing one would go unnoticed.
    const Vec3 apex(3.0f, 5.0f, 7.0f);
    float volume = 0.0f;
    for (const MeshTriangle& triangle : mesh.sections[0]) {
        const auto at = [&](int i) { return mesh.vertices[triangle.corners[i]].position - apex; };
        volume += Dot(at(0), Cross(at(1), at(2))) / 6.0f;
    }
    return volume;
}

TEST_F(ModelTest, EverySolidIsClosedAndFacesOutward) {
    // A bevel of 1 on a cube of side 2 leaves an octahedron with corners 1 from the centre, whose
    // volume is 4/3. Mirroring over x and z makes four unit boxes, and the negative scale must not
    // turn them inside out. The slab is an L of area 3, and the extrusion is 21 less three holes
    // of 1. Outlines and holes run in both directions on purpose.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6.0f},
        {R"({"box": 2, "bevel": 1})", 4.0f / 3.0f},
        {R"({"box": [2, 3, 2], "taper": 0})", 4.0f},
        {R"({"box": 1, "scale": [-1, 1, 1], "at": [2, 0, 0], "mirror": "xz"})", 4.0f},
        {R"({"cylinder": [1, 2], "sides": 64})", 2.0f * pi},
        {R"({"cone": [1, 3], "sides": 64})", pi},
        {R"({"sphere": 1, "sides": 64})", 4.0f * pi / 3.0f},
        {R"({"dome": 1, "sides": 64})", 2.0f * pi / 3.0f},
        {R"({"prism": [2, 1, 3]})", 3.0f},
        {R"({"torus": [2, 2], "sides": 64})", 34.4f},
        {R"({"lathe": [[0, 3], [1, 0]], "sides": 64})", pi},
        {R"({"tube": [[0, 0, 0], [0, -2, 0]], "radius": 1, "sides": 64})", 2.0f * pi},
        {R"({"slab": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6.0f},
        {R"({"extrude": [[0, 0], [7, 0], [7, 3], [0, 3]], "depth": 1, "holes": [
            [[1, 1], [2, 1], [2, 2], [1, 2]], [[3, 2], [4, 2], [4, 1], [3, 1]],
            [[5, 1], [6, 1], [6, 2], [5, 2]]]})",
         18.0f},
    };
    for (const auto& [shape, volume] : cases) {
        const Mesh& mesh = MeshOf(shape);
        // One percent leaves room for round shapes made of 64 flat sides, which enclose slightly
        // less than the true circle.
        EXPECT_NEAR(VolumeOf(mesh), volume, volume * 0.01f) << shape;
        for (const MeshTriangle& triangle : mesh.sections[0]) {
            // The volume shows which way the corners wind; this shows that the normals used for
            // shading point the same way.
            ASSERT_GT(Dot(triangle.plane, mesh.vertices[triangle.corners[0]].normal), 0.5f)
                << shape;
        }
    }
    EXPECT_THAT(content.Errors(), ElementsAre());
}

TEST_F(ModelTest, PlacesItsCopies) {
    // In the first case the turn comes before the placing: the box becomes 2 wide and 4 high, then
    // stands with its base at height 1, so it reaches 5. In the second, copies at z 0, 2 and 4
    // span -1 to 5, and the mirror repeats them on the other side of x.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {R"({"box": [4, 2, 2], "turn": [0, 0, 90], "on": [1, 1, 0]})", {0, 1, -1}, {2, 5, 1}},
        {R"({"box": 2, "at": [2, 0, 0], "repeat": 3, "step": [0, 0, 2], "mirror": "x"})",
         {-3, -1, -1},
         {3, 1, 5}},
        {R"({"box": 2, "at": [0, 0, 3], "around": 4})", {-4, -1, -4}, {4, 1, 4}},
        {R"({"group": [{"box": 2, "at": [0, 0, 3]}], "turn": [0, 90, 0], "places": [[0, 5, 0]]})",
         {2, 4, -1},
         {4, 6, 1}},
    };
    for (const auto& [shape, min, max] : cases) {
        const Bounds bounds = MeshOf(shape).bounds;
        EXPECT_LT(Distance(bounds.min, min) + Distance(bounds.max, max), 1e-4f) << shape;
    }
}

TEST_F(ModelTest, IncludesAnotherInNewColours) {
    // The third plane has no colour of its own, so it alone takes the yellow of the including
    // shape; red is exchanged and green stays.
    Write("part",
          R"({"plane": 1, "color": "#ff0000"}, {"plane": 1, "color": "#00ff00"}, {"plane": 1})");
    const Mesh& mesh =
        MeshOf(R"({"model": "part", "recolor": {"#ff0000": "#0000ff"}, "color": "#ffff00"})");

    const Vec3 corner(1.0f, 0.0f, 0.0f);
    // Each plane is two triangles, so 0, 2 and 4 are the first triangles of the three planes.
    EXPECT_EQ(ToHex(mesh.ColorAt(0, corner)), "#0000ff");
    EXPECT_EQ(ToHex(mesh.ColorAt(2, corner)), "#00ff00");
    EXPECT_EQ(ToHex(mesh.ColorAt(4, corner)), "#ffff00");
}

TEST(BadArt, IsAContentErrorThatNamesThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": 1, "sphere": 1})", "exactly one form"},
        {R"({"box": [1, 0, 1]})", "above 0"},
        {R"({"slab": [[0, 0], [1, 1], [2, 2]]})", "enclose an area"},
        {R"({"tube": [[0, 0, 0]]})", "two points"},
        {R"({"sphere": 1, "sides": 2})", "sides"},
        {R"({"box": 1, "mirror": "w"})", "mirror"},
        {R"({"box": 1, "repeat": 500, "scatter": 500, "around": 500})", "too many copies"},
        {R"({"model": "bad"})", "includes this one"},
    };
    for (const auto& [shape, complaint] : cases) {
        Content content({});
        // A sound box comes first, so the error has to name the second entry, shapes[1].
        content.AddFile("bad.json",
                        fmt::format(R"({{"type": "Model", "shapes": [{{"box": 1}}, {}]}})", shape));
        content.LoadAsset<Model>("bad");
        EXPECT_THAT(content.Errors(),
                    ElementsAre(AllOf(HasSubstr("shapes[1]"), HasSubstr(complaint))));
    }
    // The third picture has a stroke-width but no width, and the one must not be taken for the
    // other.
    for (const char* svg : {"", "no picture", R"(<svg stroke-width="9" height="9"></svg>)",
                            R"(<svg width="9" height="9"><rect)"}) {
        Content content({});
        content.AddFile("bad.svg", svg);
        content.LoadAsset<Picture>("bad.svg");
        EXPECT_THAT(content.Errors(), ElementsAre(HasSubstr("bad.svg"))) << svg;
    }
}

TEST(BadArt, NamesTheLineOfABrokenTagOrPath) {
    const auto errorsOf = [](const char* body) {
        Content content({});
        content.AddFile("art.svg", fmt::format("<svg width='9' height='9'>\n{}</svg>", body));
        content.LoadAsset<Picture>("art.svg");
        return content.Errors();
    };
    for (const char* body : {"<path d='M1 1 L5'/>", "<path d='M1 1 X5 5'/>", "<path d='L1 1'/>",
                             "<path d='M1 1 Z 4'/>", "<path d='M1 1 L'/>", "<rect width=4/>",
                             "<rect <rect/>", "<g>", "</g>", "<!-- "}) {
        EXPECT_THAT(errorsOf(body), ElementsAre(HasSubstr("art.svg: line 2"))) << body;
    }
    // Correct but terse input: a tag inside a comment does not count, numbers may touch as in
    // -.5.5, and signs, exponents and several subpaths are allowed.
    EXPECT_THAT(errorsOf("<!-- <g> --><g><path d='m1,1-.5.5 h+2e0 a1 1 0 0 1 2 2z M0 0' /></g>"),
                ElementsAre());
}

}  // namespace
}  // namespace rebloom
