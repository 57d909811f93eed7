/*
 * Loads a whole content directory, runs the campaign checks over it and turns the outcome into an
 * exit code. Everything is loaded before the first check, since the rules compare one file with
 * another. Load errors and findings both lead to exitBadInput.
 */
#include <fmt/core.h>

#include "engine/content/content.h"
#include "tools/content/checks/campaign.h"
#include "tools/content/verb.h"

namespace rebloom {
namespace {

class Check : public Verb {
    Usage Describe() override {
        return {"check",
                "Loads all content and lists what is wrong with it",
                {{"[dir]", &directory, "The content directory"}}};
    }

    ExitCode Run(const std::filesystem::path& contentDirectory) override {
        const std::filesystem::path root =
            directory.empty() ? contentDirectory.string() : directory;
        // With an error code passed in, a path that can't be examined counts as no directory
        // instead of throwing.
        if (std::error_code ignored; !std::filesystem::is_directory(root, ignored)) {
            return Fail(exitBadInput, fmt::format("{} is no directory", root.string()));
        }
        Content content({root});
        content.LoadEverything();
        Findings findings;
        CheckCampaign(content, findings);
        // Stored first so that the || below can't skip either report.
        const bool failsToLoad = ReportErrors(content);
        if (ReportErrors(findings.Lines()) || failsToLoad) {
            return exitBadInput;
        }
        fmt::print("{} templates and {} assets are sound\n", content.LoadedTemplates().size(),
                   content.LoadedAssets().size());
        return exitDone;
    }

    std::string directory;
};

REGISTER_VERB(Check);

}  // namespace
}  // namespace rebloom
