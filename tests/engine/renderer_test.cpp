/*
 * Draws small SVG scenes into an offscreen target and compares single pixels, return values and
 * texture sizes with the expected ones. The fixture's tests put their art on the shared
 * Engine::stage(), and its screen lasts for one test, so the renderer's textures carry over from
 * one draw to the next. The window test makes a new target for each size instead, and the last
 * test calls visibleSprites directly, without drawing.
 */
#include "engine/renderer.h"

#include <gmock/gmock.h>

#include "bake/art_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class RendererTest : public bake::ArtFixture {
 protected:
  /// Without the last bits, in which lossy pictures differ.
  std::uint32_t colorAt(int x, int y) {
    return screen.shoot(Engine::stage(), 1).at(x, y) & 0xE0E0E0;
  }

  Offscreen screen{96, 54};
};

TEST_F(RendererTest, DrawsWithOpacityTintAndMask) {
  const View& art = show(R"svg(
      <rect width="100" height="100" fill="#101010"/>
      <rect data-name="veil" width="20" height="20" fill="#d0d0d0" opacity=".5"/>
      <rect data-name="node" x="30" width="20" height="20" fill="#686868"/>
      <g data-name="slot" data-mask="0 0 20 20" transform="translate(50 50) rotate(45)">
        <rect x="-20" y="-20" width="60" height="60" fill="#f01010"/>
      </g>)svg");
  art.child("node").setTint({0.5, 2, 1});
  // The veil at half opacity gives (0x10 + 0xD0) / 2 = 0x70 in each channel, and colorAt keeps the
  // upper three bits, 0x60.
  EXPECT_EQ(colorAt(10, 10), 0x606060);
  // 0x68 times the tint 0.5, 2 and 1 is 0x34, 0xD0 and 0x68, which colorAt cuts to 0x20, 0xC0 and
  // 0x60.
  EXPECT_EQ(colorAt(40, 10), 0x20C060);
  EXPECT_EQ(colorAt(50, 64), 0xE00000);
  // Turned back by 45 degrees about (50, 50), this point is at about (9.9, -5.7), above the mask's
  // top edge at 0, while (50, 64) is at (9.9, 9.9), inside it. The 0 is the #101010 background
  // after colorAt.
  EXPECT_EQ(colorAt(61, 53), 0) << "inside the mask's box, but not inside the turned mask";
}

TEST_F(RendererTest, ATiltedViewNarrowsWithDistanceAndIsHitWhereItShows) {
  const View& art = show(R"svg(<rect data-name="lid" data-tilt="60" transform="translate(50 50)"
                                     x="-40" y="-40" width="80" height="80" fill="#fff"/>)svg");
  Engine::stage().perspective = {.fieldOfView = 150, .center = {50, 50}};
  const Quad corners = art.child("lid").toStage().corners({-40, -40, 80, 80});
  EXPECT_LT(corners[1].x - corners[0].x, 70);
  EXPECT_GT(corners[2].x - corners[3].x, 100);
  // Flat, the lid would span 10 to 90 both ways. (4, 72) lies outside that and (12, 36) inside, so
  // drawing and hit testing must both follow the tilted shape.
  EXPECT_EQ(colorAt(4, 72), 0xE0E0E0);
  EXPECT_EQ(pathAt({4, 72}), "Test/lid");
  EXPECT_EQ(colorAt(12, 36), 0);
  EXPECT_EQ(pathAt({12, 36}), "");
}

TEST_F(RendererTest, DrawsOnlyChangesAndDecodesOnlyWhatIsSeenOrExpected) {
  View& art = show(R"svg(<circle data-name="covered" cx="50" cy="50" r="20"/>
                        <rect data-name="cover" width="100" height="100" fill="#08f"/>)svg");
  Renderer& renderer = screen.renderer();
  Stage& stage = Engine::stage();
  // Two pixels a unit for the 100 x 100 cover, at four bytes a pixel. Equality below shows that
  // the hidden circle takes up no texture yet.
  constexpr std::size_t COVER = std::size_t{200} * 200 * 4;
  EXPECT_TRUE(renderer.draw(stage));
  EXPECT_EQ(renderer.textureBytes(), COVER);

  art.child("covered").setX(1);
  EXPECT_FALSE(renderer.draw(stage));
  stage.expect(art);
  // The expected circle is loaded by the first warmUp although it is still covered; the second has
  // nothing left to do.
  EXPECT_TRUE(renderer.warmUp(stage));
  EXPECT_FALSE(renderer.warmUp(stage));
  EXPECT_GT(renderer.textureBytes(), COVER);

  art.remove();
  EXPECT_TRUE(renderer.draw(stage));
  EXPECT_EQ(renderer.textureBytes(), 0);
}

TEST_F(RendererTest, TheStageKeepsItsProportionsBetweenPlainBarsAlsoWhenDrawnSmallerAndStretched) {
  // Red over the stage's top left, white over the rest, and both reaching far beyond its edges.
  View& art = show(R"svg(<rect width="100" height="100" fill="#fff"/>
                         <rect width="50" height="50" fill="#f01010"/>)svg");
  // In stage units, red now spans -100 to 500 and white -100 to 1100, so both would run into the
  // bars if they were not cut off.
  art.moveTo({-100, -100});
  art.setScale(12, 12);
  constexpr std::uint32_t BAR = 0;
  constexpr std::uint32_t RED = 0xE00000;
  constexpr std::uint32_t WHITE = 0xE0E0E0;
  struct Sample {
    int x, y;
    std::uint32_t color;
  };
  struct Case {
    int width, height;
    std::vector<Sample> samples;
  };
  // The stage is 96 x 54 pixels in both: between bars of 48 on the left and right of the first,
  // and of 9 above and below in the second.
  const std::vector<Case> cases{
      {192, 54, {{20, 27, BAR}, {60, 20, RED}, {120, 20, WHITE}, {170, 27, BAR}}},
      {96, 72, {{48, 4, BAR}, {20, 20, RED}, {80, 60, WHITE}, {48, 68, BAR}}},
  };
  for (const double largest : {Renderer::LARGEST_RESOLUTION, 0.05}) {
    for (const Case& window : cases) {
      Offscreen target(window.width, window.height, largest);
      ASSERT_TRUE(target.renderer().draw(Engine::stage()));
      const Pixels pixels = target.read();
      for (const Sample& sample : window.samples) {
        EXPECT_EQ(pixels.at(sample.x, sample.y) & 0xE0E0E0, sample.color)
            << "at (" << sample.x << ", " << sample.y << ") of " << window.width << " x "
            << window.height << ", drawn at most at " << largest << " pixels a unit";
      }
    }
  }
}

TEST(VisibleSprites, LeavesOutOnlyWhatAnOpaquePictureCoversToWithinARoundingError) {
  const auto sprite = [](bool opaque, const Rect& place) {
    return Sprite{std::make_shared<Picture>(4, 4, opaque, [] { return Pixels(4, 4); }),
                  Transform::onto(place),
                  Color{},
                  {}};
  };
  // A cover scaled from its pixels into units can fall short of the stage's edge by a rounding
  // error.
  const DrawList sprites{sprite(true, {0, 198, 850, 342}), sprite(false, {0, 0, 852, 540}),
                         sprite(false, {0, 0, 850, 540}), sprite(true, {0, 0, 850, 540 - 1e-9}),
                         sprite(false, {0, 0, 20, 20})};
  // The result points into sprites, so that list must outlive it. sprites[3] hides 0 and 2
  // although it ends 1e-9 short of 540; sprites[1] sticks out at 852, and sprites[4] is drawn over
  // the cover.
  const auto visible = visibleSprites(sprites, Stage::AREA);
  EXPECT_THAT(visible, ElementsAre(&sprites[1], &sprites[3], &sprites[4]))
      << "the picture two units wider than the cover shows, the others beneath it do not";
}

}  // namespace
}  // namespace engine
