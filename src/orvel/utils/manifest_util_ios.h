// Loads the ad manifest, and starts the ads and the promotion when the server has had its say.
#pragma once

#include <map>
#include <string>

#include "engine/engine.h"
#include "orvel/model/promotion/promotion_dialog.h"
#include "platform/http.h"

namespace orvel {

/// The manifest is in force at once, from the cached answer or the built-in defaults. The request
/// for the server's copy and the splash end in either order; whichever finds the other done shows
/// the first banner and the start promotion.
class ManifestUtil_IOS : engine::Owner {
 public:
  struct Shared {
    bool is_already_show_banner_at_first = false;
    /// The promoted app of each interface language. Entries are replaced, but never removed.
    std::map<std::string, std::string> vector_promotion_app_by_country;
    /// That of the current language: a store id or a web link, or empty for none.
    std::string cur_promotion_app_by_country;
  };
  static Shared& shared() { return engine::perRun<Shared>(); }

  /// Fills `manifest` of `LibConsts` and starts the request.
  void initialize();

  /// Shows the start promotion. Without `force`, only the first call of a run does.
  void tryPromotion(bool force = false);
  /// The same for the in-game promotion, which also needs its switch in the manifest.
  void tryPromotion_gameing(bool force = false);

  /// Makes room for the banner and, the first time, asks for it.
  static void showFirstBanner();

 private:
  /// False, with the manifest left as it was, when `text` is not a JSON object.
  static bool updateAdManifest(const std::string& text);

  void onRequestEnded(const platform::HttpResult& result);
  void initAdManager();

  PromotionDialog startPromotion_{PromotionDialog::AT_START};
  PromotionDialog gamePromotion_{PromotionDialog::IN_GAME};
};

}  // namespace orvel
