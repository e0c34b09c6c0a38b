// bench: what drawing, opening a close-up and entering a room cost, as multiples of the least that
// the same renderer needs for one full-screen picture.
#include "tolvane/main.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "desktop/folders.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "play/player.h"
#include "play/session.h"
#include "play/solution.h"
#include "tolvane/game.h"
#include "tolvane/ui/intro_screen.h"

namespace {

using namespace std::chrono_literals;
using engine::Engine;
using play::Player;

constexpr int REPETITIONS = 9;
/// A frame takes a millisecond or two, so that a short burst of other work can spoil many of them.
constexpr int FRAME_REPETITIONS = 41;
constexpr double MEGABYTE = 1e6;

/// The worst figure of each kind so far, and where it was met.
std::map<std::string, std::pair<double, std::string>> worst;

void report(benchmark::State& state, const std::string& kind, double figure,
            const std::string& place) {
  state.counters[kind] = std::max<double>(state.counters[kind], figure);
  worst[kind] = std::max(worst[kind], {figure, place});
}

template <class Work>
double secondsOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return engine::Seconds(std::chrono::steady_clock::now() - start).count();
}

/// The least of several measurements, which is the one least disturbed by other work.
template <class Measure>
double least(const Measure& measure, int repetitions = REPETITIONS) {
  double best = measure();
  for (int i = 1; i < repetitions; ++i) best = std::min(best, measure());
  return best;
}

/// One run of the game for all benchmarks, so that memory left by a room would show in the next.
class Rig {
 public:
  Rig() {
    player_.wait(5s);
    // The first layer of room 1's scene is a typical full picture.
    std::vector<engine::PicturePtr> pictures;
    engine::View("Room1").collectPictures(pictures);
    decoding_ =
        least([&] { return secondsOf([&] { benchmark::DoNotOptimize(pictures[0]->pixels()); }); });
    engine::View& cover = Engine::stage().make<engine::Image>(pictures[0], engine::Stage::AREA);
    drawing_ = frameTime();
    cover.remove();
    std::printf("One full picture takes %.2f ms to decode and %.2f ms to draw.\n", decoding_ * 1000,
                drawing_ * 1000);
  }

  void measure(benchmark::State& state, int number) {
    const std::string name = "room " + std::to_string(number);
    report(state, "entering/decode", least([&] { return enter(number); }) / decoding_, name);
    settle();
    report(state, "frame/picture", frameTime() / drawing_, name);
    report(state, "screens covered", screensCovered(), name);
    report(state, "still frames in 1 s", framesDrawnIn(1s), name);

    for (int closeup = 1; Engine::library().has(symbolOf(number, closeup)); ++closeup) {
      const double opening = secondsOf([&] {
        Player::room().openCloseup(closeup);
        draw();
      });
      report(state, "opening/decode", opening / decoding_, symbolOf(number, closeup));
      report(state, "frame/picture", frameTime() / drawing_, symbolOf(number, closeup));
      report(state, "screens covered", screensCovered(), symbolOf(number, closeup));
      Player::room().returnToScene();
    }
    report(state, "decoded MB", static_cast<double>(renderer().textureBytes()) / MEGABYTE, name);
  }

 private:
  static std::string symbolOf(int room, int closeup) {
    return "CloseupRoom" + std::to_string(room) + "_" + std::to_string(closeup);
  }

  engine::Renderer& renderer() { return session_.screen().renderer(); }

  bool draw() {
    const bool drawn = renderer().draw(Engine::stage());
    session_.screen().finish();
    return drawn;
  }

  /// How many screens' worth of pixels a frame covers: what the frame time should follow.
  static double screensCovered() {
    const engine::Rect area = engine::Stage::AREA;
    double covered = 0;
    const engine::DrawList frame = Engine::stage().frame();
    for (const engine::Sprite* sprite : engine::visibleSprites(frame, area)) {
      const engine::Rect box = sprite->transform.map({0, 0, 1, 1});
      const double width = std::min(box.right(), area.right()) - std::max(box.x, area.x);
      const double height = std::min(box.bottom(), area.bottom()) - std::max(box.y, area.y);
      if (width > 0 && height > 0) covered += width * height;
    }
    return covered / (area.width * area.height);
  }

  double frameTime() {
    draw();
    return least(
        [this] {
          renderer().invalidate();
          return secondsOf([this] { draw(); });
        },
        FRAME_REPETITIONS);
  }

  /// From the choice of the chapter to the first frame of the entrance, with nothing of it decoded.
  double enter(int number) {
    tolvane::Main::_instance->gotoGame();
    draw();
    return secondsOf([&] {
      tolvane::Game::_instance->gotoRoom(number);
      Engine::clock().advance(engine::Clock::TICK);
      draw();
    });
  }

  /// The entrance is over, the narrator is gone, and the idle ticks have done their work.
  void settle() {
    player_.wait(2s);
    tolvane::Main::_instance->game->intro().hide();
    draw();
    while (renderer().warmUp(Engine::stage())) {
    }
  }

  int framesDrawnIn(engine::Seconds time) {
    int frames = 0;
    for (int tick = 0; tick < time / engine::Clock::TICK; ++tick) {
      Engine::clock().advance(engine::Clock::TICK);
      frames += draw() ? 1 : 0;
    }
    return frames;
  }

  engine::LogCapture quiet_{[](std::string_view) {}};
  play::Session session_{{}};
  Player player_{session_};
  double decoding_ = 0;
  double drawing_ = 0;
};

double megabytesUnder(const std::filesystem::path& folder) {
  double bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder))
    bytes += static_cast<double>(file.file_size());
  return bytes / MEGABYTE;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Rig rig;
  for (const int room : play::solvedRooms()) {
    const auto run = [&rig, room](benchmark::State& state) {
      while (state.KeepRunning()) rig.measure(state, room);
    };
    benchmark::RegisterBenchmark(("Room" + std::to_string(room)).c_str(), run)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  benchmark::RunSpecifiedBenchmarks();

  std::printf("\nThe worst:\n");
  for (const auto& [kind, entry] : worst)
    std::printf("  %-20s %7.2f  %s\n", kind.c_str(), entry.first, entry.second.c_str());
  const auto assets = desktop::assetsFolder();
  std::printf("  %-20s %7.2f\n", "art and sound MB",
              megabytesUnder(assets / "art") + megabytesUnder(assets / "sound"));
}
