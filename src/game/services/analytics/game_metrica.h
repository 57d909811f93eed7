#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class Analytics;
class Building;
class Game;
class Level;
class Ruins;

/// The catalogue of analytics events: each operation sends one. Readers of the events rely on
/// their names, parameters and parameter order.
class GameMetrica : public Component {
public:
    bool debugMessages = false;  // also logs the parameters

    FIELDS(debugMessages)

    float levelTimer = 0.0f;  // seconds of play since `StartLevel`

    void Init(Game& owner);

    /// A step of a start-up flow. It is delivered at once, in case the next step never comes.
    void technical(std::string_view step_name, int first_start);
    void intro_start();
    void intro_finish(std::string_view result);
    void ab_group(std::string_view value);
    void DevTools(std::string_view value);

    /// Restarts the level timer, which `FinishLevel` reports.
    void StartLevel();
    void FinishLevel(std::string_view result);

    /// Both send the number as it is given: the new index + 1.
    void exp_level(int levelNumber);
    void upgrade(std::string_view type, int upgradeLevel);
    void skipits_use(std::string_view placement);
    void payment_gem(std::string_view productId);

    void video_ads_available(std::string_view ad_type, std::string_view placement,
                             std::string_view result);
    void video_ads_started(std::string_view ad_type, std::string_view placement,
                           std::string_view result);
    void video_ads_watch(std::string_view ad_type, std::string_view placement,
                         std::string_view result);

    /// These four send nothing for null.
    void BuildStart(const Building* building);
    void BuildComplete(const Building* building);
    /// Nothing either for ruins that a character has touched before.
    void StartCleaningRuins(const Ruins* ruins);
    void FinishCleaningRuins(const Ruins* ruins);

    void PerksAppearance(std::string_view type_perk);
    void PerksUse(std::string_view type_perk);

    /// Has the service deliver what it has collected.
    void SendEventsBuffer();
    void DoDebugMessage();

private:
    void Update() override;

    Analytics& Service() const;
    void Send(std::string_view name, std::vector<Json::Member> parameters);
    void SendVideoAd(std::string_view name, std::string_view ad_type, std::string_view placement,
                     std::string_view result);
    void SendBuilding(std::string_view name, const Building* building);
    std::vector<Json::Member> Describe(const Ruins& ruins) const;
    const Level* CurrentLevel() const;
    int LevelId() const;
    std::string LevelText() const;

    Ref<Game> game;
};

}  // namespace rebloom
