// A scratch folder in which a test bakes its own few SVG files and runs an engine on them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "bake/baker.h"
#include "desktop/folders.h"
#include "engine/engine.h"
#include "play/scratch_folder.h"

namespace bake {

class ArtFixture : public testing::Test {
 protected:
  ArtFixture() {
    std::filesystem::create_directories(folders.assets);
    std::filesystem::create_directory_symlink(desktop::assetsFolder() / "fonts",
                                              folders.assets / "fonts");
  }

  /// `content` begins on line 2.
  void write(const std::string& file, const std::string& content,
             const std::string& attributes = "") const {
    std::filesystem::create_directories((folders.art / file).parent_path());
    std::ofstream(folders.art / file)
        << "<svg xmlns='http://www.w3.org/2000/svg' " << attributes << ">\n"
        << content << "</svg>";
  }

  /// Bakes `content` as a symbol of 100 x 100, and puts it on the stage of a new engine.
  engine::View& show(const std::string& content) {
    write("test.svg", content, "data-symbol='Test' viewBox='0 0 100 100'");
    bakeAll(folders);
    running.reset();
    running.emplace(engine::Engine::Settings{.assets = folders.assets});
    return engine::Engine::stage().make("Test");
  }

  /// The path of the topmost view that takes input there.
  static std::string pathAt(engine::Point point) {
    const engine::View* view = engine::Engine::stage().viewAt(point);
    return view != nullptr ? view->path() : "";
  }

  play::ScratchFolder scratch;
  Folders folders{scratch.path() / "svg", scratch.path() / "assets", scratch.path() / "cache"};
  std::optional<engine::Engine> running;
};

}  // namespace bake
