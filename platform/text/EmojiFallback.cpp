/*
 * Draws text that mixes a main font with colour emoji. SplitForEmoji cuts a run into pieces by
 * font, PiecesWidth measures them, and RenderPieces draws them in two calls, one for the text
 * layer and one for the emoji layer. EmojiFont opens its face lazily and scales each glyph to the
 * height asked for. Measuring and drawing both step by EmojiFont::Advance and the main font's text
 * size, which keeps the layers and the measured width in agreement.
 */
#include "platform/text/EmojiFallback.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/sys/Log.h"
#include "platform/text/RichText.h"
#include "platform/text/TtfFont.h"

namespace platform::text {
namespace {

// Invisible code points that only shape their neighbours: zero-width joiner, variation selectors.
bool IsInvisibleModifier(char32_t cp) { return cp == 0x200D || cp == 0xFE0E || cp == 0xFE0F; }

// Area-averaged downscale (or plain upscale) of an RGBA32 surface, with premultiplied alpha so
// the transparent surround does not darken the edges.
SDL_Surface* ScaleRgba(SDL_Surface* src, int w, int h) {
  // Each target pixel averages the source box [x0, x1) by [y0, y1), at least one pixel each way.
  // From 10 columns to 4 the step is 2.5, so target column 1 reads source columns 2 to 4; from 2
  // to 4 the step is 0.5 and the source columns read are 0, 0, 1, 1. Both w and h must be
  // positive.
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (dst == nullptr) return nullptr;
  const auto* sp = static_cast<const uint8_t*>(src->pixels);
  auto* dp = static_cast<uint8_t*>(dst->pixels);
  const float sx = static_cast<float>(src->w) / w, sy = static_cast<float>(src->h) / h;
  for (int y = 0; y < h; ++y) {
    const int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, std::min(src->h, static_cast<int>((y + 1) * sy)));
    for (int x = 0; x < w; ++x) {
      const int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, std::min(src->w, static_cast<int>((x + 1) * sx)));
      float r = 0, g = 0, b = 0, a = 0;
      for (int yy = y0; yy < y1; ++yy) {
        const uint8_t* row = sp + yy * src->pitch;
        for (int xx = x0; xx < x1; ++xx) {
          const uint8_t* p = row + xx * 4;
          const float pa = p[3] / 255.0f;
          r += p[0] * pa;
          g += p[1] * pa;
          b += p[2] * pa;
          a += pa;
        }
      }
      uint8_t* q = dp + y * dst->pitch + x * 4;
      const float n = static_cast<float>((y1 - y0) * (x1 - x0));
      // Colour is divided by the summed alpha, which undoes the premultiplying, but alpha by the
      // pixel count. One opaque red and one clear pixel give full red with alpha 128, not a darker
      // red.
      q[0] = a > 0 ? static_cast<uint8_t>(std::lround(std::min(255.0f, r / a))) : 0;
      q[1] = a > 0 ? static_cast<uint8_t>(std::lround(std::min(255.0f, g / a))) : 0;
      q[2] = a > 0 ? static_cast<uint8_t>(std::lround(std::min(255.0f, b / a))) : 0;
      q[3] = static_cast<uint8_t>(std::lround(std::min(255.0f, 255.0f * a / n)));
    }
  }
  return dst;
}

}  // namespace

EmojiFont::EmojiFont(std::string file) {
  if (file.empty()) {
    const char* env = std::getenv("KORSAVIN_EMOJI_FONT");
    file = (env != nullptr && *env != '\0') ? env : kDefaultEmojiFontFile;
  }
  file_ = std::move(file);
}

TTF_Font* EmojiFont::Font() const {
  if (tried_) return font_;
  // Set before the attempt, so a failure is remembered and neither retried nor logged again.
  tried_ = true;
  if (TTF_Init() != 0) return nullptr;
  startedTtf_ = true;
  bytes_ = FontFile::Open(file_);
  // A bitmap font: the requested size only picks the nearest strike.
  font_ = bytes_ != nullptr ? bytes_->OpenFace(109, 0) : nullptr;
  if (font_ == nullptr) {
    sys::LogError("text: cannot open emoji font " + file_ + "; emoji show as missing glyphs");
    return nullptr;
  }
  strikeH_ = std::max(1, TTF_FontHeight(font_));
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  // One sample emoji, U+1F600, gives the width used for every glyph; if it cannot be measured, the
  // strike is taken as square.
  if (TTF_GlyphMetrics32(font_, 0x1F600, &minx, &maxx, &miny, &maxy, &advance) != 0 || advance <= 0) advance = strikeH_;
  strikeW_ = advance;
  return font_;
}

EmojiFont::~EmojiFont() {
  // The face is closed before TTF_Quit, and TTF_Quit runs only to match a TTF_Init that succeeded
  // here. The file object in bytes_ is released after both, as a member.
  if (font_ != nullptr) TTF_CloseFont(font_);
  if (startedTtf_) TTF_Quit();
}

bool EmojiFont::Has(char32_t cp) const {
  TTF_Font* f = Font();
  return f != nullptr && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

int EmojiFont::Advance(int height) const {
  if (Font() == nullptr || height <= 0) return 0;
  // Keeps the strike's proportions: a 136 by 128 strike drawn 32 high is 34 wide. The minimum of 1
  // keeps the scaled surface from having no width.
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * strikeW_ / strikeH_)));
}

SDL_Surface* EmojiFont::Render(char32_t cp, int height) const {
  TTF_Font* f = Font();
  if (f == nullptr || height <= 0) return nullptr;
  SDL_Surface* glyph = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
  if (glyph == nullptr) return nullptr;
  // ScaleRgba reads four bytes per pixel in R, G, B, A order, so the glyph is converted first.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyph);
  if (rgba == nullptr) return nullptr;
  SDL_Surface* scaled = ScaleRgba(rgba, Advance(height), height);
  SDL_FreeSurface(rgba);
  return scaled;
}

std::shared_ptr<EmojiFont> DefaultEmojiFont() {
  static std::shared_ptr<EmojiFont> font = std::make_shared<EmojiFont>();
  return font;
}

std::vector<FontPiece> SplitForEmoji(std::string_view utf8, TTF_Font* main, const EmojiFont& emoji) {
  std::vector<FontPiece> pieces;
  if (main == nullptr) return pieces;
  // Plain ASCII never needs the emoji font.
  if (std::none_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    return pieces;
  }
  const std::vector<char32_t> cps = DecodeUtf8(utf8);
  // A run the main font covers whole does not open the emoji font.
  if (std::all_of(cps.begin(), cps.end(),
                  [main](char32_t cp) { return TTF_GlyphIsProvided32(main, static_cast<Uint32>(cp)) != 0; })) {
    return pieces;
  }
  if (!emoji.IsOpen()) return pieces;
  bool any = false;
  for (char32_t cp : cps) {
    const bool mainHas = TTF_GlyphIsProvided32(main, static_cast<Uint32>(cp)) != 0;
    // A modifier the main font lacks is dropped without ending the current piece. It also counts
    // as a change, so the pieces are returned even with no emoji, and the text is drawn without a
    // missing-glyph box for it.
    if (!mainHas && IsInvisibleModifier(cp)) {
      any = true;
      continue;
    }
    // A code point neither font has stays with the main font. "Hi", U+1F600, "!" becomes three
    // pieces when only the emoji is missing from the main font.
    const bool isEmoji = !mainHas && emoji.Has(cp);
    any = any || isEmoji;
    if (pieces.empty() || pieces.back().emoji != isEmoji) pieces.push_back({std::string(), isEmoji});
    AppendUtf8(pieces.back().text, cp);
  }
  if (!any) pieces.clear();
  return pieces;
}

int PiecesWidth(const std::vector<FontPiece>& pieces, TTF_Font* main, const EmojiFont& emoji) {
  int total = 0;
  const int height = TTF_FontHeight(main);
  for (const FontPiece& p : pieces) {
    if (p.emoji) {
      total += emoji.Advance(height) * static_cast<int>(DecodeUtf8(p.text).size());
    } else {
      int w = 0, h = 0;
      // A piece that cannot be measured adds nothing here, and RenderPieces skips it likewise.
      if (TTF_SizeUTF8(main, p.text.c_str(), &w, &h) == 0) total += w;
    }
  }
  return total;
}

SDL_Surface* RenderPieces(const std::vector<FontPiece>& pieces, TTF_Font* main, const EmojiFont& emoji, bool colour) {
  const int width = PiecesWidth(pieces, main, emoji);
  const int height = TTF_FontHeight(main);
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (out == nullptr) return nullptr;
  std::memset(out->pixels, 0, static_cast<std::size_t>(out->pitch) * out->h);
  bool drawn = false;
  int x = 0;
  for (const FontPiece& p : pieces) {
    if (p.emoji) {
      for (char32_t cp : DecodeUtf8(p.text)) {
        if (colour) {
          if (SDL_Surface* g = emoji.Render(cp, height); g != nullptr) {
            // Without blending the blit copies alpha as it is, so the layer keeps its coverage for
            // later compositing.
            SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_NONE);
            SDL_Rect d{x, 0, g->w, g->h};
            SDL_BlitSurface(g, nullptr, out, &d);
            SDL_FreeSurface(g);
            drawn = true;
          }
        }
        // The step is taken in both layers, and also when the glyph could not be drawn, so that
        // what follows stays in place.
        x += emoji.Advance(height);
      }
      continue;
    }
    int w = 0, h = 0;
    if (TTF_SizeUTF8(main, p.text.c_str(), &w, &h) != 0) continue;
    if (!colour) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(main, p.text.c_str(), SDL_Color{255, 255, 255, 255}); s != nullptr) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect d{x, 0, s->w, s->h};
        SDL_BlitSurface(s, nullptr, out, &d);
        SDL_FreeSurface(s);
        drawn = true;
      }
    }
    x += w;
  }
  if (colour && !drawn) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

}  // namespace platform::text
