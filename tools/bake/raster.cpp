/*
 * Turns one layer into an encoded picture plus the geometry that goes with it. A Recipe composes
 * the layer's SVG text once per purpose; the fingerprint is a hash over the picture's text and the
 * numbers that affect it, and rasterising draws these texts with librsvg. First the extent is
 * measured, then paint finds, trims and encodes the visible pixels, and measure draws again at one
 * cell per stage unit for the shape and the hit mask.
 */
#include "bake/raster.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "bake/svg.h"
#include "engine/pixels.h"

namespace bake {
namespace {

using engine::Pixels;
using engine::Point;
using engine::Rect;
using engine::Transform;

/// Raise this when the same layer comes out differently, so that cached rasters are made again.
constexpr int REVISION = 2;

// For lossless pictures libwebp reads this as effort, not as loss.
constexpr float WEBP_QUALITY = 82;
constexpr double LARGEST_SIDE = 4096;  ///< The largest texture that every phone takes.
// Alpha out of 255: paint below about a quarter counts neither as shape nor as hit.
constexpr std::uint32_t FAINTEST_SHAPE = 64;
/// In units of the stage: room for a filter's blur, and what is drawn beyond a cut so that filters
/// do not take the cut for the shape's edge.
constexpr double FIRST_MARGIN = 24;
// The margins tried are 24, 72 and 216; the result of the last stands even if paint still touches
// its edge.
constexpr double LAST_MARGIN = 216;
constexpr double BLEED = 16;

std::string digest(const std::string& bytes) {
  const std::unique_ptr<gchar, decltype(&g_free)> hex(
      g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()),
                                  bytes.size()),
      g_free);
  // Twenty hex digits, the first 80 bits, serve for fingerprints and file names alike.
  return {hex.get(), 20};
}

void check(GError* error) {
  if (error == nullptr) return;
  // Copied first, because freeing the error frees its message too.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

/// The whole pixels that `rect` touches.
Rect outward(const Rect& rect) {
  // Absorbs rounding noise: a right edge at 10.00001 stays at 10 instead of taking in another
  // column.
  constexpr double SLACK = 1e-4;
  const double left = std::floor(rect.x + SLACK);
  const double top = std::floor(rect.y + SLACK);
  return {left, top, std::ceil(rect.right() - SLACK) - left,
          std::ceil(rect.bottom() - SLACK) - top};
}

Rect moved(const Rect& rect, Point by) {
  return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

// compose drops xmlns attributes, so the namespace is declared on this wrapper.
auto parse(const std::string& content, const Transform& transform, const Rect& size) {
  std::ostringstream svg;
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << size.width << R"(" height=")"
      << size.height << R"("><g transform=")" << formatTransform(transform) << "\">" << content
      << "</g></svg>";
  const std::string text = svg.str();
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
      g_object_unref);
  check(error);
  return handle;
}

// Viewport and document are both 1 by 1, which keeps the scale at 1 and gives the ink in the
// content's own units.
Rect inkOf(const std::string& content) {
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(parse(content, {}, {0, 0, 1, 1}).get(), nullptr, &viewport,
                                     &ink, nullptr, &error);
  check(error);
  return {ink.x, ink.y, ink.width, ink.height};
}

// Cairo stores colours multiplied by alpha, while WebP expects them plain. At alpha 128 a channel
// of 64 becomes (64 * 255 + 64) / 128 = 128; half of alpha is added to round.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  std::uint32_t straight = alpha << 24;
  for (const int shift : {16, 8, 0}) {
    straight |= std::min(255U, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
  }
  return straight;
}

/// `region` is in whole pixels.
Pixels render(const std::string& content, const Transform& toPixels, const Rect& region) {
  if (region.empty()) return {};
  // Checked before the buffer is allocated. The limit is three times that of a texture, since
  // empty margins are trimmed off later.
  if (std::max(region.width, region.height) > 3 * LARGEST_SIDE)
    throw std::runtime_error("the drawing is far too large");
  Pixels pixels(static_cast<int>(region.width), static_cast<int>(region.height));
  const auto handle =
      parse(content, Transform::translation(region.origin() * -1) * toPixels, region);
  // Cairo paints straight into `pixels`, so the flush below must come before the buffer is read.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.argb.data()),
                                          CAIRO_FORMAT_ARGB32, pixels.width, pixels.height,
                                          pixels.width * 4),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                   cairo_destroy);
  const RsvgRectangle viewport{0, 0, region.width, region.height};
  GError* error = nullptr;
  rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
  check(error);
  cairo_surface_flush(surface.get());
  std::ranges::transform(pixels.argb, pixels.argb.begin(), unpremultiplied);
  return pixels;
}

Pixels cropped(const Pixels& pixels, const Rect& area) {
  Pixels part(static_cast<int>(area.width), static_cast<int>(area.height));
  auto out = part.argb.begin();
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x)
      *out++ = pixels.at(static_cast<int>(area.x) + x, static_cast<int>(area.y) + y);
  }
  return part;
}

Pixels withoutFaintPaint(Pixels pixels) {
  std::ranges::replace_if(
      pixels.argb, [](std::uint32_t pixel) { return pixel >> 24 < FAINTEST_SHAPE; }, 0);
  return pixels;
}

std::string encode(Pixels pixels, bool lossless) {
  WebPConfig config;
  WebPPicture picture;
  if (WebPConfigInit(&config) == 0 || WebPPictureInit(&picture) == 0)
    throw std::runtime_error("wrong version of libwebp");
  config.lossless = lossless ? 1 : 0;
  config.quality = WEBP_QUALITY;
  config.method = 5;
  config.use_sharp_yuv = 1;
  std::string webp;
  picture.use_argb = 1;
  picture.width = picture.argb_stride = pixels.width;
  picture.height = pixels.height;
  // Borrowed: WebPPictureFree releases only what libwebp itself allocated.
  picture.argb = pixels.argb.data();
  picture.custom_ptr = &webp;
  // A C callback cannot capture, so the string travels in custom_ptr; returning 1 tells libwebp to
  // go on.
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* self) {
    static_cast<std::string*>(self->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
  };
  const bool encoded = WebPEncode(&config, &picture) != 0;
  WebPPictureFree(&picture);
  if (!encoded) throw std::runtime_error("cannot encode the picture");
  return webp;
}

}  // namespace

// Keeps a reference to the layer, which must outlive the Recipe; the sources are needed only
// during construction.
Recipe::Recipe(const Layer& layer, const Sources& sources)
    : layer_(layer),
      picture_(compose(layer, Purpose::Picture, sources)),
      extent_(compose(layer, Purpose::Extent, sources)),
      shape_(compose(layer, Purpose::Shape, sources)),
      hits_(layer.takesInput ? compose(layer, Purpose::Hits, sources) : "") {}

std::string Recipe::fingerprint() const {
  const Rect cut = layer_.cut.value_or(Rect{});
  std::ostringstream all;
  for (const double number : {1.0 * REVISION, layer_.scale.x, layer_.scale.y, layer_.resolution,
                              cut.x, cut.y, cut.width, cut.height}) {
    // The space keeps 1 and 12 apart from 11 and 2.
    all << number << ' ';
  }
  // The other three texts are not hashed, as they derive from the same elements and attributes
  // that the picture's text holds.
  all << layer_.exact << layer_.takesInput << picture_;
  return digest(all.str());
}

Raster Recipe::rasterise() const {
  Raster raster;
  const Rect extent = inkOf(extent_);
  if (extent.empty()) return raster;
  paint(extent, raster);
  // Runs even if paint found nothing visible: a transparent tap area has no picture but still
  // needs its mask.
  measure(extent, raster.picture);
  return raster;
}

void Recipe::paint(const Rect& extent, Raster& raster) const {
  const double resolution = layer_.resolution;
  // With a scale of 2 and a resolution of 1.5, a unit of the view takes 3 pixels.
  const Transform toPixels =
      Transform::scaling(layer_.scale.x * resolution, layer_.scale.y * resolution);
  const auto withinCut = [&](const Rect& rect, double bleed) {
    return layer_.cut
               ? rect.intersected(outward(toPixels.map(*layer_.cut).grown(bleed * resolution)))
               : rect;
  };

  // How far a blur reaches is found by trying: the margin grows while paint touches its edge.
  Pixels pixels;
  Rect region;
  Rect painted;
  for (double margin = FIRST_MARGIN; margin <= LAST_MARGIN; margin *= 3) {
    const Rect allowed = outward(toPixels.map(extent).grown(margin * resolution));
    // Drawn up to BLEED beyond the cut, while `painted` is then held to the cut itself.
    region = withinCut(allowed, BLEED);
    pixels = render(picture_, toPixels, region);
    painted = withinCut(moved(pixels.visibleBounds(), region.origin()), 0);
    if (painted.empty()) return;
    // Tested against the uncut area, so that paint ending at the cut does not enlarge the margin.
    // The shrink by one pixel spots paint that reaches the edge.
    if (allowed.grown(-1).contains(painted)) break;
  }
  if (std::max(painted.width, painted.height) > LARGEST_SIDE) {
    throw std::runtime_error("the picture is too large; lower its data-resolution");
  }

  // Reads `painted` by reference, so the second call below takes the enlarged area.
  const auto crop = [&] { return cropped(pixels, moved(painted, region.origin() * -1)); };
  Pixels trimmed = crop();
  engine::ArtPicture& picture = raster.picture;
  // Alpha of 250 and up passes for opaque, and is then raised to 255 so that no trace of
  // transparency is encoded.
  picture.opaque =
      std::ranges::all_of(trimmed.argb, [](std::uint32_t pixel) { return pixel >> 24 >= 250; });
  if (picture.opaque) {
    for (std::uint32_t& pixel : trimmed.argb) pixel |= 0xFF000000;
  } else if (!layer_.exact) {
    painted = withinCut(painted.grown(1), 0);  // A clear rim keeps the edge smooth when it turns.
    trimmed = crop();
  }
  picture.width = trimmed.width;
  picture.height = trimmed.height;
  picture.area = toPixels.inverse().map(painted);
  raster.webp = encode(std::move(trimmed), layer_.exact);
  picture.file = digest(raster.webp) + ".webp";
}

void Recipe::measure(const Rect& extent, engine::ArtPicture& picture) const {
  // The resolution is left out, so a cell is one unit of the stage.
  const Transform toCells = Transform::scaling(layer_.scale.x, layer_.scale.y);
  const Rect region = outward(toCells.map(layer_.cut ? extent.intersected(*layer_.cut) : extent));
  const auto toLocal = [&](const Rect& cells) {
    return toCells.inverse().map(moved(cells, region.origin()));
  };

  const Pixels shape = withoutFaintPaint(render(shape_, toCells, region));
  picture.shape = toLocal(shape.visibleBounds());
  if (!layer_.takesInput) return;

  // Equal texts draw alike, so the second rendering is skipped.
  const Pixels hits = hits_ == shape_ ? shape : withoutFaintPaint(render(hits_, toCells, region));
  const Rect used = hits.visibleBounds();
  const Pixels cells = cropped(hits, used);
  picture.mask = {toLocal(used), cells.width, cells.height, {}};
  // Edges hold the cells where the mask flips, starting from off: 0 0 1 1 0 gives 2 and 4. An odd
  // count means inside a run. Rows follow on without a break, and a run that lasts to the final
  // cell gets no closing edge.
  for (std::size_t cell = 0; cell < cells.argb.size(); ++cell) {
    const bool on = picture.mask.edges.size() % 2 == 1;
    if ((cells.argb[cell] != 0) != on) picture.mask.edges.push_back(static_cast<int>(cell));
  }
}

}  // namespace bake
