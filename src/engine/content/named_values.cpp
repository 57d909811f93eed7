// The codecs of the values that content refers to by name: colours and layers.

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/content/content.h"

namespace rebloom {

void Codec<Color>::Read(Color& value, const Json& json, Reader& reader) {
    const std::vector<std::string_view> words = Split(json.AsText(), ' ');
    std::optional<Color> color = ParseHexColor(words[0]);
    // A reader may come without content; then only the hex form is understood.
    if (!color && reader.content) {
        color = reader.content->FindColor(words[0]);
    }
    const std::optional<float> alpha = words.size() > 1 ? ParseFloat(words[1]) : 1.0f;
    if (color && alpha && words.size() <= 2) {
        // The second word scales the alpha that the colour has already: a palette colour with
        // alpha 0.8, written with "0.5" after it, ends at 0.4. A third word or a bad number leaves
        // `value` as it was.
        value = color->WithAlpha(color->a * *alpha);
    } else {
        reader.Report(fmt::format("{} is neither \"#rrggbb\" nor in the palette", json.Text()));
    }
}

Json Codec<Color>::Write(const Color& value, const Writer&) {
    return ToHex(value);
}

void Codec<Layer>::Read(Layer& value, const Json& json, Reader& reader) {
    const std::vector<std::string>& names = reader.content->LayerNames();
    const auto name = std::ranges::find(names, json.AsText());
    if (reader.Expect(name != names.end(), "a name from layers.json")) {
        // A layer's number is its position in LayerNames, so the third name gives 2, and
        // reordering the names renumbers the layers.
        value.index = static_cast<int>(name - names.begin());
    }
}

Json Codec<Layer>::Write(const Layer& value, const Writer& writer) {
    const std::vector<std::string>& names = writer.content->LayerNames();
    return value.index < std::ssize(names) ? Json(names[value.index]) : Json();
}

void Codec<LayerMask>::Read(LayerMask& value, const Json& json, Reader& reader) {
    std::vector<Layer> layers;
    Codec<std::vector<Layer>>::Read(layers, json, reader);
    // The list replaces the earlier mask instead of adding to it.
    value = {};
    for (const Layer layer : layers) {
        value = value.With(layer);
    }
}

Json Codec<LayerMask>::Write(const LayerMask& value, const Writer& writer) {
    Json json = Json::Array();
    // Goes by number, so the names come out in the order of LayerNames, whatever order they were
    // read in.
    for (Layer layer; layer.index < std::ssize(writer.content->LayerNames()); ++layer.index) {
        if (value.Contains(layer)) {
            json.Append(Codec<Layer>::Write(layer, writer));
        }
    }
    return json;
}

}  // namespace rebloom
