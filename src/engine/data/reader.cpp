/*
 * Tracks the place in the data being read and turns problems into lines of text. Each `Step`
 * lengthens `place` and cuts it back when it ends, so steps must end in reverse order, as nested
 * scopes do.
 */
#include "engine/data/reader.h"

#include <algorithm>

#include <fmt/core.h>

namespace rebloom {

Problems::Step::Step(Problems& problems, std::string_view field)
    : problems(problems), oldLength(problems.place.size()) {
    // From "body", the field "mass" gives "body.mass"; an index 2 after that gives "body.mass[2]".
    problems.place.append(oldLength > 0 ? "." : "").append(field);
}

Problems::Step::Step(Problems& problems, size_t index)
    : problems(problems), oldLength(problems.place.size()) {
    problems.place.append("[").append(std::to_string(index)).append("]");
}

Problems::Step::~Step() {
    problems.place.resize(oldLength);
}

// Keeps a pointer to the caller's list, which must outlive this object.
Problems::Problems(std::vector<std::string>& lines, std::string file, std::string place)
    : lines(&lines), file(std::move(file)), place(std::move(place)) {}

void Problems::Report(std::string_view message) {
    std::string line = fmt::format("{}: {}{}{}", file, place, place.empty() ? "" : ": ", message);
    // A line already in the list isn't added again.
    if (std::ranges::find(*lines, line) == lines->end()) {
        lines->push_back(std::move(line));
    }
}

void Problems::Report(std::string_view field, std::string_view message) {
    const Step step(*this, field);
    Report(message);
}

bool Problems::Require(bool condition, std::string_view field, std::string_view message) {
    if (!condition) {
        Report(field, message);
    }
    return condition;
}

bool Reader::Expect(bool condition, std::string_view what) {
    if (!condition) {
        Report(fmt::format("expected {}", what));
    }
    return condition;
}

}  // namespace rebloom
