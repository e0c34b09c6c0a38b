// bake: turns art/ into the game's art packs, and shows any symbol as the engine draws it.
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/baker.h"
#include "engine/engine.h"
#include "engine/renderer.h"

namespace {

struct Preview {
  std::vector<std::string> symbols;
  std::string file = "preview.png";
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
  std::vector<std::pair<std::string, std::string>> frames;
  double resolution = 1.5;
  bool bare = false;
};

/// Several symbols stand side by side, which is how a room's items are best compared.
void writePreview(const Preview& preview, const std::filesystem::path& assets) {
  constexpr double GAP = 12;
  const engine::Engine engine({.assets = assets});
  engine::View& row = engine::Engine::stage().make();
  double right = 0;
  for (const std::string& symbol : preview.symbols) {
    engine::View& view = row.make(symbol);
    // The same paths are applied to each symbol; a path given to both options ends up hidden.
    for (const std::string& path : preview.shown) view.child(path).show();
    for (const std::string& path : preview.hidden) view.child(path).hide();
    for (const auto& [path, frame] : preview.frames)
      (path == "." ? view : view.child(path)).setFrame(std::stoi(frame));
    // Measured after showing, hiding and framing, since these can change the bounds.
    const engine::Rect bounds = view.bounds();
    // Puts the top left corner of the bounds at (right, 0): with x at -20 and a width of 40, the
    // first view moves to 20 and covers 0 to 40, and the next starts at 52.
    view.moveTo({right - bounds.x, -bounds.y});
    right += bounds.width + GAP;
  }
  // A row as tall as the stage gets no margin.
  const bool padded = !preview.bare && row.localBounds().height < engine::Stage::HEIGHT;
  const auto backdrop = preview.bare ? std::nullopt : std::optional(engine::Color::rgb(0x5a4f63));
  const auto picture = engine::Picture::of(row, row.localBounds().grown(padded ? GAP : 0),
                                           preview.resolution, backdrop);
  // One pixel is enough for the target, which merely supplies a renderer: the picture was given
  // its own area and resolution.
  engine::Offscreen(1, 1).renderer().capture(*picture).savePng(preview.file);
}

}  // namespace

int main(int argc, char** argv) try {
  // Defaults fixed at build time; the options below overwrite them in place.
  bake::Folders folders{QUORLITH_ART, QUORLITH_BUILD "/assets", QUORLITH_BUILD "/art-cache"};
  Preview preview;
  CLI::App app("Bakes the SVG artwork that has changed.");
  app.add_option("--art", folders.art, "The folder of SVG files");
  app.add_option("--assets", folders.assets, "The folder that holds fonts/ and gets art/");
  // The option wins over the environment variable.
  app.add_option("--cache", folders.cache, "Where baked layers are kept")
      ->envname("QUORLITH_ART_CACHE");
  app.add_option("--preview", preview.symbols, "Symbols to draw afterwards");
  app.add_option("-o,--output", preview.file, "The preview's PNG file")->capture_default_str();
  app.add_option("--show", preview.shown, "Children to show in the preview, such as puzzle/key");
  app.add_option("--hide", preview.hidden, "Children to hide in the preview");
  app.add_option("--frame", preview.frames, "A child (or . for the symbol) and the frame to show");
  app.add_option("--resolution", preview.resolution, "Pixels to a unit")->capture_default_str();
  app.add_flag("--bare", preview.bare, "No margin and no backdrop");
  // Returns from main on --help or a bad option, before anything is baked.
  CLI11_PARSE(app, argc, argv);

  // Baking comes first because the preview loads its symbols from the same assets folder.
  const bake::Summary summary = bake::bakeAll(folders);
  std::cout << "bake: " << summary.symbols << " symbols, " << summary.rasterised << " of "
            << summary.layers << " layers rasterised\n";
  if (!preview.symbols.empty()) writePreview(preview, folders.assets);
  return 0;
} catch (const std::exception& error) {
  // Printed without a prefix, so that an artwork error still begins with its file and line.
  std::cerr << error.what() << '\n';
  return 1;
}
