#include "providers/providers.h"

#include "providers/ads.h"
#include "providers/analytics.h"
#include "providers/attribution.h"
#include "providers/haptics.h"
#include "providers/mobile_runtime.h"
#include "providers/remote_values.h"
#include "providers/social.h"

namespace rebloom {

REGISTER_COMPONENT(Providers);

}  // namespace rebloom
