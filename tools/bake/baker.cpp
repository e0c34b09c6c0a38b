/*
 * Turns drawings into one JSON file per symbol plus the pictures they use, and keeps rendered
 * layers in a cache between runs. run drafts the symbols, fetches their layers on several threads
 * and only then, on one thread, joins each tree, writes what is new and deletes leftovers. The
 * order matters: finish reads the pictures that fetchPicture has put into the drafts, and the
 * deletion relies on written_ being complete.
 */
#include "bake/baker.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "bake/raster.h"
#include "bake/symbol.h"
#include "engine/art_json.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, so run sees a missing output as changed
// and writes it.
std::string read(const fs::path& file) {
  return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

/// Whole or not at all, so that an interrupted or a concurrent bake leaves no half file.
void write(const fs::path& file, const std::string& bytes) {
  const fs::path partial = file.string() + "." + std::to_string(std::random_device()());
  // The flush brings a failed write to light within the condition, and the stream is closed before
  // the rename.
  if (!(std::ofstream(partial, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
  fs::rename(partial, file);
}

// Workers draw indices from one counter, so a slow item holds up only its own worker. get() passes
// on a worker's exception; even then next outlives the workers, because their futures are
// destroyed first and wait for them.
template <class Work>
void inParallel(std::size_t count, const Work& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers;
  for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    }));
  }
  for (auto& worker : workers) worker.get();
}

// The pointers lead into the drafts' own tree, so no draft may be added or moved while they are in
// use.
void collectLayers(Draft& draft, std::vector<Draft*>& layers) {
  if (draft.layer) layers.push_back(&draft);
  for (Draft& child : draft.children) collectLayers(child, layers);
}

class Baker {
 public:
  explicit Baker(const Folders& folders)
      : cache_(folders.cache),
        out_(folders.assets / "art"),
        fonts_(folders.assets / "fonts"),
        sources_(folders.art, fonts_) {
    fs::create_directories(cache_);
    fs::create_directories(out_);
  }

  Summary run() {
    std::vector<Symbol> symbols = draftSymbols(sources_);
    std::vector<Draft*> layers;
    for (Symbol& symbol : symbols) collectLayers(symbol.root, layers);
    inParallel(layers.size(), [&](std::size_t i) { fetchPicture(*layers[i]); });

    for (const Symbol& symbol : symbols) {
      const std::string json = nlohmann::json(finish(symbol.root)).dump();
      const fs::path file = *written_.insert(out_ / (symbol.name + ".json")).first;
      if (read(file) != json) write(file, json);
    }
    // Whatever is not in written_ goes, so a file placed here by hand is deleted.
    for (const auto& entry : fs::directory_iterator(out_)) {
      if (!written_.contains(entry.path())) fs::remove(entry.path());
    }
    return {static_cast<int>(symbols.size()), static_cast<int>(layers.size()), rasterised_};
  }

 private:
  void fetchPicture(Draft& draft) try {
    const Recipe recipe(draft.layer.value(), sources_);
    const fs::path entry = cache_ / (recipe.fingerprint() + ".json");
    if (!fs::exists(entry)) {
      const Raster raster = recipe.rasterise();
      if (!raster.webp.empty()) write(cache_ / raster.picture.file, raster.webp);
      // The entry is written last: its presence tells later runs that the picture file is in the
      // cache too.
      write(entry, nlohmann::json(raster.picture).dump());
      ++rasterised_;
    }
    draft.node.picture = nlohmann::json::parse(read(entry)).get<engine::ArtPicture>();
  } catch (const std::exception& error) {
    sources_.fail(draft.element, error.what());
  }

  /// Joins the drafts into one tree, without the layers that came out empty, and puts out their
  /// pictures.
  engine::ArtNode finish(const Draft& draft) {
    engine::ArtNode node = draft.node;
    if (node.picture && !node.picture->file.empty()) {
      const fs::path file = *written_.insert(out_ / node.picture->file).first;
      // An existing file isn't compared, so a picture's name must change whenever its bytes do.
      if (!fs::exists(file)) write(file, read(cache_ / node.picture->file));
    }
    for (const Draft& child : draft.children) {
      const auto& picture = child.node.picture;
      // Drops a child whose picture has neither file nor shape, along with all below it. A child
      // without a picture is a mere group and stays.
      if (!picture || !picture->file.empty() || !picture->shape.empty())
        node.children.push_back(finish(child));
    }
    if (node.children.empty() && !draft.children.empty())
      sources_.fail(draft.element, "this drawing comes out empty");
    return node;
  }

  fs::path cache_;
  fs::path out_;
  FontBook fonts_;
  // Built from fonts_, so it must be declared after it.
  Sources sources_;
  std::set<fs::path> written_;
  // Counted by several workers at once, hence atomic; written_ is touched only after they have
  // finished.
  std::atomic<int> rasterised_ = 0;
};

}  // namespace

Summary bakeAll(const Folders& folders) { return Baker(folders).run(); }

}  // namespace bake
