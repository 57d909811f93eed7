#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

namespace rebloom {

class ExperienceLevel;
class Location;
class TutorialArrow;
class World;

/// A stretch of a level's trail: the arrows under it, in hierarchy order. How far the player has
/// come along it is stored for good.
class TutorialArrowGroup : public Component {
public:
    int groupId = 0;  // its key in the store, which all levels share
    /// Optional: its arrows wait until the player has reached this level.
    ExperienceLevel* requiredExperienceLevel = nullptr;

    FIELDS(groupId, requiredExperienceLevel)

    Ref<Location> location;
    std::vector<Ref<TutorialArrow>> arrows;

    void Init(Location& owner);
    /// Its own and those of its arrows.
    void RemoveEntity();
    World& GetWorld() const;
    void DisableArrows();

    /// The furthest arrow that was reached, or -1.
    int GetSavedIndex() const;
    /// Never goes back.
    void SaveIndex(int index);
    /// Lets the first arrow that was not reached wait for its turn. False when there is none.
    bool Resume();

    // Each is -1 when it is not there.
    int GetIndex(const TutorialArrow& arrow) const;
    int GetNextArrowIndex(const TutorialArrow& arrow) const;
    int GetIndexOnLocation() const;
    /// After its last arrow comes the first of the next group that has any; null ends the trail.
    TutorialArrow* FindNextArrow(const TutorialArrow& arrow) const;

private:
    std::string SaveKey() const;

    Entity entityId;
};

}  // namespace rebloom
