/*
 * Fills the bar, writes its percentage and moves it to the screen point of a place in the world.
 * Bind has to come first, because PlaceOver reaches the camera through the game.
 */
#include "game/worksites/worksite_bar.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "game/core/game.h"
#include "game/ui/camera/game_camera.h"
#include "game/worksites/scenery/override_colors.h"

namespace rebloom {

void WorksiteBar::Bind(Game& owner) {
    game = owner;
    if (OverrideColors* colors = GetComponent<OverrideColors>()) {
        colors->Init(owner);
    }
}

// The percentage rounds down, so 199 of 200 shows 99%.
void WorksiteBar::ShowShare(int part, int whole) {
    health01 = Fraction(static_cast<float>(part), static_cast<float>(whole));
    progressFillImg->fillAmount = health01;

    // In whole numbers, since 29 of 100 would come to 28 through floats.
    const int64_t percent = whole > 0 ? int64_t{100} * std::clamp(part, 0, whole) / whole : 100;
    // The text is set only on a change, and the initial -1 equals no percentage, so the first call
    // writes it.
    if (percent != shownPercent) {
        shownPercent = percent;
        healthTxt->SetText(fmt::format("{}%", percent));
    }
}

void WorksiteBar::PlaceOver(Vec3 place) {
    rectTr->SetScreenPosition(game->gameCamera->mainCamera->WorldToScreenPoint(place + offset));
}

}  // namespace rebloom
