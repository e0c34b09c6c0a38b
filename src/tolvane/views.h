// Several views that change together, such as a thing in a close-up and its mirror in the scene.
#pragma once

#include <string_view>
#include <vector>

#include "tolvane/engine_names.h"

namespace tolvane {

class Views {
 public:
  Views() = default;
  Views(std::vector<View*> views) : views_(std::move(views)) {}

  template <class... Paths>
  static Views of(const View& parent, const Paths&... paths) {
    return std::vector<View*>{&parent.child(paths)...};
  }

  void show() const { setVisible(true); }
  void hide() const { setVisible(false); }
  void setVisible(bool visible) const {
    for (View* view : views_) view->setVisible(visible);
  }
  void unhook() const {
    for (View* view : views_) view->unhook();
  }

  bool allVisible() const { return std::ranges::all_of(views_, &View::visible); }
  bool anyVisible() const { return std::ranges::any_of(views_, &View::visible); }

  int size() const { return static_cast<int>(views_.size()); }
  View& operator[](int index) const { return *views_.at(index); }
  auto begin() const { return views_.begin(); }
  auto end() const { return views_.end(); }

  friend Views operator+(Views a, const Views& b) {
    a.views_.insert(a.views_.end(), b.begin(), b.end());
    return a;
  }

 private:
  std::vector<View*> views_;
};

/// What a hotspot reacts to: a press and release on it, or the press alone.
enum class Trigger { Tap, Press };

inline Connection hook(View& view, Trigger trigger, PointerListener listener) {
  return trigger == Trigger::Tap ? view.onTap(std::move(listener))
                                 : view.onPress(std::move(listener));
}

}  // namespace tolvane
