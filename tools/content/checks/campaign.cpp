/*
 * Builds the view of the content that all checks share, and runs them over it one after another.
 * Without a scene template no check runs.
 */
#include "tools/content/checks/campaign.h"

#include "game/core/level.h"
#include "game/flow/location/location.h"

namespace rebloom {

Campaign::Campaign(const Content& content, const SceneObject& scene)
    : content(content), scene(scene) {
    // Without a table the settings stay empty, and lookups give the defaults of their callers.
    if (const CSVConfig* table = Manager<CSVConfig>(); table && table->textAsset) {
        settings.ParseCSV(table->textAsset->text);
    }
}

std::vector<const SceneObject*> Campaign::Locations() const {
    std::vector<const SceneObject*> roots;
    for (const Level* level : Assets<Level>()) {
        const Location* location = level->locationPrefab.Get();
        // Levels may share a location. Each root is listed once, in the order of the levels, so
        // its objects aren't checked twice.
        if (location && std::ranges::count(roots, &location->Object()) == 0) {
            roots.push_back(&location->Object());
        }
    }
    return roots;
}

void CheckCampaign(Content& content, Findings& findings) {
    if (const Template<> scene = content.LoadTemplate("scene")) {
        const Campaign campaign(content, *scene);
        for (const auto check : {CheckSites, CheckProgression, CheckCharacters, CheckTexts}) {
            check(campaign, findings);
        }
    }
}

}  // namespace rebloom
