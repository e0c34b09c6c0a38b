/*
 * Splits the networks between the two managers: each makes adapters for its own and returns null
 * for the rest, so both can be given the same manifest.
 */
#include "orvel/ads/ios_brannoc/ad_ios_util.h"

#include "orvel/ads/ios_brannoc/ad_adcolony.h"
#include "orvel/ads/ios_brannoc/network_adapters.h"
#include "orvel/ads/model/ad_platform.h"

namespace orvel {

std::unique_ptr<AdBase> AdIosUtil::makeAdapter(const std::string& network,
                                               const AdManifest& manifest) const {
  if (network == AdPlatform::ADMOB) return std::make_unique<AdAdmob>(manifest);
  if (network == AdPlatform::CHARTBOOST) return std::make_unique<AdChartboost>(manifest);
  if (network == AdPlatform::INMOBI) return std::make_unique<AdInmobi>(manifest);
  if (network == AdPlatform::BAIDU) return std::make_unique<AdBaidu>(manifest);
  // AdManager::init skips a network for which it gets null.
  return nullptr;
}

std::unique_ptr<AdBase> AdIosUtil_video::makeAdapter(const std::string& network,
                                                     const AdManifest& manifest) const {
  // The caller owns the adapter and holds it as an AdBase.
  return network == AdPlatform::ADCOLONY ? std::make_unique<AdAdcolony>(manifest) : nullptr;
}

}  // namespace orvel
