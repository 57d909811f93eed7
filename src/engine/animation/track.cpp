/*
 * Reads keyed values from JSON, fits curves through them and samples those curves. Reading fills
 * `keys`, `width` and `isStraight`; `FitCurves` then splits the components into those that hold
 * still and those that move, and stores the moving ones side by side so that one search serves
 * them together. Sampling uses just the fitted data, so the curves must be fitted again after the
 * keys change. Writing goes back to the keys.
 */
#include "engine/animation/track.h"

#include <algorithm>

namespace rebloom {

namespace {

constexpr size_t maxWidth = 4;

/// Answers how many numbers the value has.
int ReadValue(Vec4& value, std::span<const Json> items, Reader& reader) {
    // A lone text is a colour and always counts as four numbers wide.
    if (items.size() == 1 && items[0].IsText()) {
        Color color;
        Codec<Color>::Read(color, items[0], reader);
        value = {color.r, color.g, color.b, color.a};
        return maxWidth;
    }
    const bool fits =
        !items.empty() && items.size() <= maxWidth && std::ranges::all_of(items, &Json::IsNumber);
    if (!reader.Expect(fits, "one to four numbers or a colour")) {
        return 1;
    }
    // A single number fills all four components, so it still reads evenly beside wider keys; with
    // two or more, the components left over are 0.
    value = Vec4(items.size() == 1 ? items[0].AsFloat() : 0.0f);
    for (size_t i = 0; i < items.size(); ++i) {
        value[i] = items[i].AsFloat();
    }
    return static_cast<int>(items.size());
}

/// Repeats the keys a cycle earlier and a cycle later, so that the seam is as smooth as the rest.
std::vector<Track::Key> Wrapped(std::vector<Track::Key> keys) {
    // Keys at both 0 and 1 mark the same moment of a loop. The last is dropped, or its copy would
    // share a phase with the first key's, and the first key's value holds at the seam.
    if (keys.back().phase - keys.front().phase >= 1.0f) {
        keys.pop_back();
    }
    std::vector<Track::Key> wrapped;
    for (const float cycle : {-1.0f, 0.0f, 1.0f}) {
        for (const Track::Key& key : keys) {
            wrapped.push_back({key.phase + cycle, key.value});
        }
    }
    return wrapped;
}

Curve CurveThrough(std::span<const Track::Key> keys, int component, bool isStraight) {
    const float first = keys.front().value[component];
    // A component with equal values in all keys, or with a single key, becomes a constant.
    // `FitCurves` knows it by its one key; any other curve has a key for each of `keys`.
    if (std::ranges::all_of(keys, [&](const auto& key) { return key.value[component] == first; })) {
        return Curve::Constant(first);
    }
    Curve curve;
    for (const Track::Key& key : keys) {
        curve.keys.push_back({key.phase, key.value[component]});
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        if (isStraight) {
            // Straightening applies to every key, but smoothing needs a neighbour on both sides,
            // so the two end keys are left out.
            curve.Straighten(i);
        } else if (i > 0 && i + 1 < keys.size()) {
            curve.Smooth(i);
        }
    }
    return curve;
}

}  // namespace

void Track::FitCurves(bool loops) {
    fitted.clear();
    held = Vec4(0.0f);
    // Each component starts as held at 0, and the loop below frees those that move. Components
    // past `width` are never visited and stay held.
    isHeld = glm::bvec4(true);
    if (keys.empty()) {
        return;
    }
    // Straight tracks are not wrapped: outside their keys they hold the nearest end value.
    const bool wraps = loops && !isStraight;
    const std::vector<Key> through = wraps ? Wrapped(keys) : keys;
    for (int component = 0; component < width; ++component) {
        const Curve curve = CurveThrough(through, component, isStraight);
        if (curve.keys.size() == 1) {
            held[component] = curve.keys[0].value;
            continue;
        }
        isHeld[component] = false;
        // The moving curves have the same keys at the same phases, so only the first of them
        // changes the size, and the later ones fill in their own component.
        fitted.resize(curve.keys.size());
        for (size_t i = 0; i < curve.keys.size(); ++i) {
            const Curve::Key& key = curve.keys[i];
            fitted[i].phase = key.time;
            fitted[i].value[component] = key.value;
            fitted[i].inTangent[component] = key.inTangent;
            fitted[i].outTangent[component] = key.outTangent;
        }
    }
    if (wraps && !fitted.empty()) {
        // The copies a cycle away have shaped the seam. Phases stay in 0..1, so sampling needs only
        // the last key at or before 0 and the first one after 1 of them.
        const auto afterEnd = std::ranges::upper_bound(fitted, 1.0f, {}, &Fitted::phase);
        // Keys at 0.2 and 0.8 are wrapped to -0.8, -0.2, 0.2, 0.8, 1.2 and 1.8, of which -0.2 to
        // 1.2 remain. The step back below is sound because a key in 0..1, moved a cycle earlier,
        // lies at or before 0.
        fitted.erase(afterEnd == fitted.end() ? afterEnd : afterEnd + 1, fitted.end());
        fitted.erase(fitted.begin(),
                     std::ranges::upper_bound(fitted, 0.0f, {}, &Fitted::phase) - 1);
    }
}

Vec4 Track::operator()(float phase) const {
    if (fitted.empty()) {
        return width == 1 ? Vec4(held.x) : held;
    }
    // One search serves all the numbers; each eases as a curve of its own would. Tracks have a few
    // keys, which a walk from the first passes sooner than a binary search would.
    const auto next =
        std::ranges::find_if(fitted, [&](const Fitted& key) { return key.phase > phase; });
    Vec4 moving;
    if (next == fitted.begin()) {
        moving = fitted.front().value;
    } else if (next == fitted.end()) {
        moving = fitted.back().value;
    } else {
        const Fitted& from = next[-1];
        const Fitted& to = *next;
        const float span = to.phase - from.phase;
        const float t = (phase - from.phase) / span;
        const float rest = 1.0f - t;
        // This is a cubic Hermite curve: the first term eases between the values and the second
        // bends it by the tangents, which are slopes per unit of phase and so are scaled by
        // `span`. From 0 to 1 over a span of 0.5 with both tangents 2, t = 0.25 gives 0.15625 +
        // 0.09375 = 0.25, a straight line.
        moving = LerpUnclamped(from.value, to.value, t * t * (3.0f - 2.0f * t)) +
                 span * t * rest * (rest * from.outTangent - t * to.inTangent);
    }
    // The numbers past the width count as held, at 0.
    const Vec4 value = glm::mix(moving, held, isHeld);
    return width == 1 ? Vec4(value.x) : value;
}

void Codec<Track>::Read(Track& track, const Json& json, Reader& reader) {
    track = {};
    // The straight form is an object whose one member, `straight`, holds what would otherwise
    // stand alone.
    track.isStraight = json.IsObject() && json.Members().size() == 1 && json.Find("straight");
    const std::vector<Json>& items = (track.isStraight ? json["straight"] : json).Items();
    if (!reader.Expect(!items.empty(), "a value or a list of keys")) {
        return;
    }
    // If the first item is not a list, the items together are one value, kept as a single key at
    // phase 0: [1, 2, 3] is a constant of three numbers.
    if (!items[0].IsArray()) {
        track.width = ReadValue(track.keys.emplace_back().value, items, reader);
        return;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const Reader::Step step(reader, i);
        const std::span<const Json> parts = items[i].Items();
        if (!reader.Expect(!parts.empty() && parts[0].IsNumber(), "[phase, value]")) {
            return;
        }
        Track::Key key{parts[0].AsFloat()};
        // Phases must rise strictly, since sampling divides by the distance between neighbouring
        // keys and the trimming in `FitCurves` searches them in order.
        const bool isInOrder = track.keys.empty() || key.phase > track.keys.back().phase;
        if (!reader.Expect(isInOrder && key.phase == Clamp01(key.phase),
                           "a rising phase in 0..1")) {
            return;
        }
        // The widest key sets the width of the whole track.
        track.width = std::max(track.width, ReadValue(key.value, parts.subspan(1), reader));
        track.keys.push_back(key);
    }
}

Json Codec<Track>::Write(const Track& track, const Writer&) {
    Json keys = Json::Array();
    // Keys are written in the long form even if the track was read as a bare value or a colour;
    // [5] comes back as [[0, 5]], which samples the same.
    for (const Track::Key& key : track.keys) {
        Json parts = Json::Array({key.phase});
        for (int i = 0; i < track.width; ++i) {
            parts.Append(key.value[i]);
        }
        keys.Append(parts);
    }
    return track.isStraight ? Json::Object({{"straight", keys}}) : keys;
}

}  // namespace rebloom
