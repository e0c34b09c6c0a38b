/*
 * Bakes small pieces of SVG and checks what comes out: error messages, reuse of earlier work,
 * geometry, hit areas, animation and pixels. Most tests go through `show`, which bakes a single
 * symbol and puts it on the stage of a new engine, so views from an earlier call must not be used
 * after it. The test of rebaking writes its own files and calls the baker directly, because it is
 * about the files and not the views.
 */
#include "bake/art_fixture.h"
#include "engine/text_field.h"

namespace bake {
namespace {

using engine::Point;
using engine::Rect;
using engine::View;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using BakerTest = ArtFixture;

TEST_F(BakerTest, StopsWithFileAndLineAtFaultyArtwork) {
  const std::pair<const char*, const char*> faults[]{
      {"<use href='#nothing'/>", "unresolved reference #nothing"},
      {"<rect fill='url(other.svg#red)'/>", "unresolved reference other.svg#red"},
      {"<filter><feDropShadow/></filter>", "feDropShadow is not supported"},
      {"<text font-family='No Such Face'>a</text>", "missing font"},
      {"<rect data-name='ghost' width='9' height='9' fill='none'/>", "comes out empty"},
      {"<g data-nmae='typo'/>", "unknown attribute data-nmae"},
      {"<g data-name='a'/><g data-name='a'/>", "second child named a"},
      {"<g data-name='a' transform='turn(3)'/>", "is not a transform"},
      {"<g data-keys='1: size=2'/>", "not among the choices"},
      {"<g id='a' data-name='a'><use href='#a'/></g>", "contains itself"},
      {"<g x=1/>", "attribute"},
  };
  // Each round overwrites the same file, so no earlier fault is left to be reported in place of
  // the next.
  for (const auto& [content, message] : faults) {
    EXPECT_THAT([&] { show(content); }, ThrowsMessage<std::runtime_error>(
                                            AllOf(HasSubstr("test.svg:2: "), HasSubstr(message))))
        << content;
  }
}

TEST_F(BakerTest, RebakesOnlyWhatUsesAChangeAndStoresEqualPicturesOnce) {
  // Only the ball depends on the radius; the box in the same file stays as it is.
  const auto props = [&](const std::string& radius) {
    write("kit/props.svg",
          "<circle id='ball' r='" + radius + "'/><rect id='box' width='8' height='8'/>");
  };
  const auto pictures = [&] {
    return std::ranges::count(std::filesystem::directory_iterator(folders.assets / "art"), ".webp",
                              [](const auto& entry) { return entry.path().extension(); });
  };
  props("5");
  write("room/a.svg",
        "<use data-symbol='Ball' href='../kit/props.svg#ball'/>"
        "<use data-symbol='Box' href='../kit/props.svg#box'/>"
        "<rect data-symbol='SameBox' x='20' width='8' height='8'/>");
  // One for each symbol: Ball, Box and SameBox.
  EXPECT_EQ(bakeAll(folders).rasterised, 3);
  EXPECT_EQ(bakeAll(folders).rasterised, 0);
  props("6");
  // Only Ball is drawn again, though Box comes from the same changed file.
  EXPECT_EQ(bakeAll(folders).rasterised, 1);
  // Box and SameBox look alike and share one picture; the new ball is the other. A third would
  // mean that the ball of radius 5 had been left behind.
  EXPECT_EQ(pictures(), 2);
}

TEST_F(BakerTest, AChildKeepsItsPlaceAndTheSizeOfItsShapeWithoutShadows) {
  const View& art = show(R"svg(
      <filter id="blur" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="3"/></filter>
      <g transform="translate(10 20)">
        <g data-name="box" transform="translate(30 10) rotate(270) scale(2)" opacity=".5">
          <rect x="-8" y="-8" width="20" height="20" filter="url(#blur)"/><rect width="10" height="5"/>
        </g>
      </g>
      <rect data-name="late" display="none" data-bounds="0 0 7.5 3" width="9" height="9"/>)svg");
  const View& box = art.child("box");
  // The unnamed group's shift is added to the child's own: 10 + 30 and 20 + 10.
  EXPECT_EQ(box.position(), (Point{40, 30}));
  // A turn of 270 degrees reads back as the equal turn of -90.
  EXPECT_EQ(box.rotation(), -90);
  EXPECT_EQ(box.alpha(), 0.5);
  // The 10 x 5 shape doubles to 20 x 10 and is turned on its side, reaching from the origin at
  // (40, 30) right to 50 and up to 10. The blurred shape would have made it larger.
  EXPECT_EQ(box.bounds(), (Rect{40, 10, 10, 20}));
  EXPECT_EQ(pathAt({45, 15}), "Test/box");
  EXPECT_EQ(pathAt({35, 15}), "") << "only its shadow is there";
  EXPECT_FALSE(art.child("late").visible());
  // The declared bounds win over the drawn width of 9.
  EXPECT_EQ(art.child("late").width(), 7.5);
  // The message has to name both the symbol and the full path that was looked for.
  EXPECT_THAT([&] { box.child("lid"); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Test"), HasSubstr("box/lid"))));
}

TEST_F(BakerTest, TapsFollowTheDrawnShapeAndPointerEvents) {
  show(R"svg(
      <rect data-name="floor" width="100" height="100"/>
      <circle data-name="ring" cx="30" cy="30" r="20" fill="none" stroke="#f00" stroke-width="6"/>
      <rect data-name="spot" x="60" width="20" height="20" fill="none" pointer-events="all"/>
      <g data-name="window" data-mask="60 60 20 20"><rect x="50" y="50" width="50" height="50"/></g>
      <g data-name="light" pointer-events="none"><rect width="100" height="100" fill="#fff"/></g>
      <rect width="100" height="100" pointer-events="none"/>)svg");
  // 20 left of the centre, and so on the stroke, which covers distances from 17 to 23.
  EXPECT_EQ(pathAt({10, 30}), "Test/ring");
  // The ring has no fill, so its middle lets the tap through to the floor.
  EXPECT_EQ(pathAt({30, 30}), "Test/floor");
  // Nothing is drawn here, but pointer-events="all" makes the shape count all the same.
  EXPECT_EQ(pathAt({70, 10}), "Test/spot");
  EXPECT_EQ(pathAt({70, 70}), "Test/window");
  // Inside the window's rectangle but outside its mask, which ends at 80. The light and the last
  // rectangle lie on top and take no input.
  EXPECT_EQ(pathAt({90, 90}), "Test/floor");
}

TEST_F(BakerTest, FramesKeysAndTextComeThroughAUse) {
  const View& art = show(R"svg(
      <defs><g id="lamp" data-ending="rewind">
        <rect data-name="off" data-frame="1" width="9" height="9"/>
        <rect data-name="spark" data-frame="2-11" data-keys="1: ; 11: x=50" width="9" height="9"/>
        <text data-name="t" x="50" y="50" font-size="20" text-anchor="middle">7</text>
      </g></defs>
      <use data-name="lamp" href="#lamp"/>)svg");
  View& lamp = art.child("lamp");
  EXPECT_EQ(art.textField("lamp/t").text(), "7");
  // Anchored by its middle at x = 50. The tolerance is there because a digit's ink need not be
  // centred exactly in its advance.
  EXPECT_NEAR(art.child("lamp/t").bounds().center().x, 50, 1);
  EXPECT_FALSE(lamp.child("spark").showing());

  lamp.play();
  engine::Engine::clock().advance(5 * engine::Clock::TICK);
  EXPECT_TRUE(lamp.child("spark").showing() && !lamp.child("off").showing());
  // Five ticks lead from frame 1 to frame 6, halfway between the keys at 1 and 11, so x is half of
  // 50.
  EXPECT_EQ(lamp.child("spark").x(), 25);
  engine::Engine::clock().advance(20 * engine::Clock::TICK);
  // 25 ticks run well past the last frame, 11. The lamp must have gone back to the first frame and
  // stopped there; a loop would be somewhere in the middle by now.
  EXPECT_EQ(lamp.frame(), 1);
}

TEST_F(BakerTest, AnExactPictureIsReadBackPixelForPixel) {
  const View& art =
      show(R"svg(<g data-name="map" data-exact="1"><path d="M10 20h3v2h-3z" fill="#123456"/>
                              <path d="M13 22h1v1h-1z" fill="#fff"/></g>)svg");
  // At scale 1 and from the origin, a pixel's coordinates are the same as the artwork's.
  const auto picture = engine::Picture::of(art.child("map"), {0, 0, 30, 30}, 1);
  const engine::Pixels pixels = picture->pixels();
  // The two shapes cover 10 to 14 across and 20 to 23 down, touching only at a corner.
  EXPECT_EQ(pixels.visibleBounds(), (Rect{10, 20, 4, 3}));
  EXPECT_EQ(pixels.at(12, 21), 0xFF123456);
  // Right beside the dark shape and above the white one: a smoothed edge would leave a trace here.
  EXPECT_EQ(pixels.at(13, 21), 0);
  // The copy starts at (13, 22), so the white pixel becomes its first.
  EXPECT_EQ(engine::Picture::copy(picture, {13, 22, 2, 2})->pixels().at(0, 0), 0xFFFFFFFF);
}

}  // namespace
}  // namespace bake
