// A node of the display tree: placed, named, animated and tapped. A view owns its children.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art.h"
#include "engine/owner.h"
#include "engine/picture.h"
#include "engine/signal.h"

namespace engine {

class TextField;
class View;
struct Animation;

struct PointerEvent {
  View& target;    ///< The topmost view under the pointer; the event bubbles up from it.
  Point position;  ///< On the stage.
};
using PointerListener = Listener<const PointerEvent&>;

/// A drag so far, in stage coordinates.
struct Drag {
  Point start;
  Point previous;
  Point position;
  /// At its end: the pointer left the stage or the app went away, with no release.
  bool interrupted = false;

  Point step() const { return position - previous; }
  Point travel() const { return position - start; }
};

struct DragListeners {
  Listener<const Drag&> begin{};
  Listener<const Drag&> move{};
  Listener<const Drag&> end{};
};

/// Where a tween takes a view; what is left out stays as it is.
struct Pose {
  std::optional<double> x{};
  std::optional<double> y{};
  std::optional<double> rotation{};
  std::optional<double> scale{};
  std::optional<double> alpha{};
};

class View : public Owner {
 public:
  View() = default;
  /// A view with the artwork of that name.
  explicit View(const std::string& symbol);
  ~View() override;

  // --- The tree

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  /// What the artwork says this view is, if anything.
  const std::string& kind() const { return placed_->kind; }
  /// The names from the stage down to here, joined by "/".
  std::string path() const;
  View* parent() const { return parent_; }
  /// True for the view itself too.
  bool contains(const View& other) const;

  /// A descendant by its names, as in "puzzle/knob1". Null when there is none.
  View* find(std::string_view path) const;
  /// Throws, naming the symbol and the child, when there is none.
  View& child(std::string_view path) const;
  View& child(std::string_view prefix, int number) const;
  template <class T>
  T& child(std::string_view path) const {
    auto* typed = dynamic_cast<T*>(&child(path));
    if (typed == nullptr) failAbout(path, "is of another kind");
    return *typed;
  }
  TextField& textField(std::string_view path) const;
  /// Bottom to top, the artwork's unnamed pictures included.
  const std::vector<std::unique_ptr<View>>& children() const { return children_; }
  /// The children `prefix` + `first` to `prefix` + `last`.
  std::vector<View*> numbered(std::string_view prefix, int first, int last) const;

  /// Puts a view on top of the children.
  template <class T>
  T& add(std::unique_ptr<T> view) {
    T& added = *view;
    attach(std::move(view));
    return added;
  }
  template <class T = View, class... Args>
  T& make(Args&&... args) {
    return add(std::make_unique<T>(std::forward<Args>(args)...));
  }
  /// Takes `view` from its parent and puts it on top of the children.
  void adopt(View& view);
  /// Drops the view from its parent and ends all that it and its descendants own.
  void remove();
  void removeChildren();

  /// The place among the parent's children; 0 is the bottom.
  int depth() const;
  void setDepth(int depth);
  void raise();
  void lower() { setDepth(0); }

  // --- Looks

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  /// Visible, and so is every view above it in the tree.
  bool showing() const;

  double x() const { return placement_.position.x; }
  double y() const { return placement_.position.y; }
  Point position() const { return placement_.position; }
  void setX(double x) { placement_.position.x = x; }
  void setY(double y) { placement_.position.y = y; }
  void moveTo(Point position) { placement_.position = position; }

  /// Degrees clockwise, kept as `drawnAngle` says.
  double rotation() const { return placement_.rotation; }
  void setRotation(double degrees) { placement_.rotation = drawnAngle(degrees); }

  double scaleX() const { return placement_.scaleX; }
  double scaleY() const { return placement_.scaleY; }
  void setScale(double scale) { setScale(scale, scale); }
  /// A negative scale mirrors.
  void setScale(double x, double y);

  double alpha() const { return placement_.alpha; }
  void setAlpha(double alpha) { placement_.alpha = alpha; }
  Color tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }
  /// The view shows and takes input only inside this rectangle of its own coordinates.
  void setMask(std::optional<Rect> mask) { mask_ = mask; }

  /// The drawn shape without blur and shadow, or what the artwork declares, in the view's own
  /// coordinates. Hidden children count.
  Rect localBounds() const;
  /// The same in the parent's coordinates.
  Rect bounds() const { return toParent().map(localBounds()); }
  Rect stageBounds() const { return toStage().map(localBounds()); }
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }

  Transform toStage() const;
  Point localToStage(Point local) const { return toStage().map(local); }
  Point stageToLocal(Point onStage) const { return toStage().inverse().map(onStage); }

  // --- Frames, counted from 1

  int frame() const { return frame_; }
  int frameCount() const { return art_->frames; }
  /// Shows that frame and stops there.
  void setFrame(int frame);
  /// The next frame, and the first after the last.
  void nextFrame() { setFrame(frame_ % frameCount() + 1); }
  /// Shows that frame and goes on by one each tick.
  void play(int from = 1);
  void stop() { playback_.cancel(); }

  // --- Tweens

  /// Replaces any running tween of one of the same properties, which then never completes.
  void tween(const Pose& to, Seconds duration, Ease ease = Ease::Out, Action done = {});
  bool tweening() const;
  void killTweens();
  /// Running tweens jump to their ends, and their completion calls run.
  void finishTweens();

  // --- Pointer. Listeners end with the view; each may leave out its argument.

  /// Press and release both within this view.
  Connection onTap(PointerListener listener) { return tapped_.connect(*this, std::move(listener)); }
  Connection onPress(PointerListener listener) {
    return pressed_.connect(*this, std::move(listener));
  }
  Connection onRelease(PointerListener listener) {
    return released_.connect(*this, std::move(listener));
  }
  /// A press here begins a drag, which follows the pointer over the whole stage.
  Connection onDrag(DragListeners listeners);
  /// Ends all pointer listeners of this view. It still keeps input from what lies beneath.
  void unhook();
  bool hooked() const;

  bool takesInput() const { return takesInput_; }
  /// False lets input through the view and all its descendants.
  void setTakesInput(bool takes) { takesInput_ = takes; }
  /// Makes a rectangle of the view take input whatever is drawn there.
  void setHitArea(std::optional<Rect> area) { hitArea_ = area; }

  // --- Drawing

  /// The sprites of what the view holds, in its own coordinates.
  DrawList record() const;
  /// Every picture in and under this view, hidden ones included.
  virtual void collectPictures(std::vector<PicturePtr>& pictures) const;

 protected:
  // What a leaf draws by itself, in its own coordinates.
  virtual Rect contentBounds() const { return {}; }
  virtual bool contentContains(Point /*local*/) const { return false; }
  virtual std::optional<Sprite> contentSprite() const { return std::nullopt; }

 private:
  friend class Stage;

  struct Tween {
    unsigned properties;
    std::weak_ptr<Animation> animation;
  };
  static const ArtNode NO_ART;

  static std::unique_ptr<View> build(const ArtNode& node);
  void fill(const ArtNode& node);
  void place(const ArtNode& node);
  [[noreturn]] void failAbout(std::string_view path, std::string_view problem) const;
  void attach(std::unique_ptr<View> view);
  std::unique_ptr<View> detach();
  void endLifetimes();

  void showFrame(int frame);
  void stepPlayback();
  void poseFor(int parentFrame);
  bool present() const;

  Transform toParent() const;
  Transform placedUnder(const Transform& parentToStage) const;
  void recordInto(DrawList& list, const Sprite& inherited) const;
  Point fromParent(Point inParent, Point onStage) const;
  View* viewAt(Point inParent, Point onStage);

  std::string name_;
  std::string symbol_;
  const ArtNode* art_ = &NO_ART;     ///< What the view holds.
  const ArtNode* placed_ = &NO_ART;  ///< How its parent's artwork places it.
  View* parent_ = nullptr;
  std::vector<std::unique_ptr<View>> children_;

  Placement placement_;
  Color tint_;
  std::optional<Rect> mask_;
  std::optional<Rect> hitArea_;
  bool visible_ = true;
  bool takesInput_ = true;
  bool held_ = false;  ///< A press on it has not been released yet.

  int frame_ = 1;
  Connection playback_;
  std::vector<Tween> tweens_;

  Signal<const PointerEvent&> pressed_;
  Signal<const PointerEvent&> released_;
  Signal<const PointerEvent&> tapped_;
};

/// A view that shows one picture.
class Image : public View {
 public:
  /// Takes input all over `area`.
  Image(PicturePtr picture, const Rect& area) : picture_(std::move(picture)), area_(area) {}
  /// A rectangle of one colour.
  Image(Color color, const Rect& area);
  explicit Image(const ArtPicture& art);

  const PicturePtr& picture() const { return picture_; }
  void setPicture(PicturePtr picture) { picture_ = std::move(picture); }
  void collectPictures(std::vector<PicturePtr>& pictures) const override;

 protected:
  Rect contentBounds() const override { return baked_ != nullptr ? baked_->shape : area_; }
  bool contentContains(Point local) const override;
  std::optional<Sprite> contentSprite() const override;

 private:
  PicturePtr picture_;
  Rect area_;
  Color color_;
  const ArtPicture* baked_ = nullptr;
};

}  // namespace engine
