/*
 * Keeps the list of verbs and prints errors to stderr.
 */
#include "tools/content/verb.h"

#include <fmt/core.h>

#include "engine/content/content.h"

namespace rebloom {

// The list is built on the first call, so a verb may register itself before main starts.
std::vector<std::unique_ptr<Verb>>& Verbs() {
    static std::vector<std::unique_ptr<Verb>> verbs;
    return verbs;
}

bool ReportErrors(const Content& content) {
    return ReportErrors(content.Errors());
}

bool ReportErrors(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) {
        Fail(exitBadInput, error);
    }
    return !errors.empty();
}

ExitCode Fail(ExitCode code, std::string_view reason) {
    fmt::print(stderr, "{}\n", reason);
    return code;
}

}  // namespace rebloom
