#pragma once

#include "engine/canvas/canvas_probe.h"
#include "engine/canvas/clickable.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/window/input.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/root/user_interface.h"
#include "tests/support/playground.h"

namespace rebloom {

/// The texts that are switched on under an object, from back to front.
inline std::vector<std::string> TextsOf(const SceneObject& branch) {
    std::vector<std::string> texts;
    for (const Text* label : branch.FindAll<Text>()) {
        texts.push_back(label->GetText());
    }
    return texts;
}

/// Every text of the branch is translated and fits its box, and nothing there that can be tapped is
/// smaller than 120 canvas units: in both languages, at 9:21, 3:4 and 9:16, where the window is
/// left.
inline void ExpectWholeOnEveryScreen(Playground& play, const SceneObject& branch) {
    for (const char* language : {"rus", "eng"}) {
        play->localization->SetLocalization(language);
        for (const Vec2& window : {Vec2(540, 1260), Vec2(720, 960), Vec2(540, 960)}) {
            play.GetInput().Resize(window);
            play.RunFrames(2);
            for (const Text* label : OverflowingTexts(branch)) {
                ADD_FAILURE() << '"' << label->GetText() << "\" overflows at " << window.x << 'x'
                              << window.y;
            }
            for (const Clickable* control : TappableControls(play.GetScene())) {
                const Vec2 size = control->Box().Size();
                if (control->Object().IsUnder(branch) && std::min(size.x, size.y) < 120.0f) {
                    ADD_FAILURE() << control->Object().name << " is " << size.x << 'x' << size.y
                                  << " at " << window.x << 'x' << window.y;
                }
            }
        }
        EXPECT_THAT(
            TextsOf(branch),
            testing::Not(testing::Contains(LocalizationManager::MISSING_LOCALIZZATION_STR)));
    }
}

}  // namespace rebloom
