#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

/// What a player could see and tap right now, for tests and drivers that act through the pointer.
namespace rebloom {

class Clickable;
class PointerHandler;
class Scene;
class SceneObject;
class Text;

/// A pixel at which a press would reach the control: its middle, unless that is covered. None for
/// a control that is hidden, off the screen, covered or not interactable.
std::optional<Vec2> TapPoint(const PointerHandler& control);
/// The same for the first control on or under an object.
std::optional<Vec2> TapPoint(const SceneObject& object);

/// The controls that have a tap point, from back to front.
std::vector<Clickable*> TappableControls(const Scene& scene);

/// The texts on the screen, from back to front.
std::vector<Text*> ShownTexts(const Scene& scene);
/// The active texts of a branch that do not fit their boxes even when shrunk.
std::vector<Text*> OverflowingTexts(const SceneObject& branch);

}  // namespace rebloom
