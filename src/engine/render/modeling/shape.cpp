/*
 * Checks a shape's fields before it becomes geometry, and exchanges colours by a list read from
 * JSON. Prepare works through all the rules, reports the first broken one and keeps the verdict in
 * isSound. The geometry code picks one form and divides by counts on the strength of these rules,
 * so a shape has to pass here before SolidOf gets it.
 */
#include "engine/render/modeling/shape.h"

#include "engine/render/model.h"

namespace rebloom {
namespace {

// The messages in FaultOf spell out the limits on sides, copies and smoothing, so a change here
// needs one there.
constexpr int mostSides = 64;
constexpr int mostCopies = 500;
constexpr double mostCopiesInAll = 10000.0;
constexpr int mostSmoothing = 4;

// An empty list counts as an absent form, so a shape with just an empty group has none.
int CountForms(const Shape& s) {
    return s.box.has_value() + s.prism.has_value() + s.cylinder.has_value() + s.cone.has_value() +
           s.torus.has_value() + s.plane.has_value() + s.sphere.has_value() + s.dome.has_value() +
           s.disc.has_value() + !s.lathe.empty() + !s.extrude.empty() + !s.slab.empty() +
           !s.tube.empty() + !s.group.empty() + (s.model != nullptr);
}

bool IsPositive(float size) {
    return size > 0.0f;
}

template <int N>
bool IsPositive(glm::vec<N, float> size) {
    return glm::all(glm::greaterThan(size, glm::vec<N, float>(0.0f)));
}

template <class... Sizes>
bool ArePositive(const std::optional<Sizes>&... sizes) {
    return ((!sizes || IsPositive(*sizes)) && ...);
}

bool IsWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

// Either direction passes, because Raise turns outlines the way it needs them.
bool EnclosesArea(const Outline2D& outline) {
    return SignedArea(outline) != 0.0f;
}

// Multiplies as doubles, which keeps large counts from overflowing an int. No places and no
// scatter count as one, and each mirror letter doubles the copies: repeat 10, around 8 and mirror
// "xz" give 10 * 8 * 4 = 320.
double CopiesInAll(const Shape& s) {
    const double places = std::max<size_t>(s.places.size(), 1);
    return places * s.repeat * s.around * std::max(s.scatter, 1) * std::exp2(s.mirror.size());
}

/// The first thing that is wrong with the shape, or nothing.
std::string_view FaultOf(const Shape& s) {
    const std::pair<bool, std::string_view> rules[] = {
        {CountForms(s) == 1, "expected exactly one form, such as \"box\" or \"group\""},
        {ArePositive(s.box, s.prism, s.cylinder, s.cone, s.torus, s.plane, s.sphere, s.dome,
                     s.disc),
         "sizes must be above 0"},
        {s.lathe.size() != 1 && s.tube.size() != 1, "a path needs two points"},
        {(s.extrude.empty() || EnclosesArea(s.extrude)) &&
             (s.slab.empty() || EnclosesArea(s.slab)) && std::ranges::all_of(s.holes, EnclosesArea),
         "an outline must enclose an area"},
        {s.extrude.empty() || s.depth > 0.0f, "\"extrude\" needs a \"depth\""},
        {!s.model || !s.model->GetAssembly().pieces.empty(),
         "the included model is empty, or includes this one"},
        {IsWithin(s.sides, 3, mostSides), "\"sides\" must be 3 to 64"},
        {IsWithin(s.smooth, 0, mostSmoothing), "\"smooth\" must be 0 to 4"},
        {IsWithin(s.repeat, 1, mostCopies) && IsWithin(s.around, 1, mostCopies) &&
             IsWithin(s.scatter, 0, mostCopies),
         "a count of copies must be 1 to 500"},
        {CopiesInAll(s) <= mostCopiesInAll, "too many copies in all"},
        {s.mirror.find_first_not_of("xyz") == s.mirror.npos, "\"mirror\" takes x, y and z"},
    };
    const auto* broken =
        std::ranges::find(rules, false, [](const auto& rule) { return rule.first; });
    // The view stays valid after the array is gone, since it points at a string literal.
    return broken == std::end(rules) ? std::string_view() : broken->second;
}

}  // namespace

void Shape::Prepare(Problems& problems) {
    const std::string_view fault = FaultOf(*this);
    isSound = fault.empty();
    if (!isSound) {
        problems.Report(fault);
    }
}

// The first match wins and its result is not looked up again, so swapping a for b and b for a
// exchanges the two.
Color ColorSwaps::operator()(Color color) const {
    const auto swap = std::ranges::find(swaps, color, &std::pair<Color, Color>::first);
    return swap == swaps.end() ? color : swap->second;
}

void Codec<ColorSwaps>::Read(ColorSwaps& value, const Json& json, Reader& reader) {
    reader.Expect(json.IsObject(), "an object of colours");
    for (const auto& [from, to] : json.Members()) {
        const Reader::Step step(reader, from);
        auto& swap = value.swaps.emplace_back();
        // The key goes through the same colour codec as the value, wrapped as Json for it.
        Codec<Color>::Read(swap.first, Json(from), reader);
        Codec<Color>::Read(swap.second, to, reader);
    }
}

Json Codec<ColorSwaps>::Write(const ColorSwaps& value, const Writer&) {
    Json json = Json::Object();
    for (const auto& [from, to] : value.swaps) {
        json.Set(ToHex(from), ToHex(to));
    }
    return json;
}

}  // namespace rebloom
