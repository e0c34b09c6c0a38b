/*
 * Rebuilds a layer's drawings as a small SVG document of their own and prints it as text. Composer
 * first walks the drawings in order, recreating the groups above them, then appends the elements
 * they refer to, which are collected while attributes are copied. The purpose decides what is
 * dropped or painted solid on the way. A Composer holds the document and the collected references
 * of one run, so compose makes a new one for each call.
 */
#include "bake/layer.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "bake/svg.h"

namespace bake {
namespace {

/// A filter that ends in a blur leaves nothing of the shape: a soft shadow or a glow.
bool onlyBlurs(Element filter) { return isA(filter.last_child(), "feGaussianBlur"); }

/// Whether an element shows when its symbol is drawn as one still picture.
bool showsAtRest(Element element) {
  return element.attribute("data-frame").as_int(1) == 1 && !says(element, "data-name", "pressed");
}

class Composer {
 public:
  Composer(Purpose purpose, const Sources& sources) : purpose_(purpose), sources_(sources) {}

  std::string compose(const Layer& layer) {
    Element top = document_.append_child("g");
    setAttribute(top, "transform", formatTransform(layer.toLocal));
    setAttribute(top, "font-family", "Quicksand");
    if (layer.exact) setAttribute(top, "shape-rendering", "crispEdges");

    // Neighbours share the copies of their groups, so that a group's filter sees them together.
    Path opened;
    std::vector<Element> copies{top};
    // For the drawings A/B/x, A/B/y and A/C/z, the second finds A and B open and reuses both
    // copies; the third closes B and opens C under the same A. Returning to B later makes a new
    // copy, which keeps the paint order.
    for (const Path& path : layer.drawings) {
      const auto shared =
          std::mismatch(opened.begin(), opened.end(), path.begin(), path.end() - 1).first;
      opened.erase(shared, opened.end());
      copies.resize(opened.size() + 1);
      while (opened.size() + 1 < path.size()) {
        opened.push_back(path[opened.size()]);
        copies.push_back(copyGroup(opened.back(), copies.back()));
      }
      // A group with pointer-events "all" makes what is below it solid, so the whole path is
      // asked, not just the drawing.
      const bool solid =
          std::ranges::any_of(path, [](const Step& step) { return isSolid(step.element); });
      copyTree(path.back(), copies.back(), solid);
    }
    copyReferenced();

    std::ostringstream out;
    document_.print(out, "", pugi::format_raw);
    return out.str();
  }

 private:
  static bool isSolid(Element element) { return says(element, "pointer-events", "all"); }

  bool leavesOut(Element element) const {
    if (purpose_ == Purpose::Hits && says(element, "pointer-events", "none")) return true;
    return (purpose_ == Purpose::Shape || purpose_ == Purpose::Hits) && !isSolid(element) &&
           onlyBlurs(sources_.target(element.attribute("filter")));
  }

  /// What is appended to an empty element is dropped, and so is all that is appended to that.
  Element copyGroup(const Step& step, Element parent) {
    if (leavesOut(step.element)) return {};
    Element group = parent.append_child("g");
    // The copy is a plain g, even for a `use`, so placement attributes stay behind; transformOf
    // folds x and y into the transform set next.
    copyAttributes(step, group, {"href", "x", "y", "width", "height"});
    setAttribute(group, "transform", formatTransform(transformOf(step.element)));
    return group;
  }

  Element copyTree(const Step& step, Element parent, bool solid) {
    const Element element = step.element;
    if (element.type() != pugi::node_element) return parent.append_copy(element);
    const bool foreign = std::string_view(element.name()).find(':') != std::string_view::npos;
    if (foreign || isA(element, "defs") || isA(element, "metadata") || leavesOut(element))
      return {};
    // A drawing that is itself a view is exempt, so one marked as frame 2 still gets its picture.
    if (!step.isView && !showsAtRest(element)) return {};

    Element copy = parent.append_child(isA(element, "svg") ? "g" : element.name());
    copyAttributes(step, copy, {});
    solid = solid || isSolid(element);
    // Solid parts count in full for extent, shape and hits, so a transparent tap area still leaves
    // ink. Set after copying, to override the element's own values.
    if (solid && purpose_ != Purpose::Picture) {
      setAttribute(copy, "fill", "#000");
      setAttribute(copy, "fill-opacity", "1");
      setAttribute(copy, "opacity", "1");
    }
    for (const Element child : element.children()) copyTree({child}, copy, solid);
    return copy;
  }

  void copyAttributes(const Step& step, Element copy, const std::set<std::string_view>& except) {
    for (const auto attribute : step.element.attributes()) {
      const std::string_view name = attribute.name();
      const bool notSvg = name.starts_with("data-") || name.starts_with("xmlns") ||
                          (name.find(':') != std::string_view::npos && name != "xml:space");
      // Ids are dropped because a group may be copied twice; copyReferenced puts them back on the
      // targets.
      if (notSvg || name == "id" || except.contains(name)) continue;
      if (step.isView && (name == "opacity" || name == "display")) continue;
      // Skipped before the lookup below, so the unused filter is not collected either.
      if (name == "filter" && purpose_ != Purpose::Picture) continue;
      copy.append_copy(attribute);
      const Element target = sources_.target(attribute);
      if (target && std::ranges::find(referenced_, target) == referenced_.end())
        referenced_.push_back(target);
    }
  }

  void copyReferenced() {
    const Element defs = document_.append_child("defs");
    // The list grows as its entries are copied.
    for (std::size_t i = 0; i < referenced_.size(); ++i) {
      // Held by value, as copyTree may grow the list and move its storage. A gradient that refers
      // to another is followed this way, and listing a target once ends even circular references.
      const Element original = referenced_[i];
      setAttribute(copyTree({original}, defs, false), "id", original.attribute("id").value());
    }
  }

  Purpose purpose_;
  const Sources& sources_;
  pugi::xml_document document_;
  std::vector<Element> referenced_;
};

}  // namespace

std::string compose(const Layer& layer, Purpose purpose, const Sources& sources) {
  return Composer(purpose, sources).compose(layer);
}

engine::Transform transformOf(Element element) {
  const engine::Transform own = parseTransform(element.attribute("transform").value());
  if (!isA(element, "use")) return own;
  // The shift acts before the element's own transform: with x=10 and scale(2), the content's
  // origin lands at 20.
  return own * engine::Transform::translation(
                   {element.attribute("x").as_double(), element.attribute("y").as_double()});
}

}  // namespace bake
