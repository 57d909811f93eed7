/*
 * Checks that characters have bodies, that those bodies can play the animations asked of them, and
 * that followers name existing formation points. For the animations, CuesOf lists the layers and
 * states that a character's abilities name, ControllersOf gathers the controllers of the bodies it
 * may wear, and CheckAnimations tests each cue against each controller. Characters come from
 * AllCharacters, whose order decides where a shared fault is reported.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/core/shop_items.h"
#include "game/core/skins.h"
#include "game/core/upgrades/upgrade_assets.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/character_builder_ability.h"
#include "game/squad/characters/character_change_skin_ability.h"
#include "game/squad/characters/character_cleaning_ruins_ability.h"
#include "game/squad/characters/character_skin.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/characters/characters.h"
#include "game/squad/characters/player.h"
#include "game/squad/health/character_death.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/rescue/character_rescue_ability.h"
#include "game/squad/residents/resident.h"
#include "tools/content/checks/campaign.h"

namespace rebloom {
namespace {

/// What an ability asks of its character's animator.
struct Cue {
    // The fault is reported on this component. It need not belong to the character under check: a
    // resident's cues include those of the player's abilities.
    const Component* ability;
    // A view only, so it must point at text that outlives the cue, as the literals below do.
    std::string_view field;
    int layer;
    // May be empty when only the layer matters, as for CharacterRescueAbility. Empty names in it
    // are passed over by Faults.
    std::vector<std::string> states;
};

// Kept apart from CuesOf because a resident needs it twice: for its own abilities and for those of
// the player prefab.
void AddWorkCues(const Campaign& campaign, const Character& character, std::vector<Cue>& cues) {
    if (const auto* cleaner = character.GetComponent<CharacterCleaningRuinsAbility>()) {
        // The reference holds only until the next cue is added, which may move the elements, so
        // the states are filled in at once.
        Cue& cue =
            cues.emplace_back(cleaner, "cleaningAnimationsLayer", cleaner->cleaningAnimationsLayer);
        // Takes in the swings of all loaded assets, so adding one such asset asks for its state in
        // the controllers of every cleaner.
        for (const auto* swing : campaign.Assets<assets::CharacterCleaningRuinsAnimation>()) {
            cue.states.push_back(swing->animName);
        }
    }
    if (const auto* chopper = character.GetComponent<CharacterWoodminerAbility>()) {
        cues.push_back({chopper,
                        "animatiosStateName",
                        chopper->animationLayer,
                        {chopper->animatiosStateName}});
    }
    if (const auto* builder = character.GetComponent<CharacterBuilderAbility>()) {
        cues.push_back({builder,
                        "animationStateName",
                        builder->animationLayer,
                        {builder->animationStateName}});
    }
}

// Collects the cues from whichever abilities the character has. A character with none of them gets
// an empty list, and so passes the animation check.
std::vector<Cue> CuesOf(const Campaign& campaign, const Character& character) {
    std::vector<Cue> cues;
    AddWorkCues(campaign, character, cues);
    if (const auto* death = character.GetComponent<CharacterDeath>()) {
        cues.push_back({death,
                        "deathAnimationName",
                        death->deathAnimationLayerIndex,
                        {death->deathAnimationName}});
    }
    if (const auto* rescuer = character.GetComponent<CharacterRescueAbility>()) {
        cues.push_back({rescuer, "animationLayerIndex", rescuer->animationLayerIndex, {}});
    }
    if (const auto* resident = character.GetComponent<Resident>()) {
        // These three fields have no layer field beside them here, so they are looked up on layer
        // 0. The rescued animations bring their own layer.
        cues.push_back({resident, "initialAnimation", 0, {resident->initialAnimation}});
        cues.push_back({resident, "initialAnimations", 0, resident->initialAnimations});
        cues.push_back(
            {resident, "waitingForLeaderAnimation", 0, {resident->waitingForLeaderAnimation}});
        cues.push_back({resident, "rescuedAnimations", resident->rescuedAnimationsLayerIndex,
                        resident->rescuedAnimations});
        // Once released, a resident works as the player does.
        const auto* characters = campaign.Manager<Characters>();
        // A missing manager or prefab just leaves the player's cues out. CheckBodies is the one to
        // ask for playerPrefab.
        if (const Character* player = characters ? characters->playerPrefab.Get() : nullptr) {
            AddWorkCues(campaign, *player, cues);
        }
    }
    return cues;
}

/// Those of every body that the character may come to wear.
std::set<const AnimatorController*> ControllersOf(const Campaign& campaign,
                                                  const Character& character) {
    std::set<const AnimatorController*> controllers;
    // Takes null, so callers can pass unset prefabs straight in. A body without an animator adds
    // nothing, and several bodies with the same controller add it once.
    const auto wear = [&](const Component* body) {
        if (const auto* animator = body ? body->Object().FindFirst<Animator>() : nullptr) {
            controllers.insert(animator->controller);
        }
    };
    wear(&character);
    if (const auto* wardrobe = character.GetComponent<CharacterChangeSkinAbility>()) {
        wear(wardrobe->initialSkin.Get());
    }
    // The player may put on any skin of the shop, so each of them has to support the player's
    // cues. Residents draw on residentSkins in the same way.
    if (character.GetComponent<Player>()) {
        for (const assets::ShopSkin* skin : campaign.Assets<assets::ShopSkin>()) {
            wear(skin->skinPrefab.Get());
        }
    }
    if (const Skins* skins = campaign.Manager<Skins>();
        skins && character.GetComponent<Resident>()) {
        for (const Template<CharacterSkin>& skin : skins->residentSkins) {
            wear(skin.Get());
        }
    }
    // An animator without a controller has put null in the set, which CheckAnimations would
    // dereference. With it gone, an empty set means that no body has a controller, and CheckBodies
    // relies on that.
    controllers.erase(nullptr);
    return controllers;
}

// Describes each way in which the controller fails the cue; an empty result means that it fits.
std::vector<std::string> Faults(const Cue& cue, const AnimatorController& controller) {
    // Tested first because the layer is an index below. With two layers, 0 and 1 pass, while -1
    // and 2 give this single fault and no word on the states.
    if (cue.layer < 0 || cue.layer >= std::ssize(controller.layers)) {
        return {fmt::format("{} has no layer {}", controller.Name(), cue.layer)};
    }
    std::vector<std::string> faults;
    for (const std::string& state : cue.states) {
        // An empty name asks for no state, so an unset field is no fault.
        if (!state.empty() && !controller.layers[cue.layer].FindState(state)) {
            faults.push_back(fmt::format("{} has no state \"{}\" on layer {}", controller.Name(),
                                         state, cue.layer));
        }
    }
    return faults;
}

/// The templates of characters first, then those that levels place, which may override them.
std::vector<const Character*> AllCharacters(const Campaign& campaign) {
    std::vector<const Character*> all;
    for (const Template<>& file : campaign.content.LoadedTemplates()) {
        if (const auto* character = file->GetComponent<Character>()) {
            all.push_back(character);
        }
    }
    for (const SceneObject* location : campaign.Locations()) {
        std::ranges::copy(location->FindAll<Character>(), std::back_inserter(all));
    }
    return all;
}

// Tests every pairing of a character's controllers and cues. Templates come before placed
// characters, so a fault that both have is reported on the template, where one change mends it for
// those that inherit it.
void CheckAnimations(const Campaign& campaign, Findings& findings) {
    std::set<std::string> told;  // each fault once, however many characters inherit it
    for (const Character* character : AllCharacters(campaign)) {
        for (const AnimatorController* controller : ControllersOf(campaign, *character)) {
            for (const Cue& cue : CuesOf(campaign, *character)) {
                for (const std::string& fault : Faults(cue, *controller)) {
                    // The fault text names the controller, the layer and the state. A state
                    // missing from two controllers is therefore told twice, but ten characters
                    // with the same field and controller bring one report.
                    if (told.insert(fmt::format("{} {}", cue.field, fault)).second) {
                        findings.In(*cue.ability).Report(cue.field, fault);
                    }
                }
            }
        }
    }
}

// Asks for the prefabs and skins that bodies are made from, then for a controller on each placed
// character.
void CheckBodies(const Campaign& campaign, Findings& findings) {
    if (const auto* characters = campaign.Manager<Characters>()) {
        RequireSet(*characters,
                   {"playerPrefab", "freeWorkerPrefab", "mapCharacterPrefab", "unlimitedDogPrefab",
                    "woodminerToolPrefab", "builderToolPrefab"},
                   findings);
    }
    if (const auto* skins = campaign.Manager<Skins>()) {
        RequireSet(*skins, {"residentSkins", "defaultPlayerSkin"}, findings);
        findings.In(*skins).Require(!skins->residentSkins.empty(), "residentSkins", "is empty");
    }
    for (const assets::ShopSkin* skin : campaign.Assets<assets::ShopSkin>()) {
        findings.In(*skin).Require(skin->skinPrefab.File(), "skinPrefab", "is needed");
    }
    for (const SceneObject* location : campaign.Locations()) {
        for (const Character* character : location->FindAll<Character>()) {
            // Only characters placed in levels are held to this; a template without a controller
            // passes. Skins count too, so a character that is bare in itself passes if one that it
            // may wear has a controller.
            if (ControllersOf(campaign, *character).empty()) {
                findings.In(*character).Report("has no body with an animator controller");
            }
        }
    }
}

void CheckFormationPoints(const Campaign& campaign, Findings& findings) {
    const Game* game = campaign.Manager<Game>();
    const GameConfig* config = game ? game->gameConfig : nullptr;
    // With no list of points there is nothing to measure an index against, so the check stays
    // silent.
    if (!config || !config->squadFormationPoints) {
        return;
    }
    // Signed, so that the comparison with a negative index below works as expected.
    const int points = std::ssize(config->squadFormationPoints->value);
    for (const Character* character : AllCharacters(campaign)) {
        const auto* follower = character->GetComponent<CharacterFollowerAbility>();
        // The index matters only to followers that always use their point. With six points, 0 to 5
        // pass, and -1 and 6 are reported.
        if (follower && follower->alwaysUseFormationPoint &&
            (follower->formationPointIndex < 0 || follower->formationPointIndex >= points)) {
            findings.In(*follower).Report(
                "formationPointIndex",
                fmt::format("{} names no point of the {} in {}", follower->formationPointIndex,
                            points, config->squadFormationPoints->Name()));
        }
    }
}

}  // namespace

void CheckCharacters(const Campaign& campaign, Findings& findings) {
    CheckBodies(campaign, findings);
    CheckAnimations(campaign, findings);
    CheckFormationPoints(campaign, findings);
}

}  // namespace rebloom
