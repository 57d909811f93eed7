/*
 * Sets up the listed levels for the game, and reports a list that is empty or in which two levels
 * share an id.
 */
#include "game/core/levels.h"

#include "engine/scene/required_fields.h"
#include "game/core/asset_lists.h"

namespace rebloom {

REGISTER_ASSET(assets::Levels);
REGISTER_COMPONENT(Levels);

void assets::Levels::Prepare(Problems& problems) {
    if (!RequireFilled(list, "list", problems)) {
        return;
    }
    for (const Level* level : list) {
        // The count includes the level itself, so 1 means unique. With ids 1, 2, 2 the problem is
        // raised for both levels with a 2.
        problems.Require(std::ranges::count(list, level->id, &Level::id) == 1, "list",
                         "has levels that share an id, and so their saves");
    }
}

void Levels::Init(Game& game) {
    LogInfo("Levels.Init()");
    for (Level* level : levels->list) {
        level->Init(game);
    }
}

void Levels::Check(Problems& problems) const {
    RequireEveryField(*this, problems);
}

}  // namespace rebloom
