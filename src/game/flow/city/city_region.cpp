/*
 * Ties a map region to its level: saved progress decides whether the region counts as complete,
 * and that together with its neighbours decides which props and ground it shows. Init finds the
 * optional mesh and environments below the region and must run before anything else, as progress
 * and availability are reached through the city. LoadProgress must have run on all regions before
 * availability is asked, because one region's answer depends on the others. Selection is separate
 * and touches only the outline and the wall effect.
 */
#include "game/flow/city/city_region.h"

#include "engine/particles/particle_system.h"
#include "game/core/game.h"
#include "game/core/level.h"
#include "game/core/saves/saves.h"
#include "game/flow/city/city.h"
#include "game/flow/city/city_region_mesh.h"
#include "game/flow/city/city_region_progress_bar.h"
#include "game/flow/location/location.h"

namespace rebloom {
namespace {

/// Every prop under the environment, hidden ones included, each told whose it is.
template <class Prop, class Environment>
std::vector<Ref<Prop>> CollectProps(Environment& environment) {
    std::vector<Ref<Prop>> props =
        environment.Object().template Collect<Prop>(Search::IncludeInactive);
    for (const Ref<Prop>& prop : props) {
        prop->environment = environment;
    }
    return props;
}

}  // namespace

REGISTER_COMPONENT(CityRegion);
REGISTER_COMPONENT(CityRegionRuinedEnvironment);
REGISTER_COMPONENT(CityRegionRestoredEnvironment);
REGISTER_COMPONENT(CityRegionRuinedObject);
REGISTER_COMPONENT(CityRegionRestoredObject);

void CityRegionRuinedEnvironment::Init() {
    ruinedObjects = CollectProps<CityRegionRuinedObject>(*this);
}

void CityRegionRestoredEnvironment::Init() {
    // Only direct children are turned into props, and this comes before the collecting so that the
    // new components are found too.
    for (SceneObject* child : Object().Children()) {
        if (!child->GetComponent<CityRegionRestoredObject>()) {
            child->AddComponent<CityRegionRestoredObject>();
        }
    }
    restoredObjects = CollectProps<CityRegionRestoredObject>(*this);
}

void CityRegion::Init(City& owner) {
    city = owner;
    // From here on center is set, which lets the walker's target be read without a test.
    center = center ? center.Get() : &Object();
    cityRegionMesh = Object().FindFirst<CityRegionMesh>();
    if (cityRegionMesh) {
        cityRegionMesh->Init(*this);
    }
    // Hidden ones are searched too, since an environment may be switched off at this point and is
    // shown later by the update.
    ruinedEnvironment = Object().FindFirst<CityRegionRuinedEnvironment>(Search::IncludeInactive);
    if (ruinedEnvironment) {
        ruinedEnvironment->Init();
    }
    restoredEnvironment =
        Object().FindFirst<CityRegionRestoredEnvironment>(Search::IncludeInactive);
    if (restoredEnvironment) {
        restoredEnvironment->Init();
    }
}

void CityRegion::LoadProgress() {
    Game& game = *city->game;
    // Measured against the level's location template, so both the level and its template must be
    // set.
    progress = game.saves->GetLevelProgress(*level).CalculateProgress(*level->locationPrefab, game);
}

bool CityRegion::GetAvailable() const {
    const auto opensThis = [this](const Ref<CityRegion>& other) {
        // An initial region opens its neighbours even at progress 0, while others must be complete
        // first. A region that lists itself does not open itself.
        return other != this && (other->IsComplete() || other->initialRegion) &&
               std::count(other->nearestRegions.begin(), other->nearestRegions.end(), this) > 0;
    };
    return initialRegion || std::ranges::any_of(city->cityRegions, opensThis);
}

// A region that is not available hides both environments and leaves the ground as it is. An
// available one shows exactly one of them, if it has both: ruined at progress 0.99, restored at 1.
void CityRegion::UpdateRuinedAndRestoredEnvironmentImmediately() {
    const bool isAvailable = GetAvailable();
    if (ruinedEnvironment) {
        ruinedEnvironment->Object().SetActive(isAvailable && !IsComplete());
    }
    if (restoredEnvironment) {
        restoredEnvironment->Object().SetActive(isAvailable && IsComplete());
    }
    if (cityRegionMesh && isAvailable) {
        cityRegionMesh->SetGround(IsComplete() ? GroundMaterial::healed : GroundMaterial::burned);
    }
}

void CityRegion::SetSelected(bool selected) {
    // Nothing happens when the state stays the same, so repeated calls neither restart the effect
    // nor touch the mesh.
    if (std::exchange(isSelected, selected) == selected) {
        return;
    }
    if (cityRegionMesh) {
        cityRegionMesh->SetOutline(selected);
    }
    if (wallEffect && selected) {
        wallEffect->Play();
    } else if (wallEffect) {
        wallEffect->Stop();
        wallEffect->Clear();
    }
}

}  // namespace rebloom
