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

REGISTER_COMPONENT(CityRegion);
REGISTER_COMPONENT(CityRegionRuinedEnvironment);
REGISTER_COMPONENT(CityRegionRestoredEnvironment);

void CityRegion::Init(City& owner) {
    city = owner;
    center = center ? center.Get() : &Object();
    cityRegionMesh = Object().FindFirst<CityRegionMesh>();
    if (cityRegionMesh) {
        cityRegionMesh->Init(*this);
    }
    ruinedEnvironment = Object().FindFirst<CityRegionRuinedEnvironment>(Search::IncludeInactive);
    restoredEnvironment =
        Object().FindFirst<CityRegionRestoredEnvironment>(Search::IncludeInactive);
}

void CityRegion::LoadProgress() {
    Game& game = *city->game;
    progress = game.saves->GetLevelProgress(*level).CalculateProgress(*level->locationPrefab, game);
}

bool CityRegion::GetAvailable() const {
    const auto opensThis = [this](const Ref<CityRegion>& other) {
        return other != this && (other->IsComplete() || other->initialRegion) &&
               std::count(other->nearestRegions.begin(), other->nearestRegions.end(), this) > 0;
    };
    return initialRegion || std::ranges::any_of(city->cityRegions, opensThis);
}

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
