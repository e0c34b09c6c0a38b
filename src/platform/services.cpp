/*
 * Every caller within a run shares the one Services record.
 */
#include "platform/services.h"

#include "engine/engine.h"

namespace platform {

Services& services() { return engine::perRun<Services>(); }

}  // namespace platform
