#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// The log goes to standard error, from any thread. The environment variable REBLOOM_LOG (debug,
/// info, warning, error) sets the lowest level shown; it is warning unless told.
namespace rebloom {

enum class LogLevel { Debug, Info, Warning, Error };

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

/// For lines that come at every step or frame. Costs no formatting while it is off.
template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

/// Something outside the game failed, or an operation was refused; play goes on.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

/// A fault in the game or its content. A playtest that meets one fails.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Ends the process over a broken contract, where going on would corrupt memory.
[[noreturn]] void Panic(std::string_view reason);

/// The number of errors since the process started.
int LoggedErrorCount();

/// While one exists, lines from the info level up are kept in it and not printed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines of exactly this level, in order.
    std::vector<std::string> Lines(LogLevel level) const;

private:
    friend void WriteLog(LogLevel, fmt::string_view, fmt::format_args);

    std::vector<std::pair<LogLevel, std::string>> lines;
    LogCapture* outer;
};

}  // namespace rebloom
