// The floor of the game's idle and covered main screen (bench/process.cpp): what a careful bare
// SDL program pays for the same visible work. It opens a window of the game's size, plays the
// same music as the game through SDL_mixer (the same file, rate, channel count and block size,
// on the same audio driver), then:
//   - replays the frames it is sent on its standard input, each at its moment, drawing in each
//     rectangle of a frame what the game shows there: the screen under it (one copy from the
//     main screen's pixels kept raw, $KV_FLOOR_BACKGROUND), every progress ring in it at its
//     next step (twenty steps a turn, each a picture made once per ring), and every label in it
//     that changes (its text drawn again by SDL_ttf, with a face per size, when its numbers
//     change each second, else the picture kept of it); a rectangle with no figure (the pulse of
//     a button) gets one blend of a picture kept per size and one label of its height. Only the
//     frame's rectangles are sent to the X server, in one update;
//   - with $KV_FLOOR_WAKES=N (N > 0), also wakes N times a second (to take its events) while
//     nothing else is due.
// Between those it sleeps in poll() on its input; SDL's events are taken on every wake.
//
// Input, one line each:   frame SECONDS N X1 Y1 W1 H1 ... XN YN WN HN   (a frame of the next
// replay, SECONDS after its start),   go   (starts the replay of the frames sent since the last
// one),   figure ring X Y W H   and   figure label X Y W H PIXELSIZE TEXT   (the main screen's
// moving figures, bench/benchsupport/FullSlot.h). $KV_FLOOR_MUSIC names the music file. It links
// SDL2, SDL2_ttf and SDL2_mixer only.
#include <SDL_mixer.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Window.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Frame {
  double at = 0;  // seconds after the replay's start
  std::vector<SDL_Rect> rects;
};

// The picture every rectangle gets: a soft ring with alpha, as a button face has.
SDL_Surface* MakePicture() {
  constexpr int kSize = 128;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return nullptr;
  for (int y = 0; y < kSize; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kSize; ++x) {
      const double d = std::hypot(x - kSize / 2.0 + 0.5, y - kSize / 2.0 + 0.5) / (kSize / 2.0);
      const double a = d > 1.0 ? 0.0 : d < 0.6 ? 0.85 : 0.85 * (1.0 - (d - 0.6) / 0.4);
      const auto alpha = static_cast<uint32_t>(a * 255.0);
      row[x] = (alpha << 24) | (0xf0u << 16) | (static_cast<uint32_t>(0x60 + y / 2) << 8) | 0x30u;
    }
  }
  return s;
}

// The main screen's pixels kept raw (width, height, 32 bits each, then ARGB8888 rows); null
// when they cannot be read.
SDL_Surface* ReadBackground(const char* file) {
  std::FILE* f = file != nullptr ? std::fopen(file, "rb") : nullptr;
  if (f == nullptr) return nullptr;
  uint32_t size[2] = {0, 0};
  SDL_Surface* s = nullptr;
  if (std::fread(size, sizeof size, 1, f) == 1 && size[0] > 0 && size[1] > 0 && size[0] <= 16384 && size[1] <= 16384)
    s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size[0]), static_cast<int>(size[1]), 32,
                                       SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; s != nullptr && y < s->h; ++y) {
    if (std::fread(static_cast<char*>(s->pixels) + y * s->pitch, 4, static_cast<size_t>(s->w), f) !=
        static_cast<size_t>(s->w)) {
      SDL_FreeSurface(s);
      s = nullptr;
    }
  }
  std::fclose(f);
  if (s != nullptr) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  return s;
}

// A progress ring of the main screen: its steps drawn once (an arc of a soft ring, a twentieth
// more each step), shown in turn.
struct Ring {
  static constexpr int kSteps = 20;
  SDL_Rect at{0, 0, 0, 0};
  std::vector<SDL_Surface*> steps;
  int step = 0;
  uint64_t drawnIn = 0;  // the frame it last stepped in
};

// A label whose numbers change: drawn again when its text does.
struct Label {
  SDL_Rect at{0, 0, 0, 0};
  int pixelSize = 0;
  std::string text;  // as the game showed it
  std::string shown;
  SDL_Surface* picture = nullptr;
};

SDL_Surface* RingStep(int w, int h, int step) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return nullptr;
  const double full = 2.0 * M_PI * (step + 1) / Ring::kSteps;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5) / w * 2.0 - 1.0, dy = (y + 0.5) / h * 2.0 - 1.0;
      const double d = std::hypot(dx, dy);
      double angle = std::atan2(dx, -dy);
      if (angle < 0) angle += 2.0 * M_PI;
      const bool on = d <= 1.0 && d >= 0.7 && angle <= full;
      row[x] = on ? 0xe0f0a030u : 0u;
    }
  }
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  return s;
}

// The label's text at `second`: its digits moved on, as a clock's or a count's are.
std::string TextAt(const std::string& text, long second) {
  std::string out = text;
  for (char& c : out)
    if (c >= '0' && c <= '9') c = static_cast<char>('0' + (c - '0' + second) % 10);
  return out;
}

class Floor {
 public:
  Floor(SDL_Window* window, TTF_Font* font, SDL_Surface* picture, SDL_Surface* background)
      : window_(window), font_(font), picture_(picture), background_(background) {}
  ~Floor() {
    for (auto& [size, s] : pictures_) SDL_FreeSurface(s);
    for (auto& [height, s] : labels_) SDL_FreeSurface(s);
    for (Ring& r : rings_)
      for (SDL_Surface* s : r.steps) SDL_FreeSurface(s);
    for (Label& l : texts_) SDL_FreeSurface(l.picture);
    for (auto& [size, f] : faces_) TTF_CloseFont(f);
  }

  void AddRing(const SDL_Rect& at) {
    Ring r;
    r.at = at;
    for (int i = 0; i < Ring::kSteps; ++i) r.steps.push_back(RingStep(at.w, at.h, i));
    rings_.push_back(std::move(r));
  }
  void AddLabel(const SDL_Rect& at, int pixelSize, const std::string& text) {
    Label l;
    l.at = at;
    l.pixelSize = pixelSize < 6 ? 6 : pixelSize;
    l.text = text;
    if (faces_.count(l.pixelSize) == 0) faces_[l.pixelSize] = bare::OpenFont(l.pixelSize);
    texts_.push_back(std::move(l));
  }
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;

  // Redraws the frame's rectangles and sends them.
  void Draw(const Frame& f) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr) return;
    ++frame_;
    const long second = static_cast<long>(SDL_GetTicks64() / 1000);
    std::vector<SDL_Rect> sent;
    sent.reserve(f.rects.size());
    const SDL_Rect all{0, 0, target->w, target->h};
    for (const SDL_Rect& r : f.rects) {
      SDL_Rect area;
      if (SDL_IntersectRect(&r, &all, &area) == SDL_FALSE) continue;
      sent.push_back(area);
      if (DrawFigures(target, area, second)) continue;
      if (SDL_Surface* p = PictureOf(area.w, area.h)) {
        SDL_Rect at = area;
        SDL_BlitSurface(p, nullptr, target, &at);
      }
      if (SDL_Surface* l = LabelOf(area.h)) {
        SDL_Rect at{area.x + (area.w - l->w) / 2, area.y + (area.h - l->h) / 2, l->w, l->h};
        SDL_SetClipRect(target, &area);
        SDL_BlitSurface(l, nullptr, target, &at);
        SDL_SetClipRect(target, nullptr);
      }
    }
    if (!sent.empty()) SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
  }

 private:
  // The screen under `area`, then the rings and the changing labels in it; false when no figure
  // is there (nothing drawn).
  bool DrawFigures(SDL_Surface* target, const SDL_Rect& area, long second) {
    bool any = false;
    for (const Ring& r : rings_) any = any || SDL_HasIntersection(&r.at, &area) == SDL_TRUE;
    for (const Label& l : texts_) any = any || SDL_HasIntersection(&l.at, &area) == SDL_TRUE;
    if (!any) return false;
    if (background_ != nullptr) {
      SDL_Rect from = area, to = area;
      SDL_BlitSurface(background_, &from, target, &to);
    }
    SDL_SetClipRect(target, &area);
    for (Ring& r : rings_) {
      if (SDL_HasIntersection(&r.at, &area) == SDL_FALSE) continue;
      if (r.drawnIn != frame_) {
        r.drawnIn = frame_;
        r.step = (r.step + 1) % Ring::kSteps;
      }
      if (SDL_Surface* p = r.steps[static_cast<size_t>(r.step)]) {
        SDL_Rect to = r.at;
        SDL_BlitSurface(p, nullptr, target, &to);
      }
    }
    for (Label& l : texts_) {
      if (SDL_HasIntersection(&l.at, &area) == SDL_FALSE) continue;
      const std::string text = TextAt(l.text, second);
      if (text != l.shown || l.picture == nullptr) {
        SDL_FreeSurface(l.picture);
        TTF_Font* face = faces_[l.pixelSize];
        l.picture =
            face != nullptr ? TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        l.shown = text;
      }
      if (l.picture != nullptr) {
        SDL_Rect to{l.at.x + (l.at.w - l.picture->w) / 2, l.at.y + (l.at.h - l.picture->h) / 2, l.picture->w,
                    l.picture->h};
        SDL_BlitSurface(l.picture, nullptr, target, &to);
      }
    }
    SDL_SetClipRect(target, nullptr);
    return true;
  }

  // Sizes seen are few (the pulse's steps, a few texts); a long run of new ones starts afresh.
  static constexpr std::size_t kMaxKept = 256;

  SDL_Surface* PictureOf(int w, int h) {
    const auto key = std::make_pair(w, h);
    if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    if (pictures_.size() >= kMaxKept) {
      for (auto& [size, s] : pictures_) SDL_FreeSurface(s);
      pictures_.clear();
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s != nullptr && SDL_SoftStretchLinear(picture_, nullptr, s, nullptr) != 0) {
      SDL_FreeSurface(s);
      s = nullptr;
    }
    if (s != nullptr) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    pictures_[key] = s;
    return s;
  }

  SDL_Surface* LabelOf(int h) {
    if (auto it = labels_.find(h); it != labels_.end()) return it->second;
    if (labels_.size() >= kMaxKept) {
      for (auto& [height, s] : labels_) SDL_FreeSurface(s);
      labels_.clear();
    }
    SDL_Surface* s = nullptr;
    if (TTF_SetFontSize(font_, h * 2 / 5 < 6 ? 6 : h * 2 / 5) == 0)
      s = TTF_RenderUTF8_Blended(font_, "双倍加速中", SDL_Color{255, 255, 255, 255});
    labels_[h] = s;
    return s;
  }

  SDL_Window* window_;
  TTF_Font* font_;
  SDL_Surface* picture_;
  SDL_Surface* background_;
  std::map<std::pair<int, int>, SDL_Surface*> pictures_;
  std::map<int, SDL_Surface*> labels_;
  std::vector<Ring> rings_;
  std::vector<Label> texts_;
  std::map<int, TTF_Font*> faces_;  // by pixel size
  uint64_t frame_ = 0;
};

// Reads the frames sent on standard input, line by line.
class Script {
 public:
  // Takes what can be read now; false once the input is closed.
  bool Read() {
    char buf[4096];
    const ssize_t n = read(0, buf, sizeof buf);
    if (n <= 0) return false;
    pending_.append(buf, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
      Line(pending_.substr(0, end));
    return true;
  }
  // The figures sent since the last call.
  std::vector<std::string> TakeFigures() { return std::move(figures_); }
  // The frames of a replay started since the last call, if any.
  bool Started(std::vector<Frame>& frames) {
    if (!started_) return false;
    started_ = false;
    frames = std::move(ready_);
    ready_.clear();
    return true;
  }

 private:
  void Line(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "go") {
      ready_ = std::move(coming_);
      coming_.clear();
      started_ = true;
      return;
    }
    if (word == "figure") {
      figures_.push_back(line.substr(line.find(' ') + 1));
      return;
    }
    if (word != "frame") return;
    Frame f;
    std::size_t n = 0;
    in >> f.at >> n;
    for (std::size_t i = 0; i < n && in; ++i) {
      SDL_Rect r{0, 0, 0, 0};
      in >> r.x >> r.y >> r.w >> r.h;
      if (in && r.w > 0 && r.h > 0) f.rects.push_back(r);
    }
    coming_.push_back(std::move(f));
  }
  std::string pending_;
  std::vector<Frame> coming_, ready_;
  std::vector<std::string> figures_;
  bool started_ = false;
};

}  // namespace

int main(int, char**) {
  if (!bare::StartVideo() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 1;
  // The game's mixing: mono at 22,050 Hz in blocks of 2,048 samples, the music streamed. Without
  // it no window opens, which the benchmark reports.
  if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 2048) != 0) return 1;
  const char* musicFile = std::getenv("KV_FLOOR_MUSIC");
  Mix_Music* music = musicFile != nullptr ? Mix_LoadMUS(musicFile) : nullptr;
  if (music == nullptr || Mix_PlayMusic(music, -1) != 0) {
    std::fprintf(stderr, "floor: cannot play the music %s\n", musicFile != nullptr ? musicFile : "(none given)");
    return 1;
  }
  SDL_Window* window = bare::OpenWindow("floor");
  TTF_Font* font = window != nullptr ? bare::OpenFont(32) : nullptr;
  SDL_Surface* picture = MakePicture();
  if (font == nullptr || picture == nullptr) return 1;
  const char* wakes = std::getenv("KV_FLOOR_WAKES");
  const int perSecond = wakes != nullptr ? std::atoi(wakes) : 0;
  const auto wakeEvery = std::chrono::microseconds(perSecond > 0 ? 1000000 / perSecond : 0);

  SDL_Surface* background = ReadBackground(std::getenv("KV_FLOOR_BACKGROUND"));
  {
    Floor floor(window, font, picture, background);
    SDL_Surface* first = SDL_GetWindowSurface(window);
    if (first != nullptr) {
      SDL_FillRect(first, nullptr, SDL_MapRGB(first->format, 0, 0, 0));
      SDL_UpdateWindowSurface(window);
    }
    Script script;
    bool inputOpen = true, quit = false;
    std::vector<Frame> frames;
    std::size_t next = 0;
    Clock::time_point start{}, nextWake = Clock::now() + wakeEvery;
    while (!quit) {
      // Sleep until the next frame or wake is due, or input comes.
      Clock::time_point due = Clock::time_point::max();
      if (next < frames.size())
        due = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frames[next].at));
      if (perSecond > 0 && nextWake < due) due = nextWake;
      int timeout = -1;
      if (due != Clock::time_point::max()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
        timeout = left < 0 ? 0 : static_cast<int>(left);
      }
      pollfd p{0, POLLIN, 0};
      if (poll(&p, inputOpen ? 1 : 0, timeout) > 0 && (p.revents & (POLLIN | POLLHUP)) != 0) inputOpen = script.Read();
      for (const std::string& figure : script.TakeFigures()) {
        std::istringstream in(figure);
        std::string kind, text;
        SDL_Rect at{0, 0, 0, 0};
        int pixelSize = 0;
        in >> kind >> at.x >> at.y >> at.w >> at.h;
        if (!in || at.w <= 0 || at.h <= 0) continue;
        if (kind == "ring") floor.AddRing(at);
        if (kind == "label" && in >> pixelSize && std::getline(in >> std::ws, text))
          floor.AddLabel(at, pixelSize, text);
      }
      if (script.Started(frames)) {
        next = 0;
        start = Clock::now();
      }
      SDL_Event e;
      while (SDL_PollEvent(&e) != 0)
        if (e.type == SDL_QUIT) quit = true;
      const auto now = Clock::now();
      while (next < frames.size() &&
             start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frames[next].at)) <= now)
        floor.Draw(frames[next++]);
      if (perSecond > 0 && nextWake <= now) {
        nextWake += wakeEvery;
        if (nextWake <= now) nextWake = now + wakeEvery;
      }
    }
  }
  Mix_HaltMusic();
  Mix_FreeMusic(music);
  Mix_CloseAudio();
  SDL_FreeSurface(picture);
  SDL_FreeSurface(background);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
