#pragma once

#include "game/perks/perk.h"

namespace rebloom {

class DynamitePerkCloud;
class ParticleSystem;

/// One blast around the player. While it is offered, a ring shows its reach and a cloud its gain.
class DynamitePerk final : public Perk {
public:
    Ref<DynamitePerkCloud> cloud;
    float radius = 1.0f;
    Ref<Transform> radiusVisualization;  // of radius 1
    float explosionWaveSpeed = 1.0f;     // ranges per second
    Ref<ParticleSystem> effect;          // its parent is moved to the blast

    FIELDS_AFTER(Perk, cloud, radius, radiusVisualization, explosionWaveSpeed, effect)

    DynamitePerk();

    void OnLevelStarted();
    void OnTreeChopped();
    /// For a view that covers the level. Ring and cloud never show without an offer.
    void ShowPreview(bool show);
    void CreateExplosionWave();

private:
    void LateUpdate() override;

    bool IsAwaitingIntroduction() const override;
    bool CanBeOffered() const override;
    void OnOffered() override { ShowPreview(true); }
    void BeginEffect() override;
    void OnDeactivated() override { ShowPreview(false); }

    int choppedTreesCounter = 0;
    bool isTriggeredByChoppingTrees = false;
};

}  // namespace rebloom
