/*
 * Converts anchors between JSON and their two corners. One table of names serves both directions:
 * reading looks a name up, and writing prefers a name over plain numbers.
 */
#include "engine/canvas/anchor.h"

namespace rebloom {
namespace {

// Each entry is {min, max}, with y upward, so the top is 1. Equal corners make a point; "across"
// spans the width at middle height. If two entries were equal, `Write` would use the first.
constexpr std::pair<std::string_view, Anchor> namedAnchors[] = {
    {"topLeft", {{0.0f, 1.0f}, {0.0f, 1.0f}}},     {"top", {{0.5f, 1.0f}, {0.5f, 1.0f}}},
    {"topRight", {{1.0f, 1.0f}, {1.0f, 1.0f}}},    {"left", {{0.0f, 0.5f}, {0.0f, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},      {"right", {{1.0f, 0.5f}, {1.0f, 0.5f}}},
    {"bottomLeft", {{0.0f, 0.0f}, {0.0f, 0.0f}}},  {"bottom", {{0.5f, 0.0f}, {0.5f, 0.0f}}},
    {"bottomRight", {{1.0f, 0.0f}, {1.0f, 0.0f}}}, {"fill", {{0.0f, 0.0f}, {1.0f, 1.0f}}},
    {"topEdge", {{0.0f, 1.0f}, {1.0f, 1.0f}}},     {"bottomEdge", {{0.0f, 0.0f}, {1.0f, 0.0f}}},
    {"leftEdge", {{0.0f, 0.0f}, {0.0f, 1.0f}}},    {"rightEdge", {{1.0f, 0.0f}, {1.0f, 1.0f}}},
    {"across", {{0.0f, 0.5f}, {1.0f, 0.5f}}},
};

}  // namespace

void Codec<Anchor>::Read(Anchor& value, const Json& json, Reader& reader) {
    if (json.IsText()) {
        const auto named = std::ranges::find(namedAnchors, json.AsText(),
                                             &std::pair<std::string_view, Anchor>::first);
        // After an unknown name `value` keeps what it held.
        if (reader.Expect(named != std::end(namedAnchors), "an anchor such as \"topLeft\"")) {
            value = named->second;
        }
    } else if (json.Items().size() == 4) {
        // [0, 0.5, 1, 0.5] becomes min (0, 0.5) and max (1, 0.5), which `Write` gives back as
        // "across".
        Vec4 span{0.0f};
        Codec<Vec4>::Read(span, json, reader);
        value = {{span.x, span.y}, {span.z, span.w}};
    } else {
        Codec<Vec2>::Read(value.min, json, reader);
        value.max = value.min;
    }
}

Json Codec<Anchor>::Write(const Anchor& value, const Writer& writer) {
    for (const auto& [name, anchor] : namedAnchors) {
        // The match is exact. A point without a name is written through the Vec4 codec, with its
        // corner given twice.
        if (anchor == value) {
            return name;
        }
    }
    return Codec<Vec4>::Write(Vec4(value.min, value.max), writer);
}

}  // namespace rebloom
