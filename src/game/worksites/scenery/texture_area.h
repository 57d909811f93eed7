#pragma once

#include "engine/scene/component.h"
#include "game/worksites/scenery/experience_fraction.h"

namespace rebloom {

class DamageType;
class MeshRenderer;
class TextureArea;

/// The colour of the sunlight over one kind of ground.
class TextureAreaLightingParameters : public Asset {
public:
    Color color;

    FIELDS(color)
};

class TextureAreas : public Component {
public:
    /// Where areas overlap, the light of the later one wins.
    std::vector<TextureAreaLightingParameters*> order;

    FIELDS(order)
};

/// One mesh of an area, with the collider by which the area is found. The red of its vertex
/// colours is how strongly the area's light applies.
class TextureAreaSegment : public Component {
public:
    float textureSize = 1.0f;  // metres to a tile
    Color color;

    FIELDS(textureSize, color)

    /// Empty until its area is initialised.
    Ref<TextureArea> textureArea;

private:
    void Update() override;

    Ref<MeshRenderer> meshRenderer;
};

/// Makes the area on its object hurt. Without a type it does not.
class TextureAreaDamage : public Component {
public:
    DamageType* damageType = nullptr;
    int damage = 0;  // of one tick

    FIELDS(damageType, damage)
};

/// Makes the area on its object heal.
class TextureAreaHealing : public Component {
public:
    int healing = 0;  // of one tick

    FIELDS(healing)
};

/// A patch of special ground that grows or shrinks as the player gains experience.
class TextureArea : public Component {
public:
    TextureAreaLightingParameters* lightingParameters = nullptr;
    int minExpPoints = 0;
    int maxExpPoints = 0;
    Vec3 startScale{1.0f};
    Vec3 endScale{1.0f};
    float scaleSpeed = 0.25f;  // share of the whole change per second

    FIELDS(lightingParameters, minExpPoints, maxExpPoints, startScale, endScale, scaleSpeed)

    // Found by `Init`; either may be missing.
    Ref<TextureAreaDamage> textureAreaDamage;
    Ref<TextureAreaHealing> textureAreaHealing;

    void Init(Location& owner);

private:
    void Update() override;

    Ref<Location> location;
    ExperienceFraction fraction;
};

}  // namespace rebloom
