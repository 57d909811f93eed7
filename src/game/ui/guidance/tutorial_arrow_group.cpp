/*
 * Keeps a group's arrows in order and remembers the furthest one reached in the store, so that the
 * trail can resume after it. `Init` collects the arrows, gives them entities and hides them;
 * `Resume` or the arrow before then starts a wait. An arrow that is reached saves its index here
 * and asks for its successor, which may lie in a later group of the location.
 */
#include "game/ui/guidance/tutorial_arrow_group.h"

#include "engine/ecs/world.h"
#include "engine/store/preferences.h"
#include "game/core/experience/experience_level.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/ui/guidance/guidance_components.h"
#include "game/ui/guidance/tutorial_arrow.h"

namespace rebloom {

REGISTER_COMPONENT(TutorialArrowGroup);

namespace {

constexpr float resumeDelay = 2.0f;

template <class T>
int IndexOf(const std::vector<Ref<T>>& list, const T& item) {
    const auto found = std::ranges::find(list, &item, &Ref<T>::Get);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

void TutorialArrowGroup::Init(Location& owner) {
    // Set before the rest, because `GetWorld` goes through it, for the group and for its arrows.
    location = owner;
    arrows = Object().Collect<TutorialArrow>(Search::IncludeInactive);
    entityId = GetWorld().Create(components::TutorialArrowGroup{this});
    for (const Ref<TutorialArrow>& arrow : arrows) {
        arrow->Init(*this);
    }
    DisableArrows();
}

void TutorialArrowGroup::RemoveEntity() {
    GetWorld().Delete(entityId);
    for (const Ref<TutorialArrow>& arrow : arrows) {
        arrow->RemoveEntity();
    }
}

World& TutorialArrowGroup::GetWorld() const {
    return location->game->GetWorld();
}

void TutorialArrowGroup::DisableArrows() {
    for (const Ref<TutorialArrow>& arrow : arrows) {
        arrow->SetShown(false);
    }
}

int TutorialArrowGroup::GetSavedIndex() const {
    // Clamped so that the index after it is never below 0.
    return std::max(location->game->Store().GetInt(SaveKey(), -1), -1);
}

void TutorialArrowGroup::SaveIndex(int index) {
    // Progress only grows, so reaching an earlier arrow later on does not set it back.
    if (index > GetSavedIndex()) {
        location->game->Store().SetInt(SaveKey(), index);
    }
}

bool TutorialArrowGroup::Resume() {
    const int reached = GetSavedIndex();
    // With three arrows, a saved 2 ends the trail here, while a saved 0 goes on to index 1. An
    // empty group compares -1 with -1 and returns false as well.
    if (reached >= std::ssize(arrows) - 1) {
        return false;
    }
    // With nothing reached yet, the arrow's own delay applies.
    arrows[reached + 1]->SpawnDelay(reached < 0 ? std::nullopt : std::optional(resumeDelay));
    return true;
}

int TutorialArrowGroup::GetIndex(const TutorialArrow& arrow) const {
    return IndexOf(arrows, arrow);
}

int TutorialArrowGroup::GetNextArrowIndex(const TutorialArrow& arrow) const {
    const int index = GetIndex(arrow);
    return index >= 0 && index + 1 < std::ssize(arrows) ? index + 1 : -1;
}

int TutorialArrowGroup::GetIndexOnLocation() const {
    return IndexOf(location->tutorialArrowGroups, *this);
}

TutorialArrow* TutorialArrowGroup::FindNextArrow(const TutorialArrow& arrow) const {
    if (const int next = GetNextArrowIndex(arrow); next >= 0) {
        return arrows[next].Get();
    }
    const auto& groups = location->tutorialArrowGroups;
    // Groups without arrows are skipped, so they do not break the trail.
    for (int i = GetIndexOnLocation() + 1; i < std::ssize(groups); ++i) {
        if (!groups[i]->arrows.empty()) {
            return groups[i]->arrows.front().Get();
        }
    }
    return nullptr;
}

std::string TutorialArrowGroup::SaveKey() const {
    // Groups with the same `groupId` would share their progress.
    return fmt::format("tutorialArrowGroup_{}", groupId);
}

}  // namespace rebloom
