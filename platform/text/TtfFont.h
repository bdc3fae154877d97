#pragma once
// A TrueType font through SDL2_ttf: real glyph metrics for layout (a TextMeasurer) and
// rendering of single-line runs into cached textures.
//
// The default font is WenQuanYi Micro Hei (face 0 of wqy-microhei.ttc); $KORSAVIN_FONT
// overrides the file. When the font cannot be opened the measurer falls back to fixed metrics
// and nothing is drawn (logged once). Code points the font lacks come from the colour emoji
// font when it has them (EmojiFallback.h).
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/TextMeasurer.h"

namespace platform::text {
class EmojiFont;
}

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform::text {

inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// A font file, opened once per path and shared by every face and size opened from it. FreeType
// reads it on demand through the open file (a few hundred kilobytes of tables held per face, not
// the whole file): a file replaced under the game (a package upgrade renames a new one into place)
// is not what it reads, and one cut or rewritten in place costs at most glyphs drawn empty, never
// a fault, since nothing of it is mapped. Kept while someone holds it.
class FontFile : public std::enable_shared_from_this<FontFile> {
 public:
  // Null when the file cannot be opened, is not a plain file, or is empty or larger than any
  // font (kMaxBytes).
  static std::shared_ptr<const FontFile> Open(const std::string& path);
  ~FontFile();
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;
  // The file's size when it was opened.
  std::size_t Size() const { return size_; }
  // Reads up to `bytes` at `at` of what the file held when opened; bytes it no longer has (cut)
  // or that cannot be read come back as zeros. The count given (the part below Size()).
  std::size_t ReadAt(uint64_t at, void* dst, std::size_t bytes) const;
  // A face at a pixel size, read through its own stream over the file; null on failure.
  TTF_Font* OpenFace(int pixelSize, int face) const;

  static constexpr long long kMaxBytes = 256LL << 20;

 private:
  FontFile() = default;
  int fd_ = -1;
  std::size_t size_ = 0;
};

class TtfFont : public TextMeasurer {
 public:
  // Opens `file` (face `face`); "" picks $KORSAVIN_FONT or the default font.
  explicit TtfFont(std::string file = "", int face = 0);
  ~TtfFont() override;
  TtfFont(const TtfFont&) = delete;
  TtfFont& operator=(const TtfFont&) = delete;

  bool IsOpen() const { return open_; }
  const std::string& File() const { return file_; }

  // TextMeasurer: width of a single-line run and the line advance, in the units of fontSize.
  float MeasureWidth(std::string_view utf8, float fontSize) override;
  float LineHeight(float fontSize) override;

  // Ascent above the baseline at this size.
  float Ascent(float fontSize);

  // True when every code point of `utf8` has a glyph in the font (control characters and
  // blanks count as covered); the missing ones are appended to `missing` when given.
  bool Covers(std::string_view utf8, std::vector<char32_t>* missing = nullptr);

  // White text with coverage in alpha, ARGB8888 (the renderers' own format: drawn through
  // SDL's fast modulated blend, with no channel swap); a run with emoji is composed from its
  // pieces in RGBA32. Null for empty text or a closed font. With `colour` given, the run's
  // colour layer (as RenderColourRun) comes from the same split of the run.
  // The caller owns the surfaces.
  SDL_Surface* RenderRun(std::string_view utf8, float fontSizePx, SDL_Surface** colour = nullptr);

  // The colour layer of a run: the emoji that fall back to the emoji font, in their own
  // colours, placed as in RenderRun's surface (same size). Null when the run has none.
  SDL_Surface* RenderColourRun(std::string_view utf8, float fontSizePx);

  // The font that draws code points this one lacks; DefaultEmojiFont() unless set.
  void SetEmojiFont(std::shared_ptr<EmojiFont> emoji) {
    emoji_ = std::move(emoji);
    widths_.clear();
  }

  // The face for a whole pixel size, or null. SDL_ttf keeps the glyphs it loaded per face, and
  // resizing a face empties them: a size the font keeps coming back to from frame to frame
  // (texts that change at two sizes or more, redrawn in turn) gets a face of its own, read from
  // the same file, whose glyphs stay. The other sizes (a screen's texts laid out and drawn once,
  // however many) are served by one shared face, resized: opening a face costs more than loading
  // a screen's glyphs (FreeType's auto-hinter works out which scripts the face covers, a walk
  // over every character of the font, and measures its blue zones), and each face holds some
  // 480 kB of the font's tables and hinting, so no more than kMaxOwnFaces are open besides the
  // shared one: the sizes that came back most often first. The face's size holds until the next
  // call, the face itself until CloseFacesUnusedSince closes it.
  TTF_Font* At(int pixelSize);
  // A frame was drawn: the shared face coming back to a size from here on is another frame's
  // visit (TextTextureCache::EndFrame calls it).
  void EndFrame() { ++frame_; }
  // A mark of the faces' use so far, for CloseFacesUnusedSince.
  uint64_t UseMark() const { return uses_; }
  // Closes the faces that nothing was
  // measured, drawn or asked at since `mark`, and forgets how often their sizes came back: the
  // sizes of the screens shown since keep theirs. Answers how many faces were closed.
  int CloseFacesUnusedSince(uint64_t mark);
  // Faces open now, faces opened and times the shared face was resized since the font was made,
  // for tests.
  int FacesOpen() const { return static_cast<int>(own_.size()) + (shared_.ttf != nullptr ? 1 : 0); }
  int FacesOpened() const { return facesOpened_; }
  int Resizes() const { return resizes_; }

  // Frames in which the shared face was set to a size before that size gets a face of its own,
  // and the most faces of their own open at once.
  static constexpr int kFramesBeforeOwnFace = 6;
  static constexpr std::size_t kMaxOwnFaces = 2;

 private:
  std::string file_;
  int face_ = 0;
  bool open_ = false;
  bool startedTtf_ = false;
  std::shared_ptr<const FontFile> bytes_;  // the file, opened once
  struct Face {
    TTF_Font* ttf = nullptr;
    int size = 0;
    uint64_t lastUse = 0;  // the use mark of its latest At
  };
  TTF_Font* OpenFace(Face& face, int pixelSize);
  std::map<int, Face> own_;  // the sizes with a face of their own
  Face shared_;              // serves every other size, resized
  struct Visits {
    int frames = 0;      // frames in which the shared face was set to the size
    int64_t frame = -1;  // the latest of them
    uint64_t lastUse = 0;
  };
  std::unordered_map<int, Visits> visits_;
  uint64_t uses_ = 0;
  int64_t frame_ = 0;
  int facesOpened_ = 0;
  int resizes_ = 0;
  // Line skip and ascent by pixel size: asking for them does not resize the face.
  struct SizeMetrics {
    int lineSkip = 0;
    int ascent = 0;
  };
  std::unordered_map<int, SizeMetrics> metrics_;
  const SizeMetrics* MetricsAt(int pixelSize);
  // Widths already measured ("<px>\x1f<text>" -> pixels): line breaking measures the same
  // pieces of every text on every layout pass.
  std::unordered_map<std::string, int> widths_;
  FixedMeasurer fallback_;
  std::shared_ptr<EmojiFont> emoji_;
  EmojiFont& Emoji();
};

// The app's font, opened at first use and shared by every renderer that is given none.
std::shared_ptr<TtfFont> DefaultFont();
// The app's font once DefaultFont() has opened it, else null (opens nothing).
TtfFont* DefaultFontIfOpened();

// Textures of rendered runs for one SDL renderer, kept while they are in use. Entries not
// drawn for `keepFrames` frames are dropped at EndFrame, and the cache never holds more than
// `maxEntries` textures.
class TextTextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    SDL_Texture* colour = nullptr;  // emoji drawn untinted over `texture`, or null
    // Software renderers: a surface over the pixels of `texture` (ARGB8888), for blending them
    // straight into the output.
    SDL_Surface* pixels = nullptr;
    int width = 0;
    int height = 0;
  };

  TextTextureCache(SDL_Renderer* renderer, TtfFont& font, int keepFrames = 300, std::size_t maxEntries = 1024);
  ~TextTextureCache();
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  // The texture of a run (rendered on first use); texture null when nothing can be drawn.
  const Entry& Get(std::string_view utf8, int pixelSize);
  void EndFrame();
  void Clear();

  std::size_t Size() const { return map_.size(); }
  // Runs rendered since the cache was made (misses), for tests and benchmarks.
  std::size_t Rendered() const { return rendered_; }

 private:
  struct Item {
    std::string key;
    Entry entry;
    int64_t lastUsed = 0;
  };
  void Evict(std::list<Item>::iterator it);

  SDL_Renderer* renderer_;
  TtfFont& font_;
  bool software_ = false;
  int keepFrames_;
  std::size_t maxEntries_;
  int64_t frame_ = 0;
  std::size_t rendered_ = 0;
  std::list<Item> lru_;  // most recently used first
  std::unordered_map<std::string, std::list<Item>::iterator> map_;
};

}  // namespace platform::text
