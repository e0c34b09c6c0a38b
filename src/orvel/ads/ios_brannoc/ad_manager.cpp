/*
 * Builds an adapter for each network that makeAdapter knows and shares the requests out among
 * them. Banners are drawn at random by weight; interstitials go round by slot, with curRation_
 * naming the slot whose turn it is and the adapters' events moving it on. The lists hold plain
 * pointers to objects owned by adapters_, so dropping an adapter from a list does not destroy it.
 * init sets manifest_ and sorts the lists, on which the other methods rely. Asking an adapter
 * whether it is available can shorten interstitialList_ in the middle of a call.
 */
#include "orvel/ads/ios_brannoc/ad_manager.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "engine/engine.h"
#include "orvel/ads/ios_brannoc/ad_ios_util.h"
#include "orvel/ads/model/ad_manifest.h"

namespace orvel {
namespace {

using Adapters = std::vector<AdBase*>;

// A key ad_enable_interstitial_x yields the network x, whatever the key's value; a network without
// such a key is not found.
std::vector<std::string> networksIn(const AdManifest& manifest) {
  constexpr std::string_view PREFIX = "ad_enable_interstitial_";
  std::vector<std::string> networks;
  AdManifest::forEachProperty(manifest, [&](std::string_view key, const auto&) {
    if (key.starts_with(PREFIX)) networks.emplace_back(key.substr(PREFIX.size()));
  });
  return networks;
}

template <class List, class Name = std::identity>
std::string commaSeparated(const List& list, Name name = {}) {
  std::string text;
  for (const auto& entry : list) text += (text.empty() ? "" : ",") + std::invoke(name, entry);
  return text;
}

template <class Predicate>
AdBase* firstOf(const Adapters& adapters, Predicate matches) {
  const auto found =
      std::ranges::find_if(adapters, [&](AdBase* adapter) { return matches(*adapter); });
  return found != adapters.end() ? *found : nullptr;
}

/// A frequency of 0 matches no count.
bool isMultiple(std::int64_t count, int frequency) {
  // Frequency 3 matches 3 and 6, and also a count of 0. Testing the frequency first avoids a
  // division by zero.
  return frequency != 0 && count % frequency == 0;
}

}  // namespace

void AdManager::init(const AdManifest& manifest) {
  bannerList_.clear();
  interstitialList_.clear();
  // Kept as a pointer, so the manifest must outlive its use here and in the adapters.
  manifest_ = &manifest;
  enable = manifest.ad_enable_all;

  const std::vector<std::string> networks = networksIn(manifest);
  log(commaSeparated(networks));
  for (const std::string& network : networks) {
    if (auto adapter = makeAdapter(network, manifest)) enlist(std::move(adapter));
  }

  // increaseRation needs the lowest slot in front and the highest at the back; equal values keep
  // the manifest's order.
  std::ranges::stable_sort(bannerList_, {}, &AdBase::ad_banner_ration);
  std::ranges::stable_sort(interstitialList_, {}, &AdBase::ad_interstitial_ration);
  if (!interstitialList_.empty() && curRation_ <= 0)
    curRation_ = interstitialList_.front()->ad_interstitial_ration;
  log("initAdPlatforms", "adBannerList", commaSeparated(bannerList_, &AdBase::name));
  log("initAdPlatforms", "adInterstitialList", commaSeparated(interstitialList_, &AdBase::name));
}

void AdManager::enlist(std::unique_ptr<AdBase> made) {
  AdBase& adapter = *adapters_.emplace_back(std::move(made));
  adapter.init();
  // An adapter with a limit of 0 raises this event in supportedInterstitial below. It is not in
  // the interstitial list yet, so nothing is disposed, and it is not added.
  adapter.addEventListener(AdPlatformEvent::AD_PLATFORM_DISPOSE, *this,
                           [this, &adapter] { disposeInterstitialAdPlatform(adapter); });
  if (adapter.supportedBanner()) bannerList_.push_back(&adapter);
  if (adapter.supportedInterstitial()) interstitialList_.push_back(&adapter);
}

// --- Banner

void AdManager::setBannerAligh(int position) {
  for (AdBase* adapter : bannerList_) adapter->setBannerAlign(position);
}

void AdManager::showBannerAd(bool small) {
  if (!enable || bannerList_.empty() || AdIosUtil::getInstance().is_banner_hide_when_show_video_ad)
    return;
  // is_scale_y_small_banner wins over everything; is_scale_y_large_banner merely overrules the
  // caller's wish for a small one.
  small = manifest_->is_scale_y_small_banner || (small && !manifest_->is_scale_y_large_banner);

  std::int64_t total = 0;
  for (const AdBase* adapter : bannerList_) total += adapter->ad_banner_ration;
  const auto draw =
      static_cast<std::int64_t>(engine::Engine::random().uniform() * static_cast<double>(total));

  // Each network takes as many of the draws as its weight.
  std::int64_t sum = 0;
  // Weights 1 and 3 total 4: draw 0 picks the first, draws 1 to 3 the second. The predicate adds
  // up as it goes, so it must see the adapters once each, in order.
  AdBase* picked = firstOf(
      bannerList_, [&](const AdBase& adapter) { return draw < (sum += adapter.ad_banner_ration); });
  if (picked == nullptr) picked = bannerList_.back();

  if (curBanner_ != nullptr && curBanner_ != picked) curBanner_->hideBanner();
  if (small) {
    picked->showBanner320_50();
  } else {
    picked->showBanner();
  }
  curBanner_ = picked;
  log("showBanner", draw, picked->ad_banner_ration, total);
}

void AdManager::hiddenBannerAd() {
  if (enable && curBanner_ != nullptr) curBanner_->hideBanner();
}

// --- Interstitials

void AdManager::showInterstitialAd() {
  if (!enable) return;
  // Counted before the choice, since nextInterstitialNetwork treats the count of 1 as the first
  // request.
  ++numInterstitials_;
  if (AdBase* adapter = nextInterstitialNetwork()) {
    adapter->showInterstitial();
  } else {
    log("所有全屏广告名额已经用完!");
  }
}

// Taking a slot may shorten the list, so both loops look at its length anew each time.
AdBase* AdManager::nextInterstitialNetwork() {
  AdBase* adapter = nullptr;
  if (numInterstitials_ == 1) {
    adapter = holderOf(curRation_);
  } else {
    for (std::size_t attempt = 0; adapter == nullptr && attempt < interstitialList_.size();
         ++attempt) {
      // The slot stays the same; a retry helps when take has dropped a used-up holder and another
      // shares its slot. With slots 1, 1 and 2, the second try finds the other 1.
      adapter = take(curRation_);
    }
  }
  for (std::size_t index = 0; adapter == nullptr && index < interstitialList_.size(); ++index) {
    adapter = take(interstitialList_[index]->ad_interstitial_ration);
  }
  return adapter;
}

// True says that the turn was due, not that an ad appeared: 6 wins at a frequency of 3 give true
// even if no network is left.
bool AdManager::showInterstitialAdByWinTimes(int wins) {
  if (!enable || !isMultiple(wins, manifest_->interstitial_frequency)) return false;
  showInterstitialAd();
  return true;
}

bool AdManager::showInterstitialByAdTypeAndFailTimes(int times,
                                                     const std::optional<std::string>& name) {
  if (!enable || !isMultiple(times, manifest_->interstitial_frequency_gameFail)) return false;
  showInterstitialByAdType(name.value_or(manifest_->ad_interstitial_gameFail.value_or("")));
  return true;
}

// Leaves curRation_ alone when choosing. A network already dropped for its limit is not found, as
// the lookup searches interstitialList_.
void AdManager::showInterstitialByAdType(const std::string& name) {
  if (!enable) return;
  AdBase* adapter = getAdPlatformByName(name);
  if (adapter == nullptr || !adapter->ad_enable_interstitial ||
      adapter->ad_interstitial_times <= 0) {
    return log("showInterstitialByAdType", "指定的", name, "无法显示插屏广告");
  }
  ++numInterstitials_;
  adapter->showInterstitial();
}

void AdManager::showGameStartInterstitial() {
  Log::plain("showGameStartInterstitial");
  if (!enable) return;
  AdBase* adapter =
      firstOf(interstitialList_, std::mem_fn(&AdBase::ad_show_interstitial_at_game_start));
  if (adapter == nullptr) return;
  // The rotation goes on from this slot, and the request counts, so a later showInterstitialAd is
  // no longer the first.
  curRation_ = adapter->ad_interstitial_ration;
  ++numInterstitials_;
  adapter->showInterstitial();
}

// --- The rotation

AdBase* AdManager::getAdPlatformByName(const std::string& name) const {
  return firstOf(interstitialList_, [&](const AdBase& adapter) { return adapter.name() == name; });
}

AdBase* AdManager::holderOf(std::int64_t slot) const {
  return firstOf(interstitialList_,
                 [slot](const AdBase& adapter) { return adapter.ad_interstitial_ration == slot; });
}

// More than a query: a holder at its limit is dropped from the list by being asked, and the result
// is null.
AdBase* AdManager::take(std::int64_t slot) {
  AdBase* adapter = holderOf(slot);
  return adapter != nullptr && adapter->isInterstitialAvariable() ? adapter : nullptr;
}

bool AdManager::onlyThisOneLeft(const AdBase& adapter) const {
  return interstitialList_.size() == 1 && interstitialList_.front() == &adapter;
}

void AdManager::increaseRation() {
  ++curRation_;
  if (interstitialList_.empty()) return;
  // With slots 1, 2 and 5, the turn after 5 wraps to 1, while the turn after 2 steps over 3 and 4
  // to reach 5.
  if (curRation_ > interstitialList_.back()->ad_interstitial_ration) {
    curRation_ = interstitialList_.front()->ad_interstitial_ration;
    return;
  }
  // Across a wide gap this stops on an empty slot; a request then falls back to any network.
  for (std::size_t test = 0; test < interstitialList_.size() && holderOf(curRation_) == nullptr;
       ++test) {
    ++curRation_;
  }
}

void AdManager::cacheNextInterstitialAd() {
  AdBase* adapter = enable ? take(curRation_) : nullptr;
  if (adapter == nullptr) return;
  log("cacheNextInterstitialAd");
  adapter->cacheInterstitial();
}

bool AdManager::disposeInterstitialAdPlatform(AdBase& adapter) {
  // Nothing erased means that it has gone already, so repeated events from a used-up adapter end
  // here.
  if (std::erase(interstitialList_, &adapter) == 0) return false;
  log("Remove InterstitialAdPlatform", adapter.name());
  // A network that also serves banners is kept running, since dispose would shut down the whole
  // adapter.
  if (std::ranges::find(bannerList_, &adapter) == bannerList_.end()) adapter.dispose();
  return true;
}

}  // namespace orvel
