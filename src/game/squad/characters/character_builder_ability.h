#pragma once

#include "game/core/extensions.h"
#include "game/squad/characters/character_ability.h"

namespace rebloom {

class Building;
class BuildingCell;
class CharacterSkin;

/// Lets a character start a building on a plot and hammer at it.
class CharacterBuilderAbility : public WorkAbility {
public:
    TransformData toolIdleTransformData;
    TransformData toolActionTransformData;
    float activationDistance = 1.0f;
    float lookDistance = 2.0f;
    std::string animationStateName = "constructing";
    int animationLayer = 4;
    float animationLayerFadeOutSpeed = 1.0f;

    FIELDS(toolIdleTransformData, toolActionTransformData, activationDistance, lookDistance,
           animationStateName, animationLayer, animationLayerFadeOutSpeed)

    Ref<SceneObject> tool;

    Ref<BuildingCell> nearestBuildingCell;
    float distanceToNearestBuildingCell = 0.0f;
    Vec3 nearestPointOnBuildingCellBorders{0.0f};

    Ref<Building> nearestBuilding;
    float distanceToNearestBuilding = 0.0f;
    Vec3 nearestPointOnBuildingBorders{0.0f};

    void Init(Character& owner);
    /// Also breaks off the work, and puts the hammer away.
    void Deactivate();
    /// Copies the authored settings of the tool and the animation.
    void CopyTo(CharacterBuilderAbility& target) const;
    /// Puts a new hammer, hidden, into the model's hand.
    void CreateTool(const CharacterSkin& skin);
};

}  // namespace rebloom
