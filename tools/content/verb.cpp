#include "tools/content/verb.h"

#include <fmt/core.h>

#include "engine/content/content.h"

namespace rebloom {

std::vector<std::unique_ptr<Verb>>& Verbs() {
    static std::vector<std::unique_ptr<Verb>> verbs;
    return verbs;
}

bool ReportErrors(const Content& content) {
    for (const std::string& error : content.Errors()) {
        Fail(exitBadInput, error);
    }
    return !content.Errors().empty();
}

ExitCode Fail(ExitCode code, std::string_view reason) {
    fmt::print(stderr, "{}\n", reason);
    return code;
}

}  // namespace rebloom
