#pragma once

#include "Platform/CloudAvailability.h"
#include "Platform/SharedKeyValueStore.h"

// The key-value store behind the free sync route, which also says whether it
// can be used.
class CloudKeyValueStore : public SharedKeyValueStore, public CloudAvailability {
};
