/*
 * Helpers shared by the flow tests: they set up a first launch, wait for the comic or for a switch
 * to finish, and take the running game to the map.
 */
#pragma once

#include "game/core/level.h"
#include "game/core/levels.h"
#include "game/flow/comic/comic.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/win/win.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/user_interface.h"
#include "tests/support/playground.h"

namespace rebloom {

inline constexpr std::string_view completedRecord = R"({"isCompleted":true})";

/// A start that plays the comic, and leaves the flow to the test.
inline PlaygroundOptions FirstLaunch() {
    return {.store = [](Preferences& store) { store.DeleteKey("launches"); },
            .waitsForLevel = false};
}

// Checks with EXPECT, because ASSERT can't be used in a function that returns a reference.
inline Comic& AwaitComic(Playground& play) {
    const auto find = [&] { return play.GetScene().Root().FindFirst<Comic>(); };
    EXPECT_TRUE(play.RunUntil([&] { return find() != nullptr; }));
    return *Ref(find());
}

// A failed ASSERT leaves this helper alone, and the calling test runs on.
inline void FinishSwitch(Playground& play) {
    ASSERT_TRUE(play.RunUntil([&] { return !play->gameTransitions->IsSwitching(); }));
}

inline void GoToMap(Playground& play) {
    play.Tap(play->ui->gameView->exitButton->Object());
    FinishSwitch(play);
}

inline int CurrentLevelId(const Playground& play) {
    return play->levels->current->id;
}

}  // namespace rebloom
