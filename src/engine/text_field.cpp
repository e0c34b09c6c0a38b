/*
 * Sets the text into a picture when its bounds, hit test or sprite first need it, and keeps that
 * until setText drops it; the colour is applied to the sprite, so changing it needs no new layout.
 */
#include "engine/text_field.h"

#include "engine/engine.h"
#include "engine/fonts.h"

namespace engine {

void TextField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layout_.reset();
}

std::optional<Sprite> TextField::contentSprite() const {
  if (!layout().picture) return std::nullopt;
  return Sprite{layout().picture, Transform::onto(layout().area), style_.color, {}};
}

const TextField::Layout& TextField::layout() const {
  if (layout_) return *layout_;
  auto [pixels, ascent] = Engine::fonts().set(text_, style_);
  // An empty result is kept too, so text without pixels is not set again at each call.
  if (pixels.argb.empty()) return layout_.emplace();

  const double width = pixels.width / style_.resolution;
  const double height = pixels.height / style_.resolution;
  // A picture 200 pixels wide at resolution 2 is 100 units wide; Middle starts it 50 units left of
  // the origin.
  const double before = style_.anchor == TextStyle::Anchor::Start    ? 0
                        : style_.anchor == TextStyle::Anchor::Middle ? width / 2
                                                                     : width;
  const double above = style_.centered ? height / 2 : ascent / style_.resolution;
  return layout_.emplace(
      Layout{Picture::of(std::move(pixels)),
             {style_.origin.x - before, style_.origin.y - above, width, height}});
}

}  // namespace engine
