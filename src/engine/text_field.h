// A view whose text code can read and set.
#pragma once

#include <string>

#include "engine/view.h"

namespace engine {

class TextField : public View {
 public:
  explicit TextField(TextStyle style, std::string text = {})
      : style_(std::move(style)), text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void setText(std::string text);
  Color color() const { return style_.color; }
  void setColor(Color color) { style_.color = color; }
  const TextStyle& style() const { return style_; }

 protected:
  Rect contentBounds() const override { return layout().area; }
  bool contentContains(Point local) const override { return layout().area.contains(local); }
  std::optional<Sprite> contentSprite() const override;

 private:
  struct Layout {
    PicturePtr picture;
    Rect area;
  };

  /// Sets the text when it is first needed, and keeps the picture until the text changes.
  const Layout& layout() const;

  TextStyle style_;
  std::string text_;
  mutable std::optional<Layout> layout_;
};

}  // namespace engine
