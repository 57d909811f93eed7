/*
 * Turns game happenings into named analytics events with JSON parameters and hands them to the
 * analytics provider. Most pass through `Send`, which can also log them, while advertisement
 * events take their own path without the log. The level is looked up at the moment of sending,
 * through the game given to `Init`. `StartLevel` zeroes a timer that `Update` advances and
 * `FinishLevel` reports, so those two calls belong in that order.
 */
#include "game/services/analytics/game_metrica.h"

#include "engine/scene/calls.h"
#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/ruins/ruins.h"
#include "providers/analytics.h"
#include "providers/providers.h"

namespace rebloom {
namespace {

/// "harbour" for the template "levels/harbour".
std::string ShortName(const TemplateFile* file) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole name is
    // kept. No file gives an empty string.
    return file ? file->name.substr(file->name.rfind('/') + 1) : "";
}

}  // namespace

void GameMetrica::Init(Game& owner) {
    LogInfo("GameMetrica.Init()");
    game = owner;
}

void GameMetrica::Update() {
    // Runs whether or not a level is being played; the reset in `StartLevel` is what makes the
    // figure belong to one level.
    levelTimer += GetTime().delta;
}

void GameMetrica::technical(std::string_view step_name, int first_start) {
    // Uses the unscaled clock, so a change of the game's time scale does not distort the start-up
    // times.
    Send("technical",
         {{"step_name", step_name}, {"first_start", first_start}, {"time", GetTime().unscaledNow}});
    SendEventsBuffer();
}

void GameMetrica::intro_start() {
    // Goes to the service directly because it has no parameters: only the name is reported, and
    // the log shows an empty object.
    Service().ReportEvent("intro_start");
    if (debugMessages) {
        LogInfo("{}", Json::Object().Text());
    }
}

void GameMetrica::intro_finish(std::string_view result) {
    Send("intro_finish", {{"result", result}});
}

void GameMetrica::ab_group(std::string_view value) {
    Send("ab_group", {{"ab_group", value}});
}

void GameMetrica::DevTools(std::string_view value) {
    Send("DevTools", {{"value", value}});
}

void GameMetrica::StartLevel() {
    levelTimer = 0.0f;
    Send("start_level", {{"level", LevelId()}});
}

void GameMetrica::FinishLevel(std::string_view result) {
    // So 62.5 seconds are sent as 62, and 63.5 as 64.
    const auto seconds = static_cast<int>(std::nearbyint(levelTimer));  // halves go to the even
    Send("finish_level", {{"level", LevelId()}, {"result", result}, {"time", seconds}});
}

void GameMetrica::exp_level(int levelNumber) {
    // `level_game` is text, "3" or "null", whereas `level` in the start and finish events is a
    // number. The two forms are not interchangeable for whoever reads the events.
    Send("exp_level", {{"id", levelNumber}, {"level_game", LevelText()}});
}

void GameMetrica::upgrade(std::string_view type, int upgradeLevel) {
    Send("upgrade", {{"type", type}, {"level_upgrade", upgradeLevel}, {"level_game", LevelText()}});
}

void GameMetrica::skipits_use(std::string_view placement) {
    Send("skipits_use", {{"placement", placement}, {"level_game", LevelText()}});
}

void GameMetrica::payment_gem(std::string_view productId) {
    // Here `level` holds the text form, unlike the same parameter in `start_level`.
    Send("payment_gem", {{"id", productId}, {"level", LevelText()}});
}

void GameMetrica::video_ads_available(std::string_view ad_type, std::string_view placement,
                                      std::string_view result) {
    SendVideoAd("video_ads_available", ad_type, placement, result);
}

void GameMetrica::video_ads_started(std::string_view ad_type, std::string_view placement,
                                    std::string_view result) {
    SendVideoAd("video_ads_started", ad_type, placement, result);
}

void GameMetrica::video_ads_watch(std::string_view ad_type, std::string_view placement,
                                  std::string_view result) {
    SendVideoAd("video_ads_watch", ad_type, placement, result);
}

void GameMetrica::BuildStart(const Building* building) {
    SendBuilding("build_start", building);
}

void GameMetrica::BuildComplete(const Building* building) {
    SendBuilding("build_complete", building);
}

void GameMetrica::StartCleaningRuins(const Ruins* ruins) {
    // Call this before the ruins are marked as touched; afterwards the start event is dropped.
    if (ruins && !ruins->touchedByCharacter) {
        Send("start_cleaning_ruins", Describe(*ruins));
    }
}

void GameMetrica::FinishCleaningRuins(const Ruins* ruins) {
    if (ruins) {
        Send("finish_cleaning_ruins", Describe(*ruins));
    }
}

void GameMetrica::PerksAppearance(std::string_view type_perk) {
    Send("perks_appearance", {{"type_perk", type_perk}, {"level_use_perk", LevelId()}});
}

void GameMetrica::PerksUse(std::string_view type_perk) {
    Send("perks_use", {{"type_perk", type_perk}, {"level_use_perk", LevelId()}});
}

void GameMetrica::SendEventsBuffer() {
    Service().SendEventsBuffer();
}

void GameMetrica::DoDebugMessage() {
    const Json sample = Json::Object(
        {{"param01", "debug string"}, {"param02", 777}, {"param03", 0.576}, {"param04", true}});
    LogInfo("{}", sample.Text());
}

Analytics& GameMetrica::Service() const {
    return *GetScene().Get<Providers>().analytics;
}

void GameMetrica::Send(std::string_view name, std::vector<Json::Member> parameters) {
    // The members are written in the order given, so moving an entry in a caller's list changes
    // the event that readers see.
    const std::string text = Json::Object(std::move(parameters)).Text();
    Service().ReportEvent(name, text);
    if (debugMessages) {
        LogInfo("{}", text);
    }
}

void GameMetrica::SendVideoAd(std::string_view name, std::string_view ad_type,
                              std::string_view placement, std::string_view result) {
    // `connection` is a constant here, not a measurement of the network.
    const Json parameters = Json::Object(
        {{"ad_type", ad_type}, {"placement", placement}, {"result", result}, {"connection", true}});
    Service().ReportEvent(name, parameters.Text());
}

void GameMetrica::SendBuilding(std::string_view name, const Building* building) {
    if (building) {
        const Ruins& ruins = building->GetRuins();
        // The description comes first and `building` is appended, which keeps the ruins'
        // parameters in the same order as in the cleaning events.
        std::vector<Json::Member> parameters = Describe(ruins);
        parameters.emplace_back("building", ShortName(ruins.buildingPrefab.File()));
        Send(name, std::move(parameters));
    }
}

std::vector<Json::Member> GameMetrica::Describe(const Ruins& ruins) const {
    const Level* level = CurrentLevel();
    // Without a current level, `level` is 0 and `location` is empty, but the event is still sent.
    return {{"ruins", ruins.id},
            {"level", LevelId()},
            {"location", ShortName(level ? level->locationPrefab.File() : nullptr)}};
}

const Level* GameMetrica::CurrentLevel() const {
    // Null before `Init` as well as between levels, so each caller has to allow for it.
    return game ? game->levels->current : nullptr;
}

int GameMetrica::LevelId() const {
    return CurrentLevel() ? CurrentLevel()->id : 0;
}

std::string GameMetrica::LevelText() const {
    // "null" keeps a missing level apart from one whose id is 0, which `LevelId` alone cannot do.
    return CurrentLevel() ? std::to_string(LevelId()) : "null";
}

REGISTER_COMPONENT(GameMetrica);
REGISTER_OPERATION(GameMetrica, DoDebugMessage);

}  // namespace rebloom
