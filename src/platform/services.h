// The one way to the platform: the services of the host that runs the app.
#pragma once

#include "platform/ad_modules.h"
#include "platform/analytics.h"
#include "platform/application.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/rating_prompt.h"
#include "platform/stores.h"

namespace platform {

/// The host owns the services and sets every one of them before it launches the app.
struct Services {
  AdModules* ads = nullptr;
  Analytics* analytics = nullptr;
  Application* application = nullptr;
  Device* device = nullptr;
  Dialogs* dialogs = nullptr;
  Http* http = nullptr;
  Links* links = nullptr;
  RatingPrompt* ratingPrompt = nullptr;
  Stores* stores = nullptr;
};

/// Those of the current run.
Services& services();

}  // namespace platform
