#pragma once

#include "engine/scene/component.h"

namespace rebloom {

struct AnalyticsConfiguration {
    std::string apiKey;  // a secret: never log it
    bool crashReporting = false;
    int sessionTimeout = 0;  // seconds
    bool locationTracking = false;
    bool logs = false;
    bool firstActivationAsUpdate = false;
    bool dataSending = false;
};

/// Collects the game's events. No call waits for their delivery.
class Analytics : public Component {
public:
    virtual void Activate(const AnalyticsConfiguration& configuration) = 0;
    virtual void ReportEvent(std::string_view name) = 0;
    /// `parameters` is the text of a flat JSON object.
    virtual void ReportEvent(std::string_view name, std::string_view parameters) = 0;
    virtual void SendEventsBuffer() = 0;
};

}  // namespace rebloom
