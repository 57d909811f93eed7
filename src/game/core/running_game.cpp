/*
 * Starts the game in a fixed order: the data directory, the content, then the instance. GetGame
 * may be used only after Start has returned true.
 */
#include "game/core/running_game.h"

#include "engine/content/content.h"
#include "game/core/game.h"

namespace rebloom {

bool RunningGame::Start() {
    if (!engine.OwnsDataDirectory()) {
        return false;
    }
    Content& content = engine.GetContent();
    const Template<Game> scene = content.LoadTemplate<Game>("scene");
    // Checked before the scene is instantiated, so that no game is made from faulty content.
    if (!content.Errors().empty()) {
        LogError("{}", content.Errors().front());
        return false;
    }
    game = GetScene().Instantiate(scene);
    return true;
}

}  // namespace rebloom
