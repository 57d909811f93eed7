#pragma once

#include "engine/content/content.h"
#include "engine/content/findings.h"
#include "game/core/csv_config.h"

namespace rebloom {

/// The game as its scene puts it together. It may have loaded with errors, so whatever it names may
/// be missing.
class Campaign {
public:
    Campaign(const Content& content, const SceneObject& scene);

    /// Null when the scene has none.
    template <class T>
    const T* Manager() const {
        return scene.FindFirst<T>(Search::IncludeInactive);
    }

    template <class T>
    std::vector<const T*> Assets() const {
        std::vector<const T*> found;
        for (const Asset* asset : content.LoadedAssets()) {
            if (const T* match = dynamic_cast<const T*>(asset)) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// The templates of all levels.
    std::vector<const SceneObject*> Locations() const;

    const Content& content;
    CSVConfig settings;

private:
    const SceneObject& scene;
};

/// Applies the rules that reach across files to content that is wholly loaded.
void CheckCampaign(Content& content, Findings& findings);

void CheckSites(const Campaign& campaign, Findings& findings);
void CheckProgression(const Campaign& campaign, Findings& findings);
void CheckCharacters(const Campaign& campaign, Findings& findings);
void CheckTexts(const Campaign& campaign, Findings& findings);

}  // namespace rebloom
