// Hands links to the system's browser or store app.
#pragma once

#include <functional>
#include <string>

#include "platform/links.h"

namespace desktop {

/// Some links come from the promotion server, so only web and store links are let through.
class SystemLinks final : public platform::Links {
 public:
  using Opener = std::function<void(const std::string& url)>;

  /// `opener`, when given, receives the accepted links in place of the system.
  explicit SystemLinks(Opener opener = {});

  void open(const std::string& url) override;

 private:
  Opener opener_;
};

}  // namespace desktop
