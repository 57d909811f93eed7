/*
 * Resolves a dotted name to one property of a scene object or component and writes values of four
 * floats to it. Find locates the bone and binds either its placement or a component's field,
 * capturing the present value as the rest. Later writes combine with the captured placement for
 * moves, turns and scales, and overwrite everything else. The raw field pointer is good only while
 * its component lives, so the tracked target is tested before each write.
 */
#include "engine/animation/animated_property.h"

#include <cstring>

#include "engine/scene/component.h"

namespace rebloom {

namespace {

// A value of exactly 0.5 already counts as on.
constexpr float switchesOnAt = 0.5f;

/// The bytes of the field if it is one of these types, all of which are plain rows of floats.
template <class... Types>
std::span<std::byte> FindFloats(Component& component, std::string_view name) {
    // Stays empty when no type matches, which BindField takes as failure.
    std::span<std::byte> bytes;
    const auto take = [&](auto* field) {
        if (field) {
            bytes = std::as_writable_bytes(std::span(field, 1));
        }
    };
    (take(component.FindField<Types>(name)), ...);
    return bytes;
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Find(SceneObject& root, std::string_view name) {
    const std::string boneName(BoneOf(name));
    SceneObject* bone = boneName.empty() ? &root : root.Find(".//" + boneName);
    // A name without a dot is all bone name. It must stop here, since the substr below would start
    // past its end and throw.
    if (!bone || boneName == name) {
        return std::nullopt;
    }
    // "Head.turn" leaves "turn", a placement. "Caption.ComicText.progress" leaves
    // "ComicText.progress", whose dot marks a component and its field.
    const std::string_view aspect = name.substr(boneName.size() + 1);
    const size_t dot = aspect.find('.');
    AnimatedProperty property;
    const bool exists = dot == aspect.npos ? property.BindPlacement(*bone, aspect)
                                           : property.BindField(*bone, aspect.substr(0, dot),
                                                                aspect.substr(dot + 1));
    // Nothing has been changed yet, so setting the rest value first writes nothing.
    property.current = property.rest;
    return exists ? std::optional(property) : std::nullopt;
}

bool AnimatedProperty::BindPlacement(SceneObject& bone, std::string_view aspect) {
    target = bone;
    if (aspect == "move") {
        kind = Kind::Move;
        restVector = bone.LocalPosition();
    } else if (aspect == "turn") {
        kind = Kind::Turn;
        restRotation = bone.LocalRotation();
    } else if (aspect == "scale") {
        kind = Kind::Scale;
        restVector = bone.LocalScale();
        // Scale is a factor, so 1 leaves it alone; moves and turns keep the default rest of 0.
        rest = Vec4(1.0f);
    } else if (aspect == "active") {
        kind = Kind::Active;
        rest = Vec4(bone.IsActiveSelf());
    } else {
        return false;
    }
    return true;
}

bool AnimatedProperty::BindField(SceneObject& bone, std::string_view typeName,
                                 std::string_view fieldName) {
    const auto components = bone.Components();
    const auto found = std::ranges::find_if(
        components, [&](const auto& component) { return component->Type().name == typeName; });
    if (found == components.end()) {
        return false;
    }
    Component& component = **found;
    target = component;
    if (bool* flag = component.FindField<bool>(fieldName)) {
        kind = Kind::Flag;
        field = flag;
        rest = Vec4(*flag);
        return true;
    }
    const auto bytes = FindFloats<float, Vec2, Vec3, Vec4, Color>(component, fieldName);
    if (bytes.empty()) {
        return false;
    }
    kind = Kind::Numbers;
    field = bytes.data();
    fieldSize = bytes.size();
    // A Vec2 fills x and y and leaves z and w at 0. No type given to FindFloats may be larger than
    // a Vec4.
    std::memcpy(&rest.x, field, fieldSize);
    return true;
}

void AnimatedProperty::Apply(Vec4 value) {
    if (!target) {
        return;
    }
    current = value;
    // Valid for the placement kinds alone; for Numbers and Flag the target is a component.
    const auto bone = [&]() -> SceneObject& { return static_cast<SceneObject&>(*target); };
    switch (kind) {
        case Kind::Move:
            // Counted from the captured placement, not the present one, so repeated writes don't
            // add up.
            return bone().SetLocalPosition(restVector + Vec3(value));
        case Kind::Turn:
            return bone().SetLocalRotation(restRotation * Euler(value));
        case Kind::Scale:
            return bone().SetLocalScale(restVector * Vec3(value));
        case Kind::Active:
            return bone().SetActive(value.x >= switchesOnAt);
        case Kind::Numbers:
            std::memcpy(field, &value.x, fieldSize);
            return;
        case Kind::Flag:
            *static_cast<bool*>(field) = value.x >= switchesOnAt;
            return;
    }
}

}  // namespace rebloom
