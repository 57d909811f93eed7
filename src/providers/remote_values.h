#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "providers/pending.h"

namespace rebloom {

struct RemoteValue {
    std::string key;
    std::string value;

    FIELDS(key, value)

    bool operator==(const RemoteValue&) const = default;
};

struct RemoteUpdate {
    std::string error;  // empty when the update arrived
    std::vector<std::string> updatedKeys;
};

/// The remote-configuration service: texts under keys, which a publisher can change without a new
/// build. What is fetched takes effect only once it is activated.
class RemoteValues : public Component {
public:
    static constexpr std::string_view available = "available";

    /// New values have been fetched unasked, and wait to be activated. On the main thread.
    Event<const RemoteUpdate&> onUpdate;

    /// Answers `available`, or else what is missing.
    virtual Pending<std::string> CheckDependencies() = 0;
    virtual void SetDefaults(std::vector<RemoteValue> defaults) = 0;
    /// Asks the source afresh, and answers whether that worked.
    virtual Pending<bool> Fetch() = 0;
    virtual bool DidLastFetchSucceed() const = 0;
    virtual Pending<bool> Activate() = 0;

    /// The activated values, and then the defaults that they do not replace.
    virtual std::vector<RemoteValue> AllValues() const = 0;
    /// Empty for an unknown key.
    std::string GetValue(std::string_view key) const {
        const std::vector<RemoteValue> values = AllValues();
        const auto found = std::ranges::find(values, key, &RemoteValue::key);
        return found == values.end() ? "" : found->value;
    }
};

}  // namespace rebloom
