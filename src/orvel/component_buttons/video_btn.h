// The button that plays a rewarded video, whose reward is the walkthrough.
#pragma once

#include "engine/view.h"

namespace orvel {

/// Hidden until a video is ready and the manifest allows it to show.
class VideoBtn final : public engine::View {
 public:
  VideoBtn();

 private:
  void onCacheReady();
  void onPlayFinished();
  void onFinishAllPlayableTimes();
  static void playVideo();

  bool is_visible_able_ = true;
};

}  // namespace orvel
