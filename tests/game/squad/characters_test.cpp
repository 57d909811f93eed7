/*
 * Checks the player character, its skins and the stats of the squad. Skins are selected first and
 * then applied in one of three ways: by a requested model change, by the shop's handler or by
 * loading the player anew, and the tests show where these differ. The dog that comes with the
 * ranger skin is followed from its creation to its removal. The last test combines upgrade levels
 * with skins and reads the results from a worker, since they hold for followers too.
 */
#include "game/core/upgrades/upgrade.h"
#include "game/core/upgrades/upgrades.h"
#include "game/squad/characters/axe.h"
#include "game/squad/characters/character_camera_target.h"
#include "game/squad/characters/character_change_skin_ability.h"
#include "game/squad/characters/character_cleaning_ruins_ability.h"
#include "game/squad/characters/character_skin.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/health/character_health.h"
#include "game/squad/health/character_receive_area_damage.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "game/ui/shop/shop.h"
#include "game/ui/shop/shop_skins.h"
#include "tests/game/squad/squad_support.h"

namespace rebloom {
namespace {

// The dog goes before the player it follows. Loading makes a new player, so callers must fetch it
// again with GetPlayer() and not use an older reference.
void ReloadPlayer(Playground& play) {
    play->characters->RemoveUnlimitedDog();
    play->characters->UnloadPlayer();
    play->characters->LoadPlayer();
}

TEST(Characters, ALaterSkinChangeAppliesOnlyTheLastRequestAndMovesTheAxeOver) {
    Playground play;
    const Character& player = play.GetPlayer();
    for (const char* skin : {"runner", "polar"}) {
        SelectSkin(play, skin);
        // With false the model is not swapped at once: after both requests the original one is
        // still in place, and the next frame brings only "polar".
        play->characters->UpdatePlayerSkin(false);
    }
    EXPECT_EQ(player.changeSkinAbility->CurrentSkin()->Object().source->name, "people/leader");

    play.RunFrames();
    const SceneObject& model = player.changeSkinAbility->CurrentSkin()->Object();
    EXPECT_EQ(model.source->name, "people/skins/polar");
    // A single child means that the old model is gone and that the skipped "runner" left nothing
    // behind.
    EXPECT_EQ(player.modelRootTransform->Object().ChildCount(), 1);
    EXPECT_TRUE(player.woodminerAbility->axe->Object().IsUnder(model));
}

TEST(Characters, ASkinBringsItsResistanceOrOneDogThatLeavesNothingBehind) {
    Playground play;
    // These counts are the baseline. After two skins, a dog and three reloads the game must return
    // to exactly the same numbers.
    const int entities = play.GetWorld().EntityCount();
    const int objects = play.GetScene().CountObjects();

    SelectSkin(play, "polar");
    ReloadPlayer(play);
    EXPECT_TRUE(play.GetPlayer().receiveAreaDamage->freezeResistance);
    EXPECT_FALSE(play.GetPlayer().receiveAreaDamage->infectionResistance);

    SelectSkin(play, "ranger");
    ReloadPlayer(play);
    play->characters->CreateUnlimitedDog();
    EXPECT_EQ(SquadOf(play).joinedCharactersCount, 1);

    play->skins->selectedSkin = nullptr;
    ReloadPlayer(play);
    // Removed objects and entities may last until a frame has run, so the counts wait for two.
    play.RunFrames(2);
    EXPECT_EQ(play.GetWorld().EntityCount(), entities);
    EXPECT_EQ(play.GetScene().CountObjects(), objects);
}

TEST(Characters, WithoutASkinThePlayerKeepsTheResistanceOfItsTemplateUntilTheSkinChanges) {
    Playground play("flat", {.files = {{"hardy_player.json", R"({"template": "squad/player",
                                 "components": {"CharacterReceiveAreaDamage": {
                                     "freezeResistance": true}}})"}},
                             .sceneOverrides = R"({"Characters": {"components": {
                                 "Characters": {"playerPrefab": "hardy_player"}}}})"});
    // Fetches the player on each call, because ReloadPlayer replaces it.
    const auto isHardy = [&] { return play.GetPlayer().receiveAreaDamage->freezeResistance; };
    EXPECT_TRUE(isHardy());

    SelectSkin(play, "runner");
    play->shop->skins->OnSkinChanged();
    EXPECT_FALSE(isHardy());
    // Taking the skin off does not bring the template's value back to a player that has already
    // changed. Only the reload below does, since it builds the player from the template.
    play->skins->selectedSkin = nullptr;
    play->shop->skins->OnSkinChanged();
    EXPECT_FALSE(isHardy());

    ReloadPlayer(play);
    EXPECT_TRUE(isHardy());
}

TEST(Characters, ASkinsDogTakesItsPlaceAtOnceAndNeverJumpsThereLater) {
    // The skin is in the store before the game starts, so the dog is created together with the
    // player and not by a later change.
    Playground play("flat", {.store = [](Preferences& store) {
                        store.SetString("SelectedSkin", "ranger");
                        store.SetInt("skin_ranger_isAvailable", 1);
                    }});
    // A place is the player's position plus the offset of the dog's slot, so it has to be worked
    // out again whenever the player has moved.
    const auto placeOf = [&](const Character& dog) {
        return play.Player() + SquadOf(play).FormationOffset(dog.followerAbility->positionIndex);
    };
    const Character& dog = *play->characters->loadedUnlimitedDog;
    EXPECT_LT(FlatDistance(dog.Position(), placeOf(dog)), 0.1f);

    play.HoldStick(east);
    for (int frame = 0; frame < 100; ++frame) {
        const Vec3 before = dog.Position();
        play.RunFrames();
        // Walking covers far less than 0.5 in a frame, so a larger step means that the dog was
        // moved there in one go.
        ASSERT_LT(Distance(dog.Position(), before), 0.5f) << "at frame " << frame;
    }
    play.ReleaseStick();

    play->characters->RemoveUnlimitedDog();
    play->characters->CreateUnlimitedDog();
    // The earlier reference belongs to the removed dog, so the new one gets its own name.
    const Character& another = *play->characters->loadedUnlimitedDog;
    play.RunFrames();
    EXPECT_LT(FlatDistance(another.Position(), placeOf(another)), 0.3f);
}

TEST(Characters, TheCameraTargetStaysAheadAfterThePlayerLetsGo) {
    Playground play;
    play.Steer(east, 0.5s);
    // Two seconds without the stick would be enough for the target to drift back if it depended on
    // the input.
    play.Run(2s);
    const CharacterCameraTarget& lookAhead = *play.GetPlayer().characterCameraTarget;
    EXPECT_LT(Distance(lookAhead.cameraTarget->Position(),
                       play.Player() + east * lookAhead.forwardDistance),
              0.05f);
}

TEST(Stats, FollowUpgradesAndSkinsForTheWholeSquad) {
    // Each line is a setting's name and its value. Level index 1 reads the names ending in 2, so
    // the speed becomes 6 and the cleaning speed 2.
    Playground play("flat", {.settings = "speed_2,6\nspeed_8,9\npower_8,12\ncleaning_speed_2,2\n"});
    const Character& worker = RecruitWorker(play, east * 2.0f);
    for (const Ref<Upgrade>& upgrade : play->upgrades->All()) {
        upgrade->currentLevelIndex = 1;
    }
    play.RunFrames();
    EXPECT_EQ(worker.advancedWalkerController->movementSpeed, 6.0f);
    EXPECT_EQ(worker.woodminerAbility->damage, 3);
    EXPECT_EQ(worker.cleaningRuinsAbility->cleaningSpeed, 2.0f);
    // The upgrade raises the maximum to 120 but does not heal, so the current health stays at 100.
    EXPECT_EQ(play.GetPlayer().health->maxHealth, 120);
    EXPECT_EQ(play.GetPlayer().health->currentHealth, 100);

    SelectSkin(play, "runner");
    play.RunFrames();
    // The runner skin takes its speed from speed_8, which is 9. With lumberjack the speed returns
    // to 6 from the upgrade and the damage comes from power_8, which is 12.
    EXPECT_EQ(worker.advancedWalkerController->movementSpeed, 9.0f);

    SelectSkin(play, "lumberjack");
    play.RunFrames();
    EXPECT_EQ(worker.advancedWalkerController->movementSpeed, 6.0f);
    EXPECT_EQ(worker.woodminerAbility->damage, 12);
}

}  // namespace
}  // namespace rebloom
