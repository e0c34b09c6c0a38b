/*
 * Defines the parts of the settings hub that need other headers: its lifetime, the manifest
 * announcement and the localized title.
 */
#include "orvel/model/lib_consts.h"

#include "orvel/ads/model/ad_manifest.h"
#include "orvel/model/promotion/promotion_util_ios.h"
#include "orvel/my_statistics.h"
#include "orvel/utils/dispatcher.h"
#include "orvel/utils/location_util.h"

namespace orvel {

LibConsts::LibConsts() = default;

// Defined here because destroying the `unique_ptr` members needs their complete types.
LibConsts::~LibConsts() = default;

void LibConsts::setLoadMinifestOk(bool answered) {
  // Stored before the dispatch, because listeners run inside it and may read the flag.
  isLoadMinifestOk_ = answered;
  Dispatcher::eventDispatcher().dispatchEvent({OrvelEvent::LOAD_MANIFEST_AD_OK, answered});
}

std::string LibConsts::appName() const {
  return Localized<std::string>{APP_NAME_EN, APP_NAME_CN, APP_NAME_TW, APP_NAME_RU, APP_NAME_IT}
      .current();
}

}  // namespace orvel
