#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/core/experience/experience_level.h"

namespace rebloom {

class Button;
class BuildingExchanger;
class Character;
class CollectableResource;
class Game;
class ResidentGroup;
class Ruins;
class TextureArea;
class Tree;

/// One thing to do at one place: go there, let go of the stick, and stay until it is over.
struct Errand {
    std::string description;
    Ref<Component> target;
    /// Where to go, for someone who comes from that point.
    std::function<Vec3(Vec3 from)> spot;
    float reach = 1.0f;
    std::function<bool()> isOver;
    /// What to tap while standing there, if anything.
    std::function<const Button*()> button = [] { return nullptr; };
    /// Whether an emergency may cut it short.
    bool givesWay = true;
};

/// What the site's building still lacks of that resource.
int StillOwed(const Ruins& site, const CollectableResource& resource);
bool CanPayInFull(const Ruins& site);
/// A visit would at least raise the scaffold or pay a part.
bool CanAdvance(const Ruins& site);

using TradeOffer = CollectableResourceExchangeOption::Option;

namespace errands {

Errand Clear(Ruins& site);
Errand Build(Ruins& site);
Errand Chop(Tree& tree);
Errand Recruit(Character& loner);
Errand Hire(ResidentGroup& group);
/// Takes the offer until the wallet holds `amount` of what it yields, or can't pay for more.
Errand Trade(BuildingExchanger& exchanger, const TradeOffer& offer, int amount);
Errand Heal(const Character& player, TextureArea& spring);
/// Stands on hurtful ground until the player falls, with no thought of healing.
Errand Fall(const Character& player, TextureArea& hurtfulGround);

}  // namespace errands
}  // namespace rebloom
