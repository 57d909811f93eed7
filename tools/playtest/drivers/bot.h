#pragma once

#include "engine/base/random.h"
#include "tools/playtest/drivers/driver.h"
#include "tools/playtest/drivers/planner.h"
#include "tools/playtest/drivers/screens.h"
#include "tools/playtest/drivers/thumb.h"

namespace rebloom {

/// Plays to win, at a person's pace, knowing the rules but no level. It never watches an
/// advertisement and never opens the developer panel.
class Bot final : public Driver {
public:
    /// One that shows around also opens, once each, the screens that play alone never needs.
    Bot(const Game& game, uint64_t seed, bool showsAround = false);

    void Act() override;
    std::string Activity() const override;

    /// Drops the errand in hand: for when somebody else has had the controls.
    void StartAfresh() { errand.reset(); }

private:
    /// Tells how long something has stayed the same.
    struct Watch {
        double since = 0.0;
        double value = 0.0;

        double Unchanged(double current, double now);
    };

    /// Taps a button once it has been eyed for so long. False for one that is out of reach.
    bool Eye(const Button* button, double moment);
    void PassThrough(const Screen& screen);
    void PickAnEarlierRegion();
    bool TakeAnOffer();
    /// Taps the way into the next screen not yet seen, if one is in reach, or sets out to fall.
    bool ShowAround();
    bool IsUnseen(std::string_view screen) const { return std::ranges::count(unseen, screen) > 0; }
    void Idle();
    void Play();
    void ReviewErrand();
    void Begin(std::optional<Errand> next);
    void SetOut();
    void Walk();
    void Work();
    /// Comes at the errand again from elsewhere, or gives it up.
    void GetUnstuck();
    Vec3 Spot() const;
    Vec3 Position() const;
    double Now() const;

    const Game& game;
    Random random;
    Thumb thumb;
    Planner planner;
    Wayfinder wayfinder;

    const Button* eyedButton = nullptr;
    double eyedSince = 0.0;
    /// The coins that the last visit to the upgrades left.
    int coinsLeftOver = 0;

    std::optional<Errand> errand;
    double nextReview = 0.0;
    double lastBusy = 0.0;
    bool hasArrived = false;
    int setbacks = 0;
    /// After a setback: a point on the side from which to try next.
    std::optional<Vec3> approachFrom;
    Vec3 sidestep{0.0f};
    double sidestepUntil = 0.0;
    Vec3 lastFoothold{0.0f};
    double lastHeadway = 0.0;
    double tripStart = 0.0;
    Watch earnings;
    std::string lastGivenUp;
    /// The screens still to be opened on a tour.
    std::vector<std::string_view> unseen;
    double inPlaySince = 0.0;
};

}  // namespace rebloom
