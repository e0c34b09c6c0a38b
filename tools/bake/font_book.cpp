/*
 * Builds a fontconfig configuration from a folder of font files, makes it the process's current
 * one and remembers the family names found. Family checks are answered from that remembered set,
 * while file lookups ask fontconfig itself, so a FontBook must have been constructed before fileOf
 * is called.
 */
#include "bake/font_book.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace bake {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* bytes(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

std::string property(const FcPattern* pattern, const char* name, int index = 0) {
  FcChar8* value = nullptr;
  const bool found = FcPatternGetString(pattern, name, index, &value) == FcResultMatch;
  return found ? reinterpret_cast<const char*>(value) : "";
}

// A font-family value may carry CSS quotes, which the stored names lack. A list with commas stays
// one string.
std::string unquoted(std::string family) {
  std::erase_if(family, [](char c) { return c == '\'' || c == '"'; });
  return family;
}

}  // namespace

FontBook::FontBook(const std::filesystem::path& folder) {
  FcConfig* config = FcConfigCreate();
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    FcConfigAppFontAddFile(config, bytes(file.path().c_str()));
  }
  FcConfigSetCurrent(config);
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    // Index 0, so a font with several family names is known by its first.
    families_.insert(property(fonts->fonts[i], FC_FAMILY));
  }
  FcConfigDestroy(config);
}

bool FontBook::has(const std::string& family) const { return families_.contains(unquoted(family)); }

std::string FontBook::fileOf(const std::string& family, bool bold, bool italic) {
  const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(wanted.get(), FC_FAMILY, bytes(unquoted(family).c_str()));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  // The null config means the current one, set by the constructor. A missing bold or italic yields
  // the nearest font instead of an error.
  const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
  return std::filesystem::path(property(match.get(), FC_FILE)).filename();
}

}  // namespace bake
