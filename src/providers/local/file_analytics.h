#pragma once

#include <filesystem>

#include "providers/analytics.h"

namespace rebloom {

/// Appends the events to `analytics.jsonl` in the data directory, one JSON object a line: when told
/// to, every few seconds, and at exit. Nothing leaves the machine.
class FileAnalytics : public Analytics {
public:
    float sendInterval = 5.0f;  // seconds
    /// In bytes. A file that would grow past this first replaces `analytics.1.jsonl`.
    int sizeLimit = 2'000'000;

    FIELDS(sendInterval, sizeLimit)

    void Activate(const AnalyticsConfiguration& given) override { configuration = given; }
    void ReportEvent(std::string_view name) override;
    void ReportEvent(std::string_view name, std::string_view parameters) override;
    void SendEventsBuffer() override;

    const AnalyticsConfiguration& Configuration() const { return configuration; }
    /// The lines not yet in the file. Without a data directory they stay here.
    const std::string& Unsent() const { return buffer; }

private:
    void Update() override;
    void OnDestroy() override { SendEventsBuffer(); }

    void Buffer(const std::string& line);
    bool AppendBuffer(const std::filesystem::path& directory) const;

    AnalyticsConfiguration configuration;
    std::string buffer;
    float timeSinceSend = 0.0f;
    bool isFailing = false;
};

}  // namespace rebloom
