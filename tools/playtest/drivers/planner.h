#pragma once

#include <optional>
#include <vector>

#include "tools/playtest/drivers/errand.h"
#include "tools/playtest/drivers/wayfinder.h"

namespace rebloom {

class Location;

/// Decides what a sensible player would do next in the level that is loaded.
class Planner {
public:
    explicit Planner(const Game& game) : game(game), wayfinder(game) {}

    /// None when there is nothing to do but wait.
    std::optional<Errand> NextErrand() const;
    /// The errand that can't wait for another to end, if there is one.
    std::optional<Errand> Emergency() const;
    /// A visit to the nearest ground that would hurt the player, if any can be reached.
    std::optional<Errand> Fall() const;
    /// Leaves a target that could not be reached or worked alone for a while.
    void Shun(const Component& target);
    /// What the unfinished sites are waiting for.
    std::string Needs() const;

private:
    struct Shunned {
        Ref<const Component> target;
        double until;
    };

    std::optional<Errand> Recruit() const;
    std::optional<Errand> Build(bool (*canPay)(const Ruins&)) const;
    std::optional<Errand> SupplyAPlot() const;
    /// The next step toward holding `amount`, by way of at most so many kinds of trade.
    std::optional<Errand> Obtain(const CollectableResource& resource, int amount, int trades) const;
    std::optional<Errand> Trade(const CollectableResource& resource, int amount, int trades) const;
    std::optional<Errand> Clear(const CollectableResource* yielding = nullptr) const;
    std::optional<Errand> Chop() const;

    /// The one with the cheapest way there, among those that can be reached.
    std::optional<Errand> Handiest(std::vector<Errand> choices) const;
    bool IsAvailable(const Component& target) const;
    /// The cleared sites whose buildings are unfinished, the nearest first.
    std::vector<Ruins*> OpenPlots() const;
    Location& GetLocation() const;
    Character& GetPlayer() const;

    const Game& game;
    Wayfinder wayfinder;
    std::vector<Shunned> shunned;
};

}  // namespace rebloom
