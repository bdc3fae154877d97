#pragma once
// Colour emoji for the code points the main font lacks (a player may type them into the
// company name). The emoji font has one bitmap strike, so every glyph comes out the same size;
// it is scaled to the main font's glyph height, and takes the width that scale gives it.
//
// The default file is Noto Color Emoji; $KORSAVIN_EMOJI_FONT overrides it. Without it a typed
// emoji stays the main font's missing-glyph box (logged once).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace platform::text {

inline constexpr const char* kDefaultEmojiFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

class FontFile;

class EmojiFont {
 public:
  // The font in `file`; "" picks $KORSAVIN_EMOJI_FONT or the default file. The file is opened
  // at the first question asked of the font (most texts never need it).
  explicit EmojiFont(std::string file = "");
  ~EmojiFont();
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;

  bool IsOpen() const { return Font() != nullptr; }
  bool Has(char32_t cp) const;
  // Width of one glyph drawn `height` pixels tall.
  int Advance(int height) const;
  // The glyph in colour (RGBA32), `height` pixels tall; null when it cannot be drawn.
  // The caller owns the surface.
  SDL_Surface* Render(char32_t cp, int height) const;

 private:
  // The face, opened on first use; null when the file cannot be opened.
  TTF_Font* Font() const;

  std::string file_;
  mutable bool tried_ = false;
  mutable std::shared_ptr<const FontFile> bytes_;
  mutable TTF_Font* font_ = nullptr;
  mutable bool startedTtf_ = false;
  mutable int strikeW_ = 0, strikeH_ = 0;  // the one strike's glyph box
};

// The app's emoji font, opened at first use.
std::shared_ptr<EmojiFont> DefaultEmojiFont();

// A piece of a run drawn by one font.
struct FontPiece {
  std::string text;
  bool emoji = false;
};

// Splits a run where it changes between `main` and `emoji`: a code point goes to the emoji font
// when `main` lacks it and `emoji` has it. Joiners and variation selectors inside an emoji
// piece are dropped (the glyphs are drawn one by one). Empty when nothing needs the emoji font.
std::vector<FontPiece> SplitForEmoji(std::string_view utf8, TTF_Font* main, const EmojiFont& emoji);

// Width in pixels of pieces drawn with `main` (emoji scaled to its glyph height).
int PiecesWidth(const std::vector<FontPiece>& pieces, TTF_Font* main, const EmojiFont& emoji);

// Draws the pieces into one RGBA32 surface, the height of `main`'s glyphs. With `colour`
// false it holds the main-font text (white, coverage in alpha) with gaps where the emoji go;
// with `colour` true it holds only the emoji, in their own colours (null when none could be
// drawn). The two layers line up.
SDL_Surface* RenderPieces(const std::vector<FontPiece>& pieces, TTF_Font* main, const EmojiFont& emoji, bool colour);

}  // namespace platform::text
