/*
 * Runs the clocks and state changes that every perk shares. Update feeds two trigger clocks that
 * call Activate, and one countdown that serves first the offer and then the effect; when it runs
 * out, Deactivate ends whichever is running. Chance and events lead to Activate as well, so its
 * checks guard each way into an offer. The tap and its payment set isButtonClicked, and the effect
 * later calls ApplyFor to restart the countdown. Init must come first, because everything else
 * reaches the game through `perks`.
 */
#include "game/perks/perk.h"

#include "engine/store/preferences.h"
#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/core/work_pause.h"
#include "game/flow/win/game_player_death.h"
#include "game/perks/boost_perks.h"
#include "game/perks/game_perks.h"
#include "game/perks/perk_button.h"
#include "game/services/ads/advertising.h"
#include "game/services/analytics/game_metrica.h"
#include "game/ui/effects/vibro.h"
#include "game/ui/root/button.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {
namespace {

bool IsTriggeredBy(PerkTriggeringType cause, const PerkParameters& parameters) {
    return parameters.triggeringType == cause ||
           parameters.triggeringType == PerkTriggeringType::both;
}

}  // namespace

void Perk::Init(GamePerks& owner) {
    perks = owner;
    // The free use is recognised by a count of exactly 0, so a negative stored value is raised to
    // it.
    usesCount = std::max(GetGame().Store().GetInt(traits.usesKey), 0);
    perkButton->Init(*GetGame().ui->perksView, *this);
    perkButton->button->button->onClick.Add(this, &Perk::OnPerkButtonClicked);
    OnInit();
}

Game& Perk::GetGame() const {
    return *perks->game;
}

const PerkParameters& Perk::Parameters() const {
    static const PerkParameters switchedOff;
    const Level* level = GetGame().levels->current;
    return level ? level->*traits.parameters : switchedOff;
}

void Perk::Allow() {
    allowed = true;
    // Only the first-offer clock starts afresh; the interval clock keeps its value.
    minGameTimer = 0.0f;
    minGameTimeTriggered = false;
}

void Perk::Activate() {
    // An active perk ignores further calls, so triggers may fire again without restarting its
    // countdown.
    if (isActive || !allowed || !IsPlayerAlive() || !IsExperiencedEnough() || !CanBeOffered()) {
        return;
    }
    isActive = true;
    isButtonClicked = false;
    StartCountdown(timeOutDuration);
    perkButton->ShowOffer(usesCount == 0);
    OnOffered();
    GetGame().vibro->PerkTriggered();
    GetGame().metrica->PerksAppearance(Id());
}

void Perk::CheckChance() {
    // The introduction is tested first, so no random number is drawn while it is pending.
    if (!IsAwaitingIntroduction() &&
        Level::CheckChance(Parameters().triggeringChance, GetRandom())) {
        Activate();
    }
}

void Perk::CheckChanceByEvent() {
    if (IsTriggeredBy(PerkTriggeringType::byEvent, Parameters())) {
        CheckChance();
    }
}

void Perk::ApplyFor(float seconds) {
    // An accepted perk no longer counts as offered, so without this flag CountDown would stand
    // still and the effect would not end.
    isApplied = true;
    StartCountdown(seconds);
}

void Perk::Deactivate() {
    if (!isActive) {
        return;
    }
    // Cleared before OnDeactivated, so that a derived perk already sees itself as idle there.
    // isButtonClicked may stay set, since IsOffered also asks for isActive and Activate resets it.
    isActive = isApplied = false;
    intervalTimer = 0.0f;
    // The perk may have been accepted with its effect still some frames away; stopping the routine
    // keeps that effect from starting on an idle perk.
    pendingEffect.Stop();
    StopWaitingForReward();
    perkButton->Hide();
    OnDeactivated();
}

void Perk::DeactivateAndDisallow() {
    Deactivate();
    allowed = false;
}

bool Perk::CanBeOffered() const {
    return Parameters().triggeringType != PerkTriggeringType::off;
}

bool Perk::Displaces(const Perk& other) const {
    // An offer of faster building survives the acceptance of another perk, unless a derived perk
    // decides otherwise.
    return &other != perks->buildingSpeedPerk.Get();
}

void Perk::Update() {
    if (!perks) {
        return;
    }
    // A held clock freezes triggers and countdown alike, while the price below is still refreshed.
    if (!IsClockHeld()) {
        UpdateTriggers();
        CountDown();
    }
    const int gems = Parameters().perkPrice;
    // With a price of 30 and 20 gems in the wallet, 0 is passed and the button shows no gems.
    const bool showsGems = GetGame().collectableResources->gems->Value() >= gems;
    perkButton->ShowPrice(usesCount == 0, showsGems ? gems : 0);
}

// The shop and the skipits popup need no test: they stop time itself.
bool Perk::IsClockHeld() const {
    return IsWorkPaused(GetGame()) || GetGame().advertising->IsAwaitingOutcome();
}

bool Perk::IsExperiencedEnough() const {
    const ExperienceLevel* required = Parameters().requiredExperienceLevel;
    return !required || GetGame().experience->HasReached(required);
}

bool Perk::IsPlayerAlive() const {
    return !GetGame().playerDeath->isPlayerDead;
}

void Perk::UpdateTriggers() {
    const PerkParameters& parameters = Parameters();
    // Returning here freezes both clocks where they are; they go on from there once the obstacle
    // is gone.
    if (!IsTriggeredBy(PerkTriggeringType::byTime, parameters) || AreTriggersHeld() ||
        !IsExperiencedEnough() || (traits.waitsForLull && !perks->IsLull())) {
        return;
    }
    const float delta = GetTime().delta;

    if (allowed && IsPlayerAlive() && !minGameTimeTriggered) {
        minGameTimer += delta;
        if (minGameTimer > parameters.minGameTimeForTriggering) {
            // Set even if Activate refuses, so this offer is tried once per Allow and later ones
            // are left to the interval.
            minGameTimeTriggered = true;
            intervalTimer = 0.0f;
            Activate();
        }
    }

    intervalTimer += delta;
    // With a minimum of 60 seconds and an interval of 30, an offer refused at 60 is tried again
    // around 90 and 120. After a real offer the interval counts from its end, because Deactivate
    // resets the clock.
    if (intervalTimer > parameters.interval) {
        intervalTimer = 0.0f;
        if (GetGame().metrica->levelTimer > parameters.minGameTimeForTriggering) {
            Activate();
        }
    }
}

void Perk::StartCountdown(float seconds) {
    timeLeft = timeInAll = seconds;
    perkButton->ShowTimeLeft(1.0f);
}

void Perk::CountDown() {
    // Between acceptance and effect neither flag holds, so the countdown pauses there. For an
    // offer of 10 seconds, 4 seconds gone give a share of 0.6.
    if (!IsOffered() && !isApplied) {
        return;
    }
    timeLeft -= GetTime().delta;
    perkButton->ShowTimeLeft(Fraction(timeLeft, timeInAll));
    if (timeLeft < 0.0f) {
        Deactivate();
    }
}

void Perk::Check(Problems& problems) const {
    problems.Require(timeOutDuration > 0.0f, "timeOutDuration", "must be above 0");
}

}  // namespace rebloom
