/*
 * Alternates between letting the bot play and romping, a burst of random input, by means of frame
 * counters. During a romp each frame feeds one planned tap, plays a prank or just waits, and the
 * last frame puts the input back in order before the bot resumes. Pranks that need several taps
 * only queue them, and the queue is emptied before another prank is drawn.
 */
#include "tools/playtest/drivers/monkey.h"

#include "engine/canvas/canvas_probe.h"
#include "engine/canvas/clickable.h"
#include "engine/window/input.h"
#include "game/core/game.h"
#include "game/ui/developer/dev_game_view.h"
#include "game/ui/root/user_interface.h"
#include "tools/playtest/drivers/screens.h"

namespace rebloom {
namespace {

// Frames.
constexpr int longestCalm = 1500;
constexpr int longestRomp = 750;
constexpr int longestPause = 25;
/// A romp starts on about every other screen that the bot passes through.
constexpr float chanceToInterrupt = 0.005f;
/// The developer panel cuts levels short, so it is switched on less readily than off.
constexpr float chanceToOpenDeveloperPanel = 0.05f;

constexpr Vec2 screenSizes[] = {
    Input::defaultScreenSize, {360.0f, 840.0f}, {768.0f, 1024.0f}, {1280.0f, 720.0f},
    {2000.0f, 150.0f},        {1.0f, 1.0f},     {0.0f, 0.0f}};
constexpr std::string_view texts[] = {"0", "7", "-1", "99999999999", "x", "ё", " "};
constexpr int keyCount = static_cast<int>(Key::Count);

}  // namespace

// The inverted seed gives the monkey's own generator a different start from the seed that the bot
// receives.
Monkey::Monkey(const Game& game, uint64_t seed)
    : game(game), input(game.GetScene().Get<Input>()), random(~seed), bot(game, seed) {}

void Monkey::Act() {
    if (wildFramesLeft > 0) {
        Romp();
    } else {
        LetTheBotPlay();
    }
}

std::string Monkey::Activity() const {
    return (wildFramesLeft > 0 ? "romping " : "") + bot.Activity();
}

void Monkey::LetTheBotPlay() {
    bot.Act();
    const bool isPlaying = FrontScreen(game).IsPlay();
    // Calm frames are counted only in play, so time spent on other screens doesn't use them up.
    // There, each frame has a chance of 0.005 instead, or one romp in 200 frames on average. As
    // the counter starts at 0, the first frame in play sets off a romp.
    if (isPlaying ? --calmFramesLeft <= 0 : random.Value() < chanceToInterrupt) {
        // Outside play the upper bound falls to 750 / 4 = 187 frames.
        wildFramesLeft = random.Range(1, isPlaying ? longestRomp : longestRomp / 4);
        calmFramesLeft = random.Range(1, longestCalm);
    }
}

void Monkey::Romp() {
    // The last frame is kept for calming down, so a romp drawn with a length of 1 plays no prank
    // at all.
    if (--wildFramesLeft == 0) {
        CalmDown();
    } else if (!plannedTaps.empty()) {
        Tap(plannedTaps.front());
        plannedTaps.pop_front();
    } else if (--framesToNextPrank <= 0) {
        framesToNextPrank = random.Range(1, longestPause);
        PlayAPrank();
    }
}

void Monkey::PlayAPrank() {
    // Controls are listed several times over, as they lead to the other screens.
    static constexpr void (Monkey::*pranks[])() = {
        &Monkey::TapAControl,  &Monkey::TapAControl,
        &Monkey::TapAControl,  &Monkey::TapTwoControls,
        &Monkey::HoldAControl, &Monkey::DoubleTap,
        &Monkey::TapAnywhere,  &Monkey::Drag,
        &Monkey::Drag,         &Monkey::LetGo,
        &Monkey::ToggleAKey,   &Monkey::Type,
        &Monkey::TurnWheel,    &Monkey::Resize,
        &Monkey::Blink,        &Monkey::EnterTheSecretCode};
    (this->*random.Pick(pranks))();
}

// A prank may have left the pointer or any key held, the focus lost or the window resized, so
// everything is restored regardless of its state. Taps still queued are dropped, or they would
// open the next romp.
void Monkey::CalmDown() {
    LetGo();
    for (int key = 0; key < keyCount; ++key) {
        input.ReleaseKey(static_cast<Key>(key));
    }
    input.SetFocus(true);
    input.Resize(Input::defaultScreenSize);
    plannedTaps.clear();
    bot.StartAfresh();
}

void Monkey::TapAnywhere() {
    Tap(AnyPixel());
}

void Monkey::TapAControl() {
    Tap(AnyControl());
}

void Monkey::TapTwoControls() {
    plannedTaps = {AnyControl(), AnyControl()};
}

// One control is drawn and its pixel queued twice, so the taps land on the same place in two
// successive frames.
void Monkey::DoubleTap() {
    plannedTaps.assign(2, AnyControl());
}

// The pointer stays down after this, until a later prank or CalmDown lets go; a Drag in between
// carries on from here.
void Monkey::HoldAControl() {
    LetGo();
    input.PressPointer(AnyControl());
}

// Presses only if the pointer is up, so drags in a row form one long stroke.
void Monkey::Drag() {
    if (!input.IsPointerHeld()) {
        input.PressPointer(AnyPixel());
    }
    input.MovePointer(AnyPixel());
}

void Monkey::LetGo() {
    Thumb(game).LetGo();
}

void Monkey::ToggleAKey() {
    const auto key = static_cast<Key>(random.Range(0, keyCount));
    input.IsHeld(key) ? input.ReleaseKey(key) : input.PressKey(key);
}

void Monkey::Type() {
    input.TypeText(random.Pick(texts));
}

void Monkey::TurnWheel() {
    input.TurnWheel(random.Range(-5.0f, 5.0f));
}

void Monkey::Resize() {
    input.Resize(random.Value() < 0.5f ? Input::defaultScreenSize : random.Pick(screenSizes));
}

// Lost focus returns at the next blink without fail, while focus that is held is lost about half
// the time.
void Monkey::Blink() {
    input.SetFocus(!input.HasFocus() || random.Value() < 0.5f);
}

void Monkey::EnterTheSecretCode() {
    const DevGameView& panel = *game.ui->devGameView;
    if (!panel.isEnabled && random.Value() > chanceToOpenDeveloperPanel) {
        return;
    }
    // The pixels are worked out now, though the taps follow one a frame. A digit whose key is
    // missing or has no tap point is left out, so the queue may be shorter than the code.
    for (const int value : panel.secretCode) {
        const auto key = std::ranges::find(panel.secretKeys, value, &DevGameView::SecretKey::value);
        if (const auto pixel =
                key != panel.secretKeys.end() ? TapPoint(*key->control) : std::nullopt) {
            plannedTaps.push_back(*pixel);
        }
    }
}

void Monkey::Tap(Vec2 pixel) {
    LetGo();
    input.PressPointer(pixel);
    input.ReleasePointer(pixel);
}

Vec2 Monkey::AnyPixel() {
    constexpr float overshoot = 0.05f;
    // Drawn in a statement of its own because C++ leaves the order of evaluating arguments open,
    // and x and y could otherwise swap draws between compilers. At a width of 400 the result lies
    // between -20 and 420.
    const float x = random.Range(-overshoot, 1.0f + overshoot);
    return Vec2(x, random.Range(-overshoot, 1.0f + overshoot)) * input.ScreenSize();
}

Vec2 Monkey::AnyControl() {
    const std::vector<Clickable*> controls = TappableControls(game.GetScene());
    // The dereference relies on TappableControls listing only controls for which TapPoint finds a
    // pixel.
    return controls.empty() ? AnyPixel() : *TapPoint(*random.Pick(controls));
}

}  // namespace rebloom
