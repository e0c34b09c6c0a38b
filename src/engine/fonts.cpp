/*
 * Renders text to white pixels with SDL_ttf. `set` picks the style's font at the wanted pixel
 * size, switches to the fallback for the whole text if a character is missing, then aligns, wraps
 * and draws. Opened fonts are kept by file and size until the object ends.
 */
#include "engine/fonts.h"

#include <SDL_ttf.h>

#include "engine/sdl.h"

namespace engine {
namespace {

bool canSet(TTF_Font& font, const std::string& text) {
  // Not SDL_iconv_utf8_ucs4: it asks for an encoding by a name that glibc does not know.
  const char* utf32 = SDL_BYTEORDER == SDL_LIL_ENDIAN ? "UTF-32LE" : "UTF-32BE";
  // The extra byte takes the terminating zero along, which ends the loop below.
  const std::unique_ptr<Uint32, decltype(&SDL_free)> characters(
      reinterpret_cast<Uint32*>(SDL_iconv_string(utf32, "UTF-8", text.c_str(), text.size() + 1)),
      SDL_free);
  // If the conversion fails there is nothing to check, and the text stays with its own font.
  for (const Uint32* character = characters.get(); character != nullptr && *character != 0;
       ++character) {
    // Control characters such as line breaks need no glyph and are passed over.
    if (*character >= ' ' && TTF_GlyphIsProvided32(&font, *character) == 0) return false;
  }
  return true;
}

int alignmentOf(TextStyle::Anchor anchor) {
  switch (anchor) {
    case TextStyle::Anchor::Middle: return TTF_WRAPPED_ALIGN_CENTER;
    case TextStyle::Anchor::End: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextStyle::Anchor::Start: break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

Fonts::Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (TTF_Init() != 0) sdl::fail("cannot set text");
}

Fonts::~Fonts() {
  // The fonts have to be closed before the library shuts down.
  for (const auto& [key, font] : open_) TTF_CloseFont(font);
  TTF_Quit();
}

Fonts::Setting Fonts::set(const std::string& text, const TextStyle& style) {
  // Size 16 at resolution 2 opens the font at 32 pixels.
  const int pixelSize = static_cast<int>(std::lround(style.size * style.resolution));
  TTF_Font* font = &open(style.font, pixelSize);
  if (!canSet(*font, text)) font = &open(FALLBACK, pixelSize);
  // Set on each call, because the opened font is shared and keeps the alignment of the text
  // before.
  TTF_SetFontWrappedAlign(font, alignmentOf(style.anchor));
  // A width of 0 makes SDL_ttf break at line breaks only.
  const auto wrap = static_cast<Uint32>(style.wrapWidth * style.resolution);
  const sdl::Handle<SDL_Surface> surface(
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wrap));
  // Text without any width gives no surface.
  return {surface ? sdl::pixelsOf(*surface) : Pixels(), TTF_FontAscent(font)};
}

TTF_Font& Fonts::open(const std::string& file, int pixelSize) {
  // A new entry starts out null, which marks the font as not opened yet. The reference writes the
  // opened font straight into the map.
  TTF_Font*& font = open_[{file, pixelSize}];
  if (font == nullptr) {
    font = TTF_OpenFont((folder_ / file).c_str(), pixelSize);
    if (font == nullptr) sdl::fail("cannot open the font " + file);
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  return *font;
}

}  // namespace engine
