#include "game/worksites/ruins/ruins_progress_bar.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {

REGISTER_COMPONENT(RuinsProgressBar);

void RuinsProgressBar::Init(Ruins& owner) {
    ruins = owner;
    Bind(owner.GetGame());
}

void RuinsProgressBar::LateUpdate() {
    if (!ruins) {
        return;
    }
    const int all = static_cast<int>(ruins->pieces.size());
    const int cleared = ruins->ClearedPiecesCount();
    ruinsRewardTxt->SetNumber(ruins->RuinsRewardPerPiece() * (all - cleared));
    ShowShare(cleared, all);
    PlaceOver(ruins->buildingContainer->Position());
}

}  // namespace rebloom
