/*
 * Plays the game through its interface, as a thumb on the screen would. Each Act looks at the
 * front screen: outside play it finds the way on, and in play it takes offers, visits the screens
 * of the tour or works on an errand. An errand comes from the planner and goes through walking,
 * working and, when nothing moves on, getting unstuck. Timestamps shared between the methods tell
 * how long the bot has waited, and a step that counts as progress must renew its own, or the bot
 * gives up too early.
 */
#include "tools/playtest/drivers/bot.h"

#include "game/core/game.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/core/work_pause.h"
#include "game/flow/city/cities.h"
#include "game/flow/city/city.h"
#include "game/flow/city/city_region.h"
#include "game/flow/location/locations.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/squad/health/character_health.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/game_view/resource_counter.h"
#include "game/ui/menus/main_menu_view.h"
#include "game/ui/menus/settings_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/trees/tree.h"
#include "tools/playtest/drivers/bargains.h"

namespace rebloom {
namespace {

// Seconds.
constexpr double readingTime = 1.2;
constexpr double tappingTime = 0.6;
constexpr double reviewInterval = 0.5;
constexpr double patienceOnTheWay = 1.5;
constexpr double patienceAtWork = 5.0;
constexpr double patienceWithALevel = 90.0;
constexpr double longestTrip = 45.0;
constexpr double sidestepTime = 0.5;
/// Play before a tour goes on, so that a picture of the level in play comes first.
constexpr double settlingIn = 5.0;

// Tries from another side before an errand is given up; the fifth setback ends it.
constexpr int mostSetbacks = 4;
constexpr float stride = 1.0f;
/// Farther than this from the spot, the leader has been carried off and must be steered back.
constexpr float strayDistance = 4.0f;
// Far enough from a target for the point to stand for a direction of approach and not a place to
// walk to.
constexpr float farAway = 30.0f;

/// The screens on a tour, in the order of the visit. The terms open from the settings, and the
/// leader falls by walking onto hurtful ground.
constexpr std::string_view tour[] = {"settings", "terms", "shop", "map", "no_skipits", "death"};

/// The way into a screen on a tour from a level in play, or null.
const Button* WayInto(const Game& game, std::string_view screen) {
    const UserInterface& ui = *game.ui;
    if (screen == "settings") {
        return ui.mainMenuView->settingsButton.Get();
    }
    if (screen == "shop") {
        return ui.gameView->shopButton.Get();
    }
    if (screen == "map") {
        return ui.gameView->exitButton.Get();
    }
    // "terms" and "death" have no button in play and come out as null; PassThrough and ShowAround
    // handle them.
    return screen == "no_skipits" ? ui.gameView->skipitsCounter->button.Get() : nullptr;
}

/// A number that any useful work changes.
double WorkDone(const Game& game) {
    const Location& location = *game.locations->loadedLocation;
    double sum = location.CalculateProgress();
    for (const CollectableResource* resource : game.collectableResources->collectableResources) {
        // Weighting by id makes a trade visible even when the counts cancel out: giving 2 of id 1
        // for 2 of id 3 moves the sum from 2 to 6.
        sum += double(resource->Value()) * resource->id;
    }
    for (const Ref<Tree>& tree : location.trees) {
        sum += tree->IsStanding() ? tree->maxHealth - tree->currentHealth : 0;
    }
    return sum + game.characters->loadedPlayer->health->currentHealth;
}

}  // namespace

double Bot::Watch::Unchanged(double current, double now) {
    // Stores the new value and compares the old one in a single step. A value first seen at 10 s
    // and still the same at 13 s gives 3; a change gives 0.
    if (std::exchange(value, current) != current) {
        since = now;
    }
    return now - since;
}

Bot::Bot(const Game& game, uint64_t seed, bool showsAround)
    : game(game), random(seed), thumb(game), planner(game), wayfinder(game) {
    if (showsAround) {
        // Without a tour the list stays empty, and ShowAround has no screens to look for.
        unseen.assign(std::begin(tour), std::end(tour));
    }
}

void Bot::Act() {
    const Screen screen = FrontScreen(game);
    // A screen counts as seen however the bot got there, so one met by chance isn't visited again.
    std::erase(unseen, screen.name);
    if (!screen.IsPlay() || IsWorkPaused(game) || game.characters->loadedPlayer->IsDead()) {
        inPlaySince = Now();
        PassThrough(screen);
    } else if (TakeAnOffer() || ShowAround()) {
        // Time spent on an offer mustn't count as standing still, or the walk would seem stuck
        // when it resumes.
        lastHeadway = Now();
    } else {
        Play();
    }
}

std::string Bot::Activity() const {
    const Screen screen = FrontScreen(game);
    if (!screen.IsPlay()) {
        return fmt::format("on the screen \"{}\"", screen.name);
    }
    const auto place = [](Vec3 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.z); };
    // Spot needs an errand with a living target, so both are tested before it is called.
    const std::string doing = errand && errand->target
                                  ? fmt::format("{} at {}", errand->description, place(Spot()))
                                  : "finding nothing to do within reach";
    return fmt::format("at {}, {}{}{}", place(Position()), doing, lastGivenUp, planner.Needs());
}

// Looks at a button for a moment before tapping it, and must be called again and again until then.
// With a moment of 1.2 s, a button first seen at 10 s is tapped from 11.2 s on. After a gap of
// more than 2.4 s the look starts over, so an old glance can't cause an instant tap. The answer is
// true while it waits too, and false only when the button can't be tapped, so that the caller can
// try another.
bool Bot::Eye(const Button* button, double moment) {
    if (!CanTap(button)) {
        return false;
    }
    if (std::exchange(eyedButton, button) != button || Now() - eyedSince > 2.0 * moment) {
        eyedSince = Now();
    } else if (Now() - eyedSince >= moment) {
        thumb.Tap(*button);
        eyedSince = Now();
    }
    return true;
}

void Bot::PassThrough(const Screen& screen) {
    errand.reset();
    thumb.LetGo();
    if (screen.IsMap()) {
        PickAnEarlierRegion();
    } else if (screen.name == "settings" && IsUnseen("terms")) {
        if (Eye(game.ui->settingsView->termsButton.Get(), readingTime)) {
            return;
        }
    } else if (screen.IsUpgrades()) {
        // Noted on each pass, so that it ends up as the amount left after the last purchase;
        // TakeAnOffer doesn't come back for upgrades until the amount differs.
        coinsLeftOver = game.collectableResources->money->Value();
        if (Eye(NextUpgradeTap(game), tappingTime)) {
            return;
        }
    }
    Eye(screen.wayOn, readingTime);
}

void Bot::PickAnEarlierRegion() {
    const City* city = game.cities->loadedCity.Get();
    const CityRegion* selected = city ? city->SelectedRegion() : nullptr;
    if (!selected) {
        return;
    }
    const CityRegion* earlier = nullptr;
    // The walk ends at the selected region, which must therefore be in the list. The last playable
    // one before it is kept, which is the nearest.
    for (auto region = city->cityRegions.begin(); region->Get() != selected; ++region) {
        earlier = (*region)->IsPlayable() ? region->Get() : earlier;
    }
    if (!earlier) {
        // There is nowhere earlier to go, so the level gets its full patience again before Idle
        // leaves it.
        lastBusy = Now();
        return;
    }
    // Its near side, since its middle may lie under the play button.
    constexpr float nearSide = 0.25f;
    thumb.TapInWorld(Lerp(earlier->center->Position(), selected->center->Position(), nearSide));
}

bool Bot::TakeAnOffer() {
    const bool hasEarned = game.collectableResources->money->Value() != coinsLeftOver;
    const Button* offer = FreePerkButton(game);
    // A free perk may interrupt an errand, but upgrades wait until there is none and the coins
    // have changed since the last visit. The errand itself is kept and goes on afterwards.
    if (!offer && hasEarned && !errand) {
        offer = WayToUpgrades(game);
    }
    if (!CanTap(offer)) {
        return false;
    }
    thumb.LetGo();
    return Eye(offer, readingTime);
}

bool Bot::ShowAround() {
    if (Now() - inPlaySince < settlingIn) {
        return false;
    }
    for (const std::string_view screen : unseen) {
        if (const Button* wayIn = WayInto(game, screen); CanTap(wayIn)) {
            errand.reset();
            thumb.LetGo();
            return Eye(wayIn, readingTime);
        }
    }
    // A level without hurtful ground leaves the fall to a later one. Once on the way, the bot
    // keeps to it, even when healing is urgent.
    if (IsUnseen("death") && (!errand || errand->givesWay)) {
        if (std::optional<Errand> fall = planner.Fall()) {
            Begin(std::move(fall));
        }
    }
    // Even when a fall has just begun the answer is false, because Play carries it out like any
    // other errand.
    return false;
}

void Bot::Idle() {
    thumb.LetGo();
    // A level entered out of turn may keep segments locked until an earlier one has been won.
    if (Now() - lastBusy > patienceWithALevel) {
        Eye(game.ui->gameView->exitButton.Get(), readingTime);
    }
}

void Bot::Play() {
    ReviewErrand();
    if (errand) {
        lastBusy = Now();
    }
    // The sidestep goes first, even without an errand, since GetUnstuck may have dropped the
    // errand and still wants the leader moved.
    if (Now() < sidestepUntil) {
        thumb.Steer(sidestep);
    } else if (!errand) {
        Idle();
    } else if (hasArrived) {
        Work();
    } else {
        Walk();
    }
}

void Bot::ReviewErrand() {
    // Checked on each call, while the search for new work below runs at most twice a second. It
    // also ensures that the rest of Play meets a living target.
    if (errand && (!errand->target || errand->isOver())) {
        errand.reset();
        return;
    }
    if (Now() < nextReview) {
        return;
    }
    nextReview = Now() + reviewInterval;
    if (!errand) {
        // An empty answer is fine: Begin then leaves the bot without an errand, and the next
        // review asks again.
        Begin(planner.NextErrand());
    } else if (auto urgent = planner.Emergency();
               urgent && errand->givesWay && urgent->description != errand->description) {
        Begin(std::move(urgent));
    }
}

void Bot::Begin(std::optional<Errand> next) {
    errand = std::move(next);
    setbacks = 0;
    approachFrom.reset();
    if (errand) {
        LogDebug("{:.1f} s: the bot is {}", Now(), errand->description);
        SetOut();
    }
}

// Starts the trip's clocks afresh but keeps `setbacks` and `approachFrom`, so that GetUnstuck can
// retry from another side and still count its tries.
void Bot::SetOut() {
    hasArrived = false;
    tripStart = lastHeadway = Now();
    lastFoothold = Position();
    wayfinder.SetOut(Position(), Spot());
}

void Bot::Walk() {
    if (FlatDistance(Position(), Spot()) < errand->reach) {
        hasArrived = true;
        approachFrom.reset();
        // Patience at work is counted from the arrival, not from the last change before the walk.
        earnings.since = Now();
        thumb.LetGo();
        return;
    }
    if (FlatDistance(Position(), lastFoothold) > stride) {
        lastFoothold = Position();
        lastHeadway = Now();
    }
    // The first limit catches a leader who hasn't got a stride away from the last foothold for 1.5
    // s, the second one who keeps moving but doesn't arrive within 45 s.
    if (Now() - lastHeadway > patienceOnTheWay || Now() - tripStart > longestTrip) {
        GetUnstuck();
    } else {
        thumb.Steer(wayfinder.Heading(Position(), Spot()));
    }
}

void Bot::Work() {
    // The slack keeps small shoves from restarting the trip: with a reach of 2, the bot sets out
    // again beyond 6.
    if (FlatDistance(Position(), Spot()) > errand->reach + strayDistance) {
        SetOut();
    } else if (earnings.Unchanged(WorkDone(game), Now()) > patienceAtWork) {
        GetUnstuck();
    } else {
        Eye(errand->button(), tappingTime);
    }
}

void Bot::GetUnstuck() {
    LogDebug("{:.1f} s: the bot is held up {}", Now(), Activity());
    const Vec3 anyDirection = Yaw(random.Range(0.0f, 360.0f)) * axis::forward;
    sidestep = anyDirection;
    sidestepUntil = Now() + sidestepTime;
    if (++setbacks <= mostSetbacks) {
        // Spot now asks for the place to stand as if the leader came from that far point, which
        // can lead to another side of the target. Arrival clears it.
        approachFrom = errand->target->Position() + anyDirection * farAway;
        SetOut();
        return;
    }
    lastGivenUp = fmt::format("; last gave up {} at ({:.1f}, {:.1f})", errand->description,
                              Spot().x, Spot().z);
    // The target must be shunned before the errand goes, since it is reached through the errand.
    planner.Shun(*errand->target);
    errand.reset();
}

Vec3 Bot::Spot() const {
    // Worked out on each call, so it follows a moving target or leader. It needs an errand.
    return errand->spot(approachFrom.value_or(Position()));
}

Vec3 Bot::Position() const {
    return game.characters->PlayerPosition();
}

double Bot::Now() const {
    // The unscaled clock keeps the bot's waits the same length when game time is slowed or
    // stopped.
    return game.GetTime().unscaledNow;
}

}  // namespace rebloom
