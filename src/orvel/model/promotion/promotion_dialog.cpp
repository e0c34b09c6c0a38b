/*
 * Runs the invitation alert in two variants, which share this logic and differ by the `Kind` they
 * are given. `tryToShow` decides whether to show it; "Yes" leads to `yesSequel`, and "No" to
 * `notSequel`, which may bring the alert back or open the store as well. The switches are read
 * from the manifest at the moment of use, so `LibConsts` must hold one by then.
 */
#include "orvel/model/promotion/promotion_dialog.h"

#include <chrono>
#include <string>

#include "orvel/ads/model/ad_manifest.h"
#include "orvel/model/lib_consts.h"
#include "orvel/model/native/dialog/my_dialog_for_ios_and_android.h"
#include "orvel/utils/location_util.h"
#include "orvel/utils/log.h"
#include "orvel/utils/manifest_util_ios.h"
#include "orvel/utils/share_util.h"

namespace orvel {
namespace {

constexpr std::chrono::milliseconds ASK_AGAIN_DELAY{500};

constexpr Localized<const char*> LEAD{
    .en = "Continue to challenge the second part! ",
    .cn = "来继续挑战第二部吧! ",
    .tw = "來繼續挑戰第二部吧! ",
    .ru = "Чтобы продолжать оспаривать вторую часть этого! ",
    .it = "Per continuare a sfidare la seconda parte! ",
};

Localized<std::string> startTitles(const std::string& app) {
  return {.en = "Next " + app,
          .cn = app + "\t续集",
          .tw = app + "\t續集",
          .ru = "новый " + app,
          .it = "Next " + app};
}

Localized<std::string> inGameTitles(const std::string& app) {
  Localized<std::string> titles = startTitles(app);
  // Russian and Italian keep the start titles, for example "Next X" in Italian.
  titles.en = "Try Our New Game !";
  titles.cn = LEAD.cn;
  titles.tw = LEAD.tw;
  return titles;
}

const AdManifest& manifest() { return *LibConsts::get().manifest; }

}  // namespace

struct PromotionDialog::Kind {
  const char* logLine;
  Localized<std::string> (*titles)(const std::string& app);
  bool testsItsSwitch;  ///< Otherwise its callers do.
  // Pointers to members, not values, so a manifest filled in later still takes effect.
  bool AdManifest::*isOn;
  AdManifest::Text AdManifest::*app;
  bool AdManifest::*noAsksAgain;
  bool AdManifest::*noOpensStore;
};

const PromotionDialog::Kind PromotionDialog::AT_START{
    .logLine = "tryPromotion",
    .titles = startTitles,
    .testsItsSwitch = false,
    .isOn = &AdManifest::is_show_promotion_on_start,
    .app = &AdManifest::promotion_app,
    .noAsksAgain = &AdManifest::is_force_user_promotion,
    .noOpensStore = &AdManifest::is_yes_no_both_promotion,
};

const PromotionDialog::Kind PromotionDialog::IN_GAME{
    .logLine = "tryPromotion_gameing",
    .titles = inGameTitles,
    .testsItsSwitch = true,
    .isOn = &AdManifest::is_show_promotion_on_gameing,
    .app = &AdManifest::promotion_app_gameing,
    .noAsksAgain = &AdManifest::is_force_user_promotion_gameing,
    .noOpensStore = &AdManifest::is_yes_no_both_promotion_gameing,
};

void PromotionDialog::tryToShow(bool force) {
  // The switch comes before the flag, so a call made while it is off does not use up the one
  // showing. `force` passes over the flag but not the switch.
  if (kind_.testsItsSwitch && !(manifest().*kind_.isOn)) return;
  if (isAlreadyShown_ && !force) return;
  Log::plain(kind_.logLine);
  isAlreadyShown_ = true;

  const std::string app = LibConsts::get().appName();
  // Labels and callbacks match by position: button 0 is "No" and button 1 is "Yes".
  MyDialogForIosAndAndroid::getInstance().showAlert(
      kind_.titles(app).current(), joined("", LEAD.current(), "<<", app, ">>"), {"No", "Yes"},
      {[this] { notSequel(); }, [this] { yesSequel(); }});
}

void PromotionDialog::yesSequel() const {
  const std::string& byCountry = ManifestUtil_IOS::shared().cur_promotion_app_by_country;
  // The app chosen by country wins; without one the manifest's app is used, or an empty id if it
  // names none.
  ShareUtil::gotoMarket(byCountry.empty() ? (manifest().*kind_.app).value_or("") : byCountry);
}

void PromotionDialog::notSequel() {
  if (!(manifest().*kind_.isOn)) return;
  // Asking again takes precedence: with both flags on, "No" brings the alert back after 500 ms and
  // opens no store.
  if (manifest().*kind_.noAsksAgain) {
    after(ASK_AGAIN_DELAY, [this] { tryToShow(true); });
  } else if (manifest().*kind_.noOpensStore) {
    yesSequel();
  }
}

}  // namespace orvel
