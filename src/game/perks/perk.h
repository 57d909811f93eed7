#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Game;
class GamePerks;
class Level;
class PerkButton;
struct PerkParameters;

/// The life of a perk: idle, offered for a while, accepted by a tap and its payment, and some
/// frames later in effect. Each perk adds only what is its own.
class Perk : public Component {
public:
    Ref<PerkButton> perkButton;
    float timeOutDuration = 10.0f;  // of an offer

    FIELDS(perkButton, timeOutDuration)

    bool allowed = false;
    bool isActive = false;         // offered, accepted or applied
    bool isButtonClicked = false;  // accepted
    bool isApplied = false;        // a lasting effect is running
    int usesCount = 0;             // the first use is free

    void Init(GamePerks& owner);

    std::string_view Id() const { return traits.id; }
    /// Waiting for a tap.
    bool IsOffered() const { return isActive && !isButtonClicked; }

    void Allow();
    /// Offers the perk, unless something speaks against it.
    void Activate();
    /// Offers it with the level's chance.
    void CheckChance();
    /// The same, on a level that lets events trigger it.
    void CheckChanceByEvent();
    /// Ends the offer or the effect, and cancels an effect that has yet to begin.
    void Deactivate();
    void DeactivateAndDisallow();

    void Check(Problems& problems) const override;

protected:
    struct Traits {
        std::string_view id;
        std::string_view usesKey;
        PerkParameters Level::*parameters;
        int framesToEffect;
        /// Its trigger clocks run only while nobody works.
        bool waitsForLull = false;
    };

    explicit Perk(const Traits& traits) : traits(traits) {}

    Game& GetGame() const;
    /// The current level's; without one, those of a perk that is switched off.
    const PerkParameters& Parameters() const;

    /// Keeps the perk applied for so long.
    void ApplyFor(float seconds);

    virtual void OnInit() {}
    /// While the event that introduces the perk on this level is still to come, neither time nor
    /// chance offers it.
    virtual bool IsAwaitingIntroduction() const { return false; }
    virtual bool AreTriggersHeld() const { return IsAwaitingIntroduction(); }
    virtual bool CanBeOffered() const;
    virtual void OnOffered() {}
    /// Whether accepting this perk takes away the other's offer.
    virtual bool Displaces(const Perk& other) const;
    virtual void BeginEffect() = 0;
    virtual void OnDeactivated() {}

    Ref<GamePerks> perks;

private:
    void Update() override;

    bool IsClockHeld() const;
    bool IsExperiencedEnough() const;
    bool IsPlayerAlive() const;
    void UpdateTriggers();
    void CountDown();
    void StartCountdown(float seconds);

    void OnPerkButtonClicked();
    void StopWaitingForReward();
    void OnPerkButtonClickedSucceed();
    void AddUsesCount();
    Routine startEffect();

    const Traits traits;
    float minGameTimer = 0.0f;
    bool minGameTimeTriggered = false;
    float intervalTimer = 0.0f;
    // The countdown of the offer, and then of the effect.
    float timeLeft = 0.0f;
    float timeInAll = 0.0f;
    RoutineHandle pendingEffect;
};

/// A perk whose effect lasts.
class TimedPerk : public Perk {
public:
    float duration = 20.0f;

    FIELDS_AFTER(Perk, duration)

protected:
    using Perk::Perk;

    virtual void OnApplied() = 0;

private:
    void BeginEffect() final {
        ApplyFor(duration);
        OnApplied();
    }
};

}  // namespace rebloom
