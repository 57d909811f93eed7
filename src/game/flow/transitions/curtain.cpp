/*
 * Fades a black image over the screen and away again, and swaps the loading screen in and out
 * beneath it. Show and Hide are called while the image is black, so the change is not seen. The
 * usual order is showLoadingScreen, fillLoadingBar, hideLoadingScreen, liftCurtain, with the
 * caller's work in between.
 */
#include "game/flow/transitions/curtain.h"

#include "engine/canvas/image.h"
#include "game/core/game.h"
#include "game/ui/menus/loading_screen.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {
namespace {

Routine fade(Image& image, Color from, Color to, float duration) {
    image.Object().SetActive(true);
    co_await Over(duration, [&](float t) { image.color = Lerp(from, to, t); });
}

Routine cover(LoadingScreen& screen) {
    return fadeToBlack(*screen.fadeInOutImage, screen.fadeDuration);
}
Routine uncover(LoadingScreen& screen) {
    return fadeToClear(*screen.fadeInOutImage, screen.fadeDuration);
}

}  // namespace

Routine fadeToBlack(Image& image, float duration) {
    return fade(image, colors::clear, colors::black, duration);
}
Routine fadeToClear(Image& image, float duration) {
    return fade(image, colors::black, colors::clear, duration);
}

Routine showLoadingScreen(Game& game) {
    co_await cover(*game.ui->loadingScreen);
    co_await openOnLoadingScreen(game);
}

Routine openOnLoadingScreen(Game& game) {
    game.ui->loadingScreen->Show();
    co_await uncover(*game.ui->loadingScreen);
}

Routine fillLoadingBar(Game& game, float from, float to) {
    // Draws only values below `to`: at 0.25 seconds a frame, 0.5 to 1.0 shows 0.5 and 0.75, then
    // ends. If `from` is not below `to`, nothing is drawn and no frame is waited.
    for (float fill = from; fill < to; fill += game.GetTime().delta) {
        game.ui->loadingScreen->progressBarFill->fillAmount = fill;
        co_await Frames(1);
    }
}

Routine hideLoadingScreen(Game& game) {
    LoadingScreen& screen = *game.ui->loadingScreen;
    co_await cover(screen);
    screen.Hide();
    co_await Until([&] { return !screen.isShown; });
}

Routine liftCurtain(Game& game) {
    co_await uncover(*game.ui->loadingScreen);
    // Switched off once it is clear; `fade` switches it on again when it is next needed.
    game.ui->loadingScreen->fadeInOutImage->Object().SetActive(false);
}

}  // namespace rebloom
