// A tile of the promotion strip: an app's logo, which opens its store page, above its name.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/view.h"
#include "platform/http.h"

namespace orvel {

class PromotionAppItem final : public engine::View {
 public:
  /// Reads an entry of the promotion list and starts to download its logo.
  void init(const nlohmann::json& entry);
  /// Once the logo has arrived, puts it and the caption into the tile.
  void showContent();

  engine::Signal<> logoLoaded;

  int index = 1;  ///< The slot in the strip, counted from 1.
  std::string id;
  std::string appName;
  std::string logoUrl;
  bool loaded() const { return logo_ != nullptr; }

 private:
  void onLogo(const platform::HttpResult& result);

  engine::PicturePtr logo_;
};

}  // namespace orvel
