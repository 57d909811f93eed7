#pragma once

#include <string_view>

namespace rebloom {

class Character;

// What the three kinds of work ask of the character who does them.

enum class Tool { hands, axe, hammer };

/// Alive, and not a player who is being steered.
bool IsFreeToWork(const Character& character);
/// Shows that tool, if the character has it, and hides the others.
void TakeUp(Character& character, Tool tool);
/// Holds the animation state at `normalizedTime` for this frame.
void ShowWorkPose(Character& character, std::string_view state, int layer, float weight,
                  float normalizedTime);
void EndWorkPose(Character& character, int layer);

}  // namespace rebloom
