#pragma once

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/store/preferences.h"
#include "providers/local/file_analytics.h"
#include "providers/providers.h"

namespace rebloom {

/// Every analytics event so far whose name starts with `prefix`, as its name, a space and its
/// parameters: `start_level {"level":1}`.
inline std::vector<std::string> AnalyticsEvents(const Scene& scene, std::string_view prefix = "") {
    const std::filesystem::path& directory = scene.Get<Preferences>().Directory();
    const std::string lines =
        (directory.empty() ? "" : ReadFile(directory / "analytics.jsonl").value_or("")) +
        dynamic_cast<FileAnalytics&>(*scene.Get<Providers>().analytics).Unsent();

    std::vector<std::string> events;
    for (const std::string_view line : Split(lines, '\n')) {
        const std::optional<Json> event = Json::Parse(line);
        if (event && (*event)["name"].AsText().starts_with(prefix)) {
            const Json* parameters = event->Find("parameters");
            events.push_back((*event)["name"].AsText() +
                             (parameters ? " " + parameters->Text() : ""));
        }
    }
    return events;
}

}  // namespace rebloom
