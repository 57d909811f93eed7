/*
 * Adds up what the trees and ruins in the world still hold, and writes each sum as left/total,
 * such as 30/120. Update repeats the count whenever more than updateInterval has passed. It does
 * so only once devGameView has been set from outside, since the world is reached through that
 * view. Each count starts from zero.
 */
#include "game/ui/developer/dev_game_counters.h"

#include "engine/canvas/text.h"
#include "engine/ecs/world.h"
#include "game/core/game.h"
#include "game/ui/root/ui_view.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/trees_components.h"

namespace rebloom {

REGISTER_COMPONENT(DevGameCounters);

namespace {

struct Stock {
    int64_t left = 0;
    int64_t total = 0;

    std::string Label() const { return fmt::format("{}/{}", left, total); }
};

Stock CountWood(World& world) {
    Stock wood;
    for (auto [entity, tree] : world.Filter<components::Tree>()) {
        wood.left += tree.value->currentHealth;
        wood.total += tree.value->maxHealth;
    }
    return wood;
}

Stock CountRubble(World& world) {
    Stock rubble;
    for (auto [entity, ruins] : world.Filter<components::Ruins>()) {
        const int64_t perPiece = ruins.value->RuinsRewardPerPiece();
        const int64_t pieces = std::ssize(ruins.value->pieces);
        // With 5 per piece, 8 pieces and 3 of them cleared, this adds 5 * (8 - 3) = 25 to left and
        // 40 to total.
        rubble.left += perPiece * (pieces - ruins.value->ClearedPiecesCount());
        rubble.total += perPiece * pieces;
    }
    return rubble;
}

}  // namespace

void DevGameCounters::Update() {
    timer += GetTime().delta;
    if (devGameView && timer > updateInterval) {
        timer = 0.0f;
        UpdateCounters();
    }
}

void DevGameCounters::UpdateCounters() const {
    World& world = devGameView->GetGame().GetWorld();
    woodTxt->SetText(CountWood(world).Label());
    ruinsTxt->SetText(CountRubble(world).Label());
}

}  // namespace rebloom
