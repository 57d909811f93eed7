#pragma once

#include <optional>

#include "game/perks/units_perk.h"

namespace rebloom {

/// Rescue dogs run in from beyond the screen, drag trapped residents out, and run off again.
class DogPerk final : public UnitsPerk {
public:
    Template<Character> dogPrefab;
    int dogsCount = 3;

    FIELDS_AFTER(UnitsPerk, dogPrefab, dogsCount)

    DogPerk();

private:
    bool CanBeOffered() const override;
    void OnApplied() override;
    Character& CreateUnit() override;
    void SendAway(Character& dog) override;

    /// Some place out of sight with a way to `point`, if there is any.
    std::optional<Vec3> PickHidingPlace(Vec3 point) const;
    Routine bark();
};

}  // namespace rebloom
