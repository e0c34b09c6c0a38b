/*
 * Walks each symbol's SVG and builds a tree of drafts: elements with a view attribute become
 * nodes, and what lies between them is gathered into layers. draftSymbols makes one Splitter per
 * symbol element, whose view and fill call each other down the tree while a Cursor carries the
 * transforms and settings that hold at that point. Wrong values are thrown as logic errors deep
 * inside and are tied to an element by Sources::fail further up.
 */
#include "bake/symbol.h"

#include <algorithm>
#include <map>
#include <set>

#include "bake/svg.h"
#include "engine/picture.h"

namespace bake {
namespace {

using engine::ArtNode;
using engine::Transform;

// Stands in for Picture::RESOLUTION in the single layer of a thumbnail.
constexpr double THUMBNAIL_RESOLUTION = 0.65;
// Ends the recursion when a use leads back to a drawing that contains it. Honest nesting beyond
// this depth is refused too.
constexpr std::size_t DEEPEST_NESTING = 100;

// One of these is enough to make an element a view. Others that describe reads, such as data-tint
// or data-button, do not make one by themselves.
constexpr std::array VIEW_ATTRIBUTES{"data-name",       "data-frame", "data-keys",
                                     "data-instance",   "data-tilt",  "data-mask",
                                     "data-resolution", "data-exact", "data-ending"};
// Children with other tags, such as defs or title, are passed over by contentOf.
const std::set<std::string, std::less<>> DRAWN{
    "g", "use", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text", "svg"};

bool isView(Element element) {
  return std::ranges::any_of(VIEW_ATTRIBUTES,
                             [&](const char* name) { return element.attribute(name); });
}

template <class T>
T choose(const std::string& word, const std::map<std::string, T>& choices) {
  const auto choice = choices.find(word);
  if (choice == choices.end())
    throw std::invalid_argument("\"" + word + "\" is not among the choices here");
  return choice->second;
}

// Splits a matrix into rotation, scale and skew. A mirrored matrix with a negative a gets a
// negative scaleX, so matrix(-1 0 0 1 0 0) becomes scaleX -1 with no rotation, rather than a half
// turn with scaleY -1. The skew is a tangent, not an angle: matrix(1 0 1 1 0 0) gives 1.
engine::Placement placementOf(const Transform& transform) {
  // Rounds to six decimals, which drops the noise of multiplying by an inverse. Adding 0.0 turns a
  // negative zero into a plain one.
  const auto tidy = [](double value) { return std::round(value * 1e6) / 1e6 + 0.0; };
  const auto [a, c, e, b, d, f, g, h, i] = transform.m;
  const double determinant = a * d - b * c;
  // A zero determinant has to stop here, because the skew is divided by it and scaleX may be zero
  // as well.
  if (determinant == 0) throw std::invalid_argument("the transform flattens this view");
  const double scaleX = std::hypot(a, b) * (determinant < 0 && a < 0 ? -1 : 1);
  return {.position = {tidy(e), tidy(f)},
          .rotation = tidy(engine::toDegrees(std::atan2(b / scaleX + 0.0, a / scaleX))),
          .scaleX = tidy(scaleX),
          .scaleY = tidy(determinant / scaleX),
          .skew = tidy((a * c + b * d) / determinant)};
}

/// "1: y=40 alpha=0; 27: ease=out"
std::vector<engine::Keyframe> parseKeys(const std::string& text) {
  std::vector<engine::Keyframe> keys;
  for (const std::string& entry : split(text, ';')) {
    const auto parts = split(entry, ':');
    engine::Keyframe key;
    // The key starts from the defaults of Keyframe, so nothing carries over from the key before:
    // in the example above, key 27 does not keep y=40. An entry that is just a colon has no parts,
    // and at() then throws a logic error that gets located like the others.
    key.frame = static_cast<int>(parseNumber(parts.at(0)));
    // Equal frames are refused too. takeStock relies on the order when it takes the last key as
    // the highest frame.
    if (!keys.empty() && key.frame <= keys.back().frame)
      throw std::invalid_argument("keyframes must rise");
    for (const std::string& setting : split(parts.size() > 1 ? parts[1] : "", ' ')) {
      const std::string name = setting.substr(0, setting.find('='));
      const std::string value = setting.substr(setting.find('=') + 1);
      if (name == "ease") {
        using enum engine::Ease;
        key.ease = choose<engine::Ease>(
            value, {{"linear", Linear}, {"in", In}, {"out", Out}, {"in-out", InOut}});
      } else if (name == "scale") {
        key.scaleX = key.scaleY = parseNumber(value);
      } else {
        *choose<double*>(name, {{"x", &key.offset.x},
                                {"y", &key.offset.y},
                                {"rotation", &key.rotation},
                                {"scale-x", &key.scaleX},
                                {"scale-y", &key.scaleY},
                                {"alpha", &key.alpha}}) = parseNumber(value);
      }
    }
    keys.push_back(key);
  }
  return keys;
}

/// Where the walk through a symbol stands.
struct Cursor {
  // Runs from the outermost element of the file down to the current one, with the target of a use
  // following the use itself.
  Path path;
  Transform toFile;      ///< Of the last element of the path.
  Transform viewToFile;  ///< Of the view that is being filled.
  double resolution = engine::Picture::RESOLUTION;
  bool exact = false;
  // Once set by data-uncut or data-keys it holds for everything below, and draw then sets no cut
  // on a layer it starts.
  bool uncut = false;

  Element element() const { return path.back().element; }

  // Returns a changed copy, so that what one branch sets never reaches its siblings.
  Cursor into(Element element) const {
    if (path.size() > DEEPEST_NESTING) throw std::invalid_argument("this drawing contains itself");
    Cursor next = *this;
    next.path.push_back({element});
    next.toFile = toFile * transformOf(element);
    next.uncut = uncut || element.attribute("data-uncut") || element.attribute("data-keys");
    return next;
  }

  // The nearest step wins. Since the path also holds the ancestors outside the symbol, a font-size
  // on a group around the symbol counts as well.
  std::string inherited(const char* name, const char* fallback) const {
    for (auto step = path.rbegin(); step != path.rend(); ++step) {
      if (const auto attribute = step->element.attribute(name)) return attribute.value();
    }
    return fallback;
  }
};

// Climbs to the outermost element first and then steps down again, so that the transforms of all
// ancestors are multiplied in from the outside.
Cursor cursorAt(Element element) {
  return (element.parent() == element.root() ? Cursor() : cursorAt(element.parent())).into(element);
}

// Splits one symbol element. The walk leaves the members unchanged, so symbol and thumbnail can
// both be taken from the same Splitter.
class Splitter {
 public:
  Splitter(const Sources& sources, Element root)
      : sources_(sources), start_(cursorAt(root)), fileToSymbol_(start_.toFile.inverse()) {
    // With both transforms equal, describe gets the identity for the root: where the symbol stands
    // in its file has no effect on its placement.
    start_.viewToFile = start_.toFile;
    if (const auto box = root.attribute("viewBox")) frame_ = parseRect(box.value());
  }

  Draft symbol() const { return view(start_); }

  // Calls draw directly instead of fill, so the whole symbol lands in a single layer and the views
  // inside it get no nodes.
  Draft thumbnail() const {
    Cursor cursor = start_;
    cursor.resolution = THUMBNAIL_RESOLUTION;
    Draft draft{{}, cursor.element(), {}, {}};
    draft.node.bounds = frame_;
    draw(cursor, draft);
    return draft;
  }

 private:
  std::vector<Element> contentOf(Element element) const {
    if (isA(element, "use")) return {sources_.target(element.attribute("href"))};
    std::vector<Element> content;
    for (const Element child : element.children()) {
      if (DRAWN.contains(child.name())) content.push_back(child);
    }
    return content;
  }

  // Tells about what lies inside the element, not about the element itself. data-flat ends the
  // search, so a drawing marked with it is painted as one piece even if it has named parts.
  bool holdsViews(Element element, std::size_t depth = 0) const {
    if (depth > DEEPEST_NESTING) throw std::invalid_argument("this drawing contains itself");
    if (element.attribute("data-flat")) return false;
    return std::ranges::any_of(contentOf(element), [&](Element part) {
      return isView(part) || holdsViews(part, depth + 1);
    });
  }

  /// A view that is a `use` of an unnamed drawing takes that drawing's attributes as its own.
  Element modelOf(Element element) const {
    // A target with a name of its own yields nothing here. It stays a separate view and becomes a
    // child of the use.
    const Element target = isA(element, "use") ? contentOf(element).front() : Element();
    return target.attribute("data-name") ? Element() : target;
  }

  pugi::xml_attribute attributeOf(Element element, const char* name) const {
    return element.attribute(name) ? element.attribute(name) : modelOf(element).attribute(name);
  }

  Draft view(Cursor cursor) const {
    const Element element = cursor.element();
    Draft draft{{}, element, {}, {}};
    // Has to run while viewToFile still belongs to the parent view, since the placement is
    // measured against it. Below this point the cursor belongs to the new view.
    describe(cursor, draft.node);

    cursor.path.back().isView = true;
    cursor.viewToFile = cursor.toFile;
    if (const auto given = attributeOf(element, "data-resolution"))
      cursor.resolution = parseNumber(given.value());
    // Comes after data-resolution and overrides it. Both settings pass down to the views inside.
    if (attributeOf(element, "data-exact")) {
      cursor.exact = true;
      cursor.resolution = 1;
    }

    // A text without a name is painted into a layer like any other shape.
    if (isA(element, "text") && !draft.node.name.empty()) {
      draft.node.text = textOf(cursor);
    } else if (const Element model = modelOf(element); model && holdsViews(element)) {
      // Steps into the target at once. Through fill, a target with view attributes would become a
      // second view inside this one, though its attributes have already been taken.
      fill(cursor.into(model), draft);
    } else if (!isA(element, "g") || !contentOf(element).empty()) {
      // A group without content does not get here and stays a node with neither layer nor
      // children.
      fill(cursor, draft);
    }
    takeStock(draft);
    return draft;
  }

  void describe(const Cursor& cursor, ArtNode& node) const {
    const Element element = cursor.element();
    // What is read through this may come from the target of a use. The name, opacity, display,
    // viewBox and data-frame are read from the element alone.
    const auto given = [&](const char* name) { return attributeOf(element, name); };
    node.name = element.attribute("data-name").value();
    node.kind = given("data-kind").value();
    node.instanceOf = given("data-instance").value();
    node.placement = placementOf(cursor.viewToFile.inverse() * cursor.toFile);
    node.placement.alpha = element.attribute("opacity").as_double(1);
    node.visible = !says(element, "display", "none");
    node.takesInput = cursor.inherited("pointer-events", "") != "none";
    node.button = !given("data-button").empty();
    node.frames = given("data-frames").as_int(1);
    node.keys = parseKeys(given("data-keys").value());
    if (const auto tint = given("data-tint")) node.tint = parseColor(tint.value());
    if (const auto mask = given("data-mask")) node.mask = parseRect(mask.value());
    if (const auto box = element.attribute("viewBox")) node.bounds = parseRect(box.value());
    // Comes after viewBox so that data-bounds wins when both are given.
    if (const auto bounds = given("data-bounds")) node.bounds = parseRect(bounds.value());
    if (const auto ending = given("data-ending")) {
      using enum ArtNode::Ending;
      node.ending = choose<ArtNode::Ending>(ending.value(),
                                            {{"stop", Stop}, {"loop", Loop}, {"rewind", Rewind}});
    }
    // "3-7" gives frames 3 to 7, and "5" gives 5 for both ends. Without the attribute the defaults
    // of the node stay.
    if (const auto range = split(element.attribute("data-frame").value(), '-'); !range.empty()) {
      node.firstFrame = static_cast<int>(parseNumber(range.front()));
      node.lastFrame = static_cast<int>(parseNumber(range.back()));
    }
    if (const auto tilt = parseNumbers(given("data-tilt").value()); !tilt.empty()) {
      node.placement.tiltX = tilt[0];
      node.placement.tiltY = tilt.size() > 1 ? tilt[1] : 0;
    }
  }

  /// Counts the frames that the children need, and refuses two children of one name.
  void takeStock(Draft& draft) const {
    std::set<std::string> names;
    for (const Draft& child : draft.children) {
      const ArtNode& node = child.node;
      // A node with data-frames="10", one child shown until frame 12 and another with its last key
      // at 27 ends up with 27 frames.
      draft.node.frames = std::max(
          {draft.node.frames, node.lastFrame, node.keys.empty() ? 1 : node.keys.back().frame});
      // Layers have no name and are passed over. The same name may appear again under another
      // parent.
      if (!node.name.empty() && !names.insert(node.name).second) {
        sources_.fail(child.element, "second child named " + node.name);
      }
    }
  }

  /// Adds the cursor's element, which is not a view of its own or is `parent` itself, to `parent`.
  void fill(const Cursor& cursor, Draft& parent) const {
    // With no views inside, the element goes whole into a layer. Otherwise it dissolves: its parts
    // join the same parent, and its transform lives on in their paths.
    if (!holdsViews(cursor.element())) return draw(cursor, parent);
    for (const Element part : contentOf(cursor.element())) {
      try {
        if (isView(part)) {
          parent.children.push_back(view(cursor.into(part)));
        } else if (!says(part, "display", "none")) {
          // A hidden part that is no view is dropped for good, whereas a hidden view is kept with
          // visible set to false.
          fill(cursor.into(part), parent);
        }
      } catch (const std::logic_error& error) {
        sources_.fail(part, error.what());
      }
    }
  }

  void draw(const Cursor& cursor, Draft& parent) const {
    // Drawings that follow each other share a layer, and a view between them starts a new one,
    // which keeps the painting order. Two paths, a named group and another path become layer,
    // view, layer.
    if (parent.children.empty() || !parent.children.back().layer) {
      const Transform toSymbol = fileToSymbol_ * cursor.viewToFile;
      Layer layer{{},
                  cursor.viewToFile.inverse(),
                  {toSymbol.scaleX(), toSymbol.scaleY()},
                  cursor.resolution,
                  {},
                  cursor.exact,
                  parent.node.takesInput};
      // The frame is given in the symbol's coordinates, so it is mapped back into those of the
      // view.
      if (frame_ && !cursor.uncut) layer.cut = toSymbol.inverse().map(*frame_);
      parent.children.push_back({{}, cursor.element(), std::move(layer), {}});
    }
    parent.children.back().layer->drawings.push_back(cursor.path);
  }

  engine::ArtText textOf(const Cursor& cursor) const {
    using enum engine::TextStyle::Anchor;
    const Element element = cursor.element();
    engine::ArtText field;
    for (const Element line : element.children()) {
      if (!field.text.empty()) field.text += '\n';
      field.text += line.text().get();
    }
    const std::string weight = cursor.inherited("font-weight", "normal");
    engine::TextStyle& style = field.style;
    style.font = FontBook::fileOf(cursor.inherited("font-family", "Quicksand"),
                                  weight == "bold" || weight == "700",
                                  cursor.inherited("font-style", "") == "italic");
    style.size = parseNumber(cursor.inherited("font-size", "16"));
    style.color = parseColor(cursor.inherited("fill", "#000"));
    style.color.a = static_cast<float>(parseNumber(cursor.inherited("fill-opacity", "1")));
    style.anchor =
        choose<engine::TextStyle::Anchor>(cursor.inherited("text-anchor", "start"),
                                          {{"start", Start}, {"middle", Middle}, {"end", End}});
    style.origin = {element.attribute("x").as_double(), element.attribute("y").as_double()};
    style.centered = cursor.inherited("dominant-baseline", "") == "middle";
    style.wrapWidth = element.attribute("data-wrap").as_double();
    // A text that stands twice as large in the symbol gets twice the resolution.
    style.resolution = cursor.resolution * (fileToSymbol_ * cursor.toFile).scaleY();
    return field;
  }

  const Sources& sources_;
  // Must be declared before fileToSymbol_, which is computed from it in the constructor's
  // initialisers.
  Cursor start_;
  Transform fileToSymbol_;
  std::optional<engine::Rect> frame_;
};

}  // namespace

std::vector<Symbol> draftSymbols(const Sources& sources) {
  std::vector<Symbol> symbols;
  std::set<std::string> names;
  for (const Element element : sources.symbols()) {
    // Symbols and thumbnails share one set of names, so a thumbnail cannot take the name of a
    // symbol either.
    const auto add = [&](const std::string& name, Draft root) {
      if (!names.insert(name).second) sources.fail(element, "second symbol named " + name);
      symbols.push_back({name, std::move(root)});
    };
    try {
      const Splitter splitter(sources, element);
      add(element.attribute("data-symbol").value(), splitter.symbol());
      if (const auto name = element.attribute("data-thumbnail"))
        add(name.value(), splitter.thumbnail());
    } catch (const std::logic_error& error) {
      sources.fail(element, error.what());
    }
  }
  return symbols;
}

}  // namespace bake
