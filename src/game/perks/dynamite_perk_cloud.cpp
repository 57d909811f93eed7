/*
 * Keeps the bubble over the player and recounts the wood and rubble in reach on each update.
 */
#include "game/perks/dynamite_perk_cloud.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "game/core/extensions.h"
#include "game/perks/blast_reach.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {

REGISTER_COMPONENT(DynamitePerkCloud);

void DynamitePerkCloud::Follow(Vec3 player) {
    // The offset is added in the world, before projection, so the gap on the screen varies with
    // the camera's distance.
    rectTransform->SetScreenPosition(Camera::Main(GetScene())->WorldToScreenPoint(player + offset));
}

void DynamitePerkCloud::UpdateValues(World& world, const BlastReach& reach) {
    // The visitors below add to these fields, so without the reset the totals would grow with each
    // call. Two trees with health 3 and 5 give 8.
    woodCurrentValue = ruinsCurrentValue = 0;
    reach.ForEachTree(world, [this](const Tree& tree) { woodCurrentValue += tree.currentHealth; });
    reach.ForEachPiece(world, [this](const RuinsPiece& piece) {
        ruinsCurrentValue += piece.ruins->RuinsRewardPerPiece();
    });
    woodTxt->SetText(FormatNumber(woodCurrentValue));
    ruinsTxt->SetText(FormatNumber(ruinsCurrentValue));
}

}  // namespace rebloom
