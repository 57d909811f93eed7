/*
 * Draws a see-through wall along a level's outline and fades it in as the player comes near.
 * `Init` finds or builds the planes and keeps the game, without which `Update` does nothing. From
 * then on one nearness value per frame drives the wall's colour, the alpha of the level number and
 * the place of the fog. `planesColor` keeps the last colour set, so that others can read it and
 * carry on from there.
 */
#include "game/flow/segments/location_borders.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/flow/location/location.h"
#include "game/flow/segments/wall_look.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/ui/localization/localization_manager.h"

namespace rebloom {
namespace {

constexpr std::string_view nextLevelTextKey = "66";

}  // namespace

REGISTER_COMPONENT(LocationFog);
REGISTER_COMPONENT(LocationBordersPlane);
REGISTER_COMPONENT(LocationBorders);

void LocationFog::Update() {
    // Multiplying by the frame time makes the speed one of repeats per second, whatever the frame
    // rate.
    ScrollFog(textureImage, textureAnimationSpeed * GetTime().delta);
}

void LocationBorders::Init(Location& location) {
    game = location.game;
    // Planes already placed under the object win; copies are made just when there are none and
    // both template and parent are set.
    planes = Object().Collect<LocationBordersPlane>();
    if (planes.empty() && planeTemplate && planesParent) {
        SetupPlanes();
    }
    SetPlanesColor(colors::clear);
    game->localization->onLocalizationChanged.Add(this, &LocationBorders::UpdateLevelNumber);
    // Fills in the number now; the subscription above refreshes it when the language changes.
    UpdateLevelNumber();
}

void LocationBorders::SetPlanesColor(Color color) {
    planesColor = color;
    for (const Ref<LocationBordersPlane>& plane : planes) {
        plane->image->color = color;
    }
}

void LocationBorders::SetupPlanes() {
    planes.clear();
    // Goes from the last child down, so that a removal can't shift the ones still to visit.
    for (int i = planesParent->ChildCount() - 1; i >= 0; --i) {
        planesParent->Child(i)->Destroy();
    }
    for (size_t i = 0; i < borderPoints.size(); ++i) {
        const Vec3 start = borderPoints[i]->Position();
        // The remainder closes the outline: with four points, the last edge runs from point 3 back
        // to point 0.
        const Vec3 edge = borderPoints[(i + 1) % borderPoints.size()]->Position() - start;
        SceneObject& copy = planesParent->Adopt(planeTemplate->Clone());
        copy.SetPosition(start);
        copy.SetRotation(Yaw(YawOf(edge) - 90.0f));  // its width runs along the edge
        copy.SetActive(true);
        for (LocationBordersPlane* plane : copy.FindAll<LocationBordersPlane>()) {
            RectTransform& box = plane->image->Box();
            // The size is in the box's own units, so the world scale is divided out: an edge of 12
            // at a scale of 0.01 needs a width of 1200. The height stays as in the template.
            box.SetSize({Length(edge) / box.Object().WorldScale().x, box.Size().y});
            planes.emplace_back(plane);
        }
    }
}

// `Update` uses the fog, its first two positions and `levelNumberCG` without testing them, so they
// have to be set.
void LocationBorders::Check(Problems& problems) const {
    const bool hasFog = fog && fog->position0 && fog->position1 && fog->position2;
    problems.Require(hasFog, "fog", "is needed, with its three positions");
    problems.Require(levelNumberTxt && levelNumberCG, "levelNumberTxt",
                     "is needed, with levelNumberCG");
    problems.Require(nextRegionCameraPosition && nextRegionPlayerPosition,
                     "nextRegionPlayerPosition", "is needed, with nextRegionCameraPosition");
}

void LocationBorders::Update() {
    if (!game) {
        return;
    }
    const Ref<Character>& player = game->characters->loadedPlayer;
    if (!player) {
        SetPlanesColor(colors::clear);
        return;
    }
    const float shown =
        showCurve(NearnessToOutline(borderPoints, player->Position(), showDistance));
    levelNumberCG->alpha = shown;
    // The curve may leave 0..1, hence the clamp. With `showDistance` 4, a linear curve and the
    // player 1 away, `shown` is 0.75; a border alpha of 0.8 then gives 0.6, and the fog stands
    // three quarters of the way to `position1`.
    SetPlanesColor(bordersColor.WithAlpha(Clamp01(shown) * bordersColor.a));
    fog->Object().SetPosition(
        Lerp(fog->position0->Position(), fog->position1->Position(), Clamp01(shown)));
}

void LocationBorders::UpdateLevelNumber() {
    // The number is that of the level after the current one: an id of 4 shows 5.
    levelNumberTxt->SetText(
        game->localization->GetText(nextLevelTextKey, game->levels->current->id + 1));
}

}  // namespace rebloom
