#pragma once

#include "engine/scene/component.h"
#include "providers/haptics.h"

namespace rebloom {

class Game;

/// Gives each game event its haptic, while vibration is on and the last one is `timeout` ago.
class Vibro : public Component {
public:
    float timeout = 0.13f;  // seconds of scaled time

    FIELDS(timeout)

    void Init(Game& game);

    void PlayerDamage() { Play(HapticPreset::MediumImpact); }
    void Failure() { Play(HapticPreset::Failure); }
    void Success() { Play(HapticPreset::Success); }
    void Button(HapticPreset preset = HapticPreset::SoftImpact) { Play(preset); }
    void RuinPieceThrow() { Play(HapticPreset::SoftImpact); }
    void TreeHit() { Play(HapticPreset::LightImpact); }
    void BuildingConstructing() { Play(HapticPreset::LightImpact); }
    void UnitJoin() { Play(HapticPreset::HeavyImpact); }
    void DynamitePerk() { Play(HapticPreset::MediumImpact); }
    void PerkTriggered() { Play(HapticPreset::MediumImpact); }

private:
    void Update() override;
    void Play(HapticPreset preset);

    Ref<Game> game;
    float timeSinceLastVibro = 0.0f;
};

}  // namespace rebloom
