#pragma once

#include "game/perks/perk.h"

namespace rebloom {

class Character;

/// A perk that lends the squad some characters, who come and go one after another. However often
/// it is withdrawn and applied, each unit that came leaves exactly once.
class UnitsPerk : public TimedPerk {
public:
    /// Those who have come and have not yet been sent away.
    std::vector<Ref<Character>> createdUnits;

    bool IsCreatingUnits() const { return creation.IsRunning(); }
    bool IsRemovingUnits() const { return removal.IsRunning(); }
    bool AreUnitsInTransit() const { return IsCreatingUnits() || IsRemovingUnits(); }
    bool Owns(const Character& character) const;

protected:
    using TimedPerk::TimedPerk;

    void StartCreatingUnits(int count);
    /// A new member of the squad, which pops up there.
    Character& Spawn(Template<Character> prefab, SceneObject* parent, Vec3 position) const;
    Character& GetPlayer() const;

    virtual Character& CreateUnit() = 0;
    /// It has left the squad by now.
    virtual void SendAway(Character& unit) = 0;

private:
    void OnDeactivated() override;

    Routine createUnits(int count);
    Routine removeUnits();

    RoutineHandle creation;
    RoutineHandle removal;
};

}  // namespace rebloom
