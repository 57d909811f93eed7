/*
 * Takes log lines from any thread and hands them, under one mutex, to the innermost capture or to
 * standard error. Captures form a stack through `outer`, so they must be destroyed in the reverse
 * order of their creation. The error count is kept apart from both paths.
 */
#include "engine/base/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace rebloom {
namespace {

constexpr std::array<std::string_view, 4> levelNames{"debug", "info", "warning", "error"};

std::mutex mutex;  // guards the output, `capture` and its lines
LogCapture* capture = nullptr;
std::atomic<int> errorCount = 0;

LogLevel LowestShownLevel() {
    // Runs once, at the first call; later changes to the environment have no effect. An unset or
    // unknown name falls through to Warning.
    static const LogLevel lowest = [] {
        const char* wanted = std::getenv("REBLOOM_LOG");
        for (size_t level = 0; wanted && level < levelNames.size(); ++level) {
            if (levelNames[level] == wanted) {
                return static_cast<LogLevel>(level);
            }
        }
        return LogLevel::Warning;
    }();
    return lowest;
}

void Print(std::string_view label, std::string_view line) {
    std::fputs(fmt::format("{}: {}\n", label, line).c_str(), stderr);
}

}  // namespace

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    // Counted before the lock, hence the atomic. Captured errors count too.
    if (level == LogLevel::Error) {
        ++errorCount;
    }
    const std::lock_guard lock(mutex);
    // Debug lines pass a capture by and are still printed if the environment asks for them.
    if (capture && level >= LogLevel::Info) {
        capture->lines.emplace_back(level, fmt::vformat(format, arguments));
    } else if (level >= LowestShownLevel()) {
        Print(levelNames[static_cast<size_t>(level)], fmt::vformat(format, arguments));
    }
}

// Takes no lock, so it also works on a thread that already holds the mutex.
void Panic(std::string_view reason) {
    Print("fatal", reason);
    std::abort();
}

int LoggedErrorCount() {
    return errorCount;
}

LogCapture::LogCapture() {
    const std::lock_guard lock(mutex);
    outer = std::exchange(capture, this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(mutex);
    capture = outer;
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> found;
    for (const auto& [lineLevel, line] : lines) {
        if (lineLevel == level) {
            found.push_back(line);
        }
    }
    return found;
}

}  // namespace rebloom
