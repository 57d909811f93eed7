/*
 * Converts curves and gradients between their JSON forms and the engine's key lists. A curve is
 * read from a number, a preset name, a bare list of keys or an object; the last two pass through
 * `AuthoredCurve` into `Build`, which works out the tangents that short keys leave out. Problems
 * go to the reader and don't stop the reading.
 */
#include "engine/data/fields.h"

namespace rebloom {
namespace {

/// A key is [time, value] or [time, value, inTangent, outTangent].
using AuthoredKeys = std::vector<std::vector<float>>;

struct AuthoredCurve {
    AuthoredKeys keys;
    WrapMode wrap = WrapMode::clamp;
    bool straight = false;

    FIELDS(keys, wrap, straight)
};

// `Expect` only reports, so a malformed key still gets in, padded with zeros: [1, 2, 3] becomes
// time 1, value 2, tangents 3 and 0.
Curve Build(const AuthoredCurve& authored, Reader& reader) {
    Curve curve{{}, authored.wrap};
    // Copies each key, because the loop below needs the authored sizes from before the padding.
    for (std::vector<float> key : authored.keys) {
        reader.Expect(key.size() == 2 || key.size() == 4, "keys of 2 or 4 numbers");
        key.resize(4);
        curve.keys.push_back({key[0], key[1], key[2], key[3]});
    }
    reader.Expect(std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time),
                  "keys in order of time");
    // Runs once all keys are in. Each authored key gave exactly one curve key, so index i means
    // the same key in both lists.
    for (size_t i = 0; i < curve.keys.size(); ++i) {
        if (authored.keys[i].size() == 2) {
            authored.straight ? curve.Straighten(i) : curve.Smooth(i);
        }
    }
    return curve;
}

}  // namespace

void Codec<Curve>::Read(Curve& value, const Json& json, Reader& reader) {
    if (json.IsNumber()) {
        value = Curve::Constant(json.AsFloat());
    } else if (json.AsText() == "linear") {
        value = Curve::Linear();
    } else if (json.AsText() == "easeInOut") {
        value = Curve::EaseInOut();
    } else if (reader.Expect(json.IsArray() || json.IsObject(), "a curve")) {
        AuthoredCurve authored;
        if (json.IsArray()) {
            Codec<AuthoredKeys>::Read(authored.keys, json, reader);
        } else {
            Codec<AuthoredCurve>::Read(authored, json, reader);
        }
        value = Build(authored, reader);
    }
}

Json Codec<Curve>::Write(const Curve& value, const Writer& writer) {
    // Keys are written with all four numbers, so `straight` can stay false: reading them back
    // computes no tangents.
    AuthoredCurve authored{{}, value.wrap};
    for (const Curve::Key& key : value.keys) {
        authored.keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
    }
    // The bare list has no place for a wrap mode, and reading one leaves the default, clamp.
    return value.wrap == WrapMode::clamp ? Codec<AuthoredKeys>::Write(authored.keys, writer)
                                         : Codec<AuthoredCurve>::Write(authored, writer);
}

void Codec<Gradient>::Read(Gradient& value, const Json& json, Reader& reader) {
    value.keys.clear();
    // Anything but a list is read as a single colour. `Items()` is then empty, so the loop below
    // adds nothing.
    if (!json.IsArray()) {
        Codec<Color>::Read(value.keys.emplace_back().color, json, reader);
    }
    for (const Json& item : json.Items()) {
        if (reader.Expect(item.Items().size() == 2, "keys of a time and a colour")) {
            Gradient::Key& key = value.keys.emplace_back();
            Codec<float>::Read(key.time, item.Items()[0], reader);
            Codec<Color>::Read(key.color, item.Items()[1], reader);
        }
    }
    reader.Expect(std::ranges::is_sorted(value.keys, {}, &Gradient::Key::time),
                  "keys in order of time");
}

Json Codec<Gradient>::Write(const Gradient& value, const Writer& writer) {
    Json json = Json::Array();
    for (const Gradient::Key& key : value.keys) {
        json.Append(Json::Array({key.time, Codec<Color>::Write(key.color, writer)}));
    }
    return json;
}

}  // namespace rebloom
