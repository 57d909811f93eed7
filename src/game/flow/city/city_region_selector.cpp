/*
 * Turns a press on the screen into a region of the map by casting a ray from the main camera. The
 * collider that is hit carries a link to its region's object, so the two can be separate objects.
 * Init must run before the first press.
 */
#include "game/flow/city/city_region_selector.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/game.h"
#include "game/flow/city/city_region.h"
#include "game/ui/camera/game_camera.h"
#include "game/ui/menus/main_menu_view.h"

namespace rebloom {

REGISTER_COMPONENT(LinkToSceneObject);
REGISTER_COMPONENT(CityRegionSelector);

void CityRegionSelector::Init(MainMenuView& view) {
    mainMenuView = view;
}

void CityRegionSelector::OnPointerDown(const Pointer& pointer) {
    const Camera& camera = *mainMenuView->GetGame().gameCamera->mainCamera;
    const Ray ray = camera.ScreenPointToRay(pointer.position);
    const auto hit =
        GetScene().Get<Physics>().Raycast(ray, camera.farClip, CastFilter().WithoutBodies());
    const auto* link = hit ? hit->collider->GetComponent<LinkToSceneObject>() : nullptr;
    // A miss, a collider without a link, an empty link or a target that is no region all end here
    // without effect.
    if (auto* region = link && link->target ? link->target->GetComponent<CityRegion>() : nullptr) {
        mainMenuView->OnCityRegionClicked(*region);
    }
}

}  // namespace rebloom
