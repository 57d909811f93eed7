#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/core/timer.h"

namespace rebloom {

class Ads;
class Game;
class RemoteConfig;

/// The one door to the ads service. It shows a rewarded advertisement when the player asks for one,
/// and keeps the clock of the interval between advertisements.
class Advertising : public Component {
public:
    bool bypass = false;  // test mode: advertisements end at once, without the service
    bool simulateRewardedAdNotReady = false;
    bool simulateRewardedSkip = false;

    FIELDS(bypass, simulateRewardedAdNotReady, simulateRewardedSkip)

    /// An advertisement has ended; the argument is `skipped`.
    Event<bool> onRewarded;
    Timer timeSinceLastInterstitial;
    float intervalBetweenInterstitial = 60.0f;  // seconds
    int rewardedAdsWasWatchedBeforeInterstitial = 0;
    bool hasSavedIntervalBetweenInterstitial = false;
    bool isAttributionObtained = false;

    void Init(Game& owner);

    /// Reports nothing, so a view may ask in every frame.
    bool IsRewardedAdReady() const;
    /// For a tap on an offer: also reports the answer to analytics.
    bool IsRewardedAdReady(std::string_view placement);
    void ShowRewarded(std::string_view placement);

    /// All that an offer does on a tap: if an advertisement is ready, shows it and calls `pay` once
    /// it has been watched out. False if none is ready, or one is already under way.
    bool RequestRewarded(const Tracked* requester, std::string_view placement,
                         std::function<void()> pay);

    /// From the start of an advertisement until its outcome has been told.
    bool IsAwaitingOutcome() const { return isAwaitingOutcome; }

    void IncreaseIntervalBetweenInterstitial();

private:
    struct OnRewardedVideoFinishedArgs {
        bool isFinished = false;
        std::string name;  // the placement
        bool wasClicked = false;
        bool isSkipped = false;
    };

    void Update() override;

    Ads& Service() const;
    RemoteConfig& Config() const;
    void OnPlumeAdsInitialized();
    void OnAttributionObtained(const std::string& campaign);
    void OnRewardedVideoClosed(bool completed);
    void ReportStart(std::string_view result);

    bool IsClockHeld() const;
    void SimulateRewarded();
    Routine reward();
    void AfterRewarded(bool lengthensInterval);

    Ref<Game> game;
    OnRewardedVideoFinishedArgs onRewardedVideoFinishedArgs;
    bool isAwaitingOutcome = false;
};

}  // namespace rebloom
