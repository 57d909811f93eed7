/*
 * Hands the whole component to `RequireEveryField` instead of naming the services one by one, so
 * the check here stays the same when the list changes.
 */
#include "providers/providers.h"

#include "engine/scene/required_fields.h"
#include "providers/ads.h"
#include "providers/analytics.h"
#include "providers/attribution.h"
#include "providers/haptics.h"
#include "providers/mobile_runtime.h"
#include "providers/remote_values.h"
#include "providers/social.h"

namespace rebloom {

void Providers::Check(Problems& problems) const {
    RequireEveryField(*this, problems);
}

REGISTER_COMPONENT(Providers);

}  // namespace rebloom
