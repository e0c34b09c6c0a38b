// Opening a link in the system's browser or store app.
#pragma once

#include <string>

namespace platform {

class Links {
 public:
  virtual ~Links() = default;

  /// No result comes back: whether the link leads anywhere is up to the system.
  virtual void open(const std::string& url) = 0;
};

}  // namespace platform
