#pragma once

#include <deque>

#include "tools/playtest/drivers/bot.h"

namespace rebloom {

class Input;

/// Taps, drags, types and resizes at random, between stretches in which the bot plays on. A stretch
/// of the bot's lasts until it has had the leader in hand for a while, so a state that can't be
/// left shows as a stall.
class Monkey final : public Driver {
public:
    Monkey(const Game& game, uint64_t seed);

    void Act() override;
    std::string Activity() const override;

private:
    void LetTheBotPlay();
    void Romp();
    void PlayAPrank();
    void CalmDown();

    void TapAnywhere();
    void TapAControl();
    void TapTwoControls();
    void DoubleTap();
    void HoldAControl();
    void Drag();
    void LetGo();
    void ToggleAKey();
    void Type();
    void TurnWheel();
    void Resize();
    void Blink();
    void EnterTheSecretCode();

    void Tap(Vec2 pixel);
    Vec2 AnyPixel();
    Vec2 AnyControl();

    const Game& game;
    Input& input;
    Random random;
    Bot bot;
    int calmFramesLeft = 0;
    int wildFramesLeft = 0;
    int framesToNextPrank = 0;
    std::deque<Vec2> plannedTaps;  // one a frame
};

}  // namespace rebloom
