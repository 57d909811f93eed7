/*
 * Carries a rewarded advertisement from an offer's tap to its payout, and measures the interval
 * between advertisements around it. When an advertisement closes, the service's callback only
 * records the result in `onRewardedVideoFinishedArgs`; `Update` picks it up and starts `reward`,
 * which tells the listeners, reports to analytics and may lengthen the interval. `Init` must come
 * first, since it sets the game that the other steps read. It also starts the chain from ads
 * initialization through attribution to the choice of a remote configuration type.
 */
#include "game/services/ads/advertising.h"

#include "engine/base/text.h"
#include "engine/store/preferences.h"
#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/core/game_user_id.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/core/work_pause.h"
#include "game/services/analytics/game_metrica.h"
#include "game/services/remote_config/remote_config.h"
#include "game/services/remote_config/remote_config_manager.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop_view.h"
#include "game/ui/skipits/no_skipits_view.h"
#include "providers/ads.h"
#include "providers/attribution.h"
#include "providers/providers.h"

namespace rebloom {
namespace {

// A value stored under this key outlives the launch, and its presence keeps
// `RemoteConfig::configure` from replacing the interval with the served one.
constexpr std::string_view intervalKey = "timeout_int_ads";
constexpr std::string_view adType = "rewarded";
constexpr int framesBeforeOutcome = 3;

/// The configuration type that an install campaign asks for, if it asks for one.
std::optional<int> ConfigTypeOf(std::string campaign) {
    // Lowers the function's own copy, ASCII letters only, so case does not matter: "Summer_LO002"
    // becomes "summer_lo002" and gives 2. A campaign with both codes gives 1, because that test
    // comes first.
    for (char& letter : campaign) {
        letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    if (campaign.find("lo001") != campaign.npos) {
        return 1;
    }
    if (campaign.find("lo002") != campaign.npos) {
        return 2;
    }
    return std::nullopt;
}

}  // namespace

void Advertising::Init(Game& owner) {
    LogInfo("Advertising.Init()");
    game = owner;

    // The listeners go in before `Initialize`, so an event raised during that call still reaches
    // them.
    Ads& ads = Service();
    ads.onRewardedShowFailed.Add(this, [this] { ReportStart("fail"); });
    ads.onRewardedShown.Add(this, [this] { ReportStart("started"); });
    ads.onRewardedClicked.Add(this, [this] { onRewardedVideoFinishedArgs.wasClicked = true; });
    ads.onInitialized.Add(this, &Advertising::OnPlumeAdsInitialized);
    ads.Initialize();

    // `Config` follows the game to its remote config manager, so both must be in place by now.
    hasSavedIntervalBetweenInterstitial = game->Store().HasKey(intervalKey);
    intervalBetweenInterstitial =
        game->Store().GetFloat(intervalKey, Config().defaultConfig.timeout_int_ads);
}

bool Advertising::IsRewardedAdReady() const {
    // The simulated "not ready" wins even over `bypass`.
    return !simulateRewardedAdNotReady && (bypass || Service().IsRewardedAvailable());
}

bool Advertising::IsRewardedAdReady(std::string_view placement) {
    const bool isReady = IsRewardedAdReady();
    // With either test switch on, the answer did not come from the service, so analytics gets no
    // event.
    if (!simulateRewardedAdNotReady && !bypass) {
        game->metrica->video_ads_available(adType, placement,
                                           isReady ? "success" : "not_available");
    }
    return isReady;
}

void Advertising::ShowRewarded(std::string_view placement) {
    onRewardedVideoFinishedArgs.name = placement.empty() ? "unknown" : placement;
    if (bypass) {
        SimulateRewarded();
    } else if (Service().IsRewardedAvailable()) {
        // Turns away further calls of `RequestRewarded` until `reward` clears it.
        isAwaitingOutcome = true;
        AdPlacementContext::PendingRewarded = onRewardedVideoFinishedArgs.name;
        Service().ShowRewarded([this](bool completed) { OnRewardedVideoClosed(completed); });
    }
}

bool Advertising::RequestRewarded(const Tracked* requester, std::string_view placement,
                                  std::function<void()> pay) {
    // The order matters: the second test sends an analytics event, which must not happen while an
    // advertisement is under way.
    if (isAwaitingOutcome || !IsRewardedAdReady(placement)) {
        return false;
    }
    // One listener per requester: a leftover from an earlier request would pay a second time for
    // this advertisement.
    onRewarded.Remove(requester);
    onRewarded.Add(requester, [this, requester, pay = std::move(pay)](bool skipped) {
        onRewarded.Remove(requester);
        if (!skipped) {
            pay();
        }
    });
    ShowRewarded(placement);
    return true;
}

void Advertising::IncreaseIntervalBetweenInterstitial() {
    const ConfigModel config = Config().CurrentConfig();
    // Grows by one step up to the cap: at 60 seconds, with a step of 30 and a cap of 80, the
    // result is 80. An interval already above the cap comes down to it.
    intervalBetweenInterstitial =
        std::min(config.max, intervalBetweenInterstitial + config.step_up);
    game->Store().SetFloat(intervalKey, intervalBetweenInterstitial);
    game->Store().Flush();
}

void Advertising::Update() {
    if (!game) {
        return;
    }
    if (!IsClockHeld()) {
        timeSinceLastInterstitial.Tick(GetTime().delta);
    }
    if (timeSinceLastInterstitial.isPlaying &&
        timeSinceLastInterstitial.value > intervalBetweenInterstitial) {
        timeSinceLastInterstitial.Stop();
    }
    // Taking the flag and clearing it in one go starts `reward` once per closed advertisement.
    if (std::exchange(onRewardedVideoFinishedArgs.isFinished, false)) {
        StartRoutine(reward());
    }
}

bool Advertising::IsClockHeld() const {
    const Ref<Character>& player = game->characters->loadedPlayer;
    return game->ui->noSkipitsView->isShown || game->ui->shopView->isShown || IsWorkPaused(*game) ||
           (player && player->IsDead());
}

Routine Advertising::reward() {
    co_await Frames(framesBeforeOutcome);
    OnRewardedVideoFinishedArgs& result = onRewardedVideoFinishedArgs;
    // Listeners run while `isAwaitingOutcome` is still set, so a payout that asks for another
    // advertisement through `RequestRewarded` is refused.
    onRewarded.Invoke(result.isSkipped);
    // A skipped advertisement is reported as "watched" too: readers of the events rely on that.
    game->metrica->video_ads_watch(adType, result.name, result.wasClicked ? "clicked" : "watched");
    isAwaitingOutcome = false;
    // Cleared here so that a click does not count for the next advertisement. A clicked
    // advertisement lengthens the interval even if it was skipped.
    const bool wasClicked = std::exchange(result.wasClicked, false);
    AfterRewarded(wasClicked || !result.isSkipped);
}

void Advertising::SimulateRewarded() {
    // Runs within the caller's own call, so in bypass mode `pay` has already been called when
    // `RequestRewarded` returns true.
    onRewarded.Invoke(simulateRewardedSkip || onRewardedVideoFinishedArgs.isSkipped);
    AfterRewarded(true);
}

void Advertising::AfterRewarded(bool lengthensInterval) {
    if (lengthensInterval) {
        IncreaseIntervalBetweenInterstitial();
        ++rewardedAdsWasWatchedBeforeInterstitial;
    }
    timeSinceLastInterstitial.Play();
    if (game->collectableResources->skipits->Value() <= 0 &&
        game->gameConfig->showNoSkipitsViewAfterRewarded) {
        game->ui->noSkipitsView->Show("ZeroSkipitsAfterRewardedWatched", nullptr, false);
    }
}

void Advertising::OnRewardedVideoClosed(bool completed) {
    onRewardedVideoFinishedArgs.isFinished = true;
    onRewardedVideoFinishedArgs.isSkipped = !completed;
}

void Advertising::ReportStart(std::string_view result) {
    game->metrica->video_ads_started(adType, onRewardedVideoFinishedArgs.name, result);
}

void Advertising::OnPlumeAdsInitialized() {
    // The campaign arrives through a callback; until then `isAttributionObtained` stays false and
    // `RemoteConfig::configure` waits.
    Attribution& attribution = *GetScene().Get<Providers>().attribution;
    attribution.Initialize(game->userId->Value());
    attribution.RequestCampaign(
        [this](const std::string& campaign) { OnAttributionObtained(campaign); });
}

void Advertising::OnAttributionObtained(const std::string& campaign) {
    LogInfo("Attribution Obtained.");
    const bool isBlank = Trim(campaign).empty();
    LogInfo("Campaign is {}", isBlank ? "NULL." : campaign);
    // Tests whether there is a type, not whether it is nonzero: a blank campaign gives type 0 and
    // does set it, while an unrecognized one leaves the current type alone.
    if (const std::optional<int> type = isBlank ? 0 : ConfigTypeOf(campaign)) {
        Config().SetCurrentTargetConfigType(*type);
    }
    // Must follow the choice of type, because `RemoteConfig::configure` reads the matching record
    // once this is true.
    isAttributionObtained = true;
}

Ads& Advertising::Service() const {
    return *GetScene().Get<Providers>().ads;
}

RemoteConfig& Advertising::Config() const {
    return *game->remoteConfigManager->remoteConfig;
}

REGISTER_COMPONENT(Advertising);

}  // namespace rebloom
