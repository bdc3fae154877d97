/*
 * Plays the game twice in the test harness on one data folder: first to make and save a filled
 * slot, then to start again from it and record what each screen looks like. Both passes build a
 * Run, which owns the harness with the settings and services it uses. The second pass draws into a
 * software renderer, and the stage and figure lines are read from its pixels and the live scene.
 * Most failures only set one shared flag and let the road go on, so `out` can hold partial text
 * when the result is false.
 */
#include "benchsupport/FullSlot.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <ostream>

#include "core/GameManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "platform/sys/AppServices.h"
#include "platform/sys/Clock.h"
#include "sim/ProduceCellInfo.h"
#include "support/GameDataFill.h"
#include "support/Harness.h"
#include "ui/LoadUI.h"
#include "ui/ScroViewList.h"

namespace benchsupport {

namespace {

namespace fs = std::filesystem;

// The harness on the data folder with the game's settings file, as the game starts.
class Run {
 public:
  // Keeps a reference to `failed` in the harness's failure callback, so the flag must outlive the
  // Run. A reported failure is printed and noted but does not stop the play; the caller has to
  // test the flag.
  Run(const std::string& folder, int width, int height, bool& failed)
      : prefs_(folder + "/" + platform::prefs::kPrefsFileName) {
    app_.language = platform::sys::SystemLanguage::ChineseSimplified;
    platform::sys::SetAppServices(&app_);
    kvtest::HarnessOptions o;
    o.width = width;
    o.height = height;
    o.dataFolder = folder;
    o.onFailure = [&failed](const std::string& m) {
      std::cerr << "prepare: " << m << "\n";
      failed = true;
    };
    h = std::make_unique<kvtest::Harness>(kvtest::GameSceneBuilder(/*deferPanels=*/true), o);
    platform::prefs::SetPrefs(&prefs_);
    prefs_.SetInt("xieyiset", 1);
    // The first pass also answers the time page with the real date, so the harness clock and that
    // answer agree.
    h->Clock().SetUtcNow(platform::sys::SystemClock().UtcNow());
    h->Frames(2);
  }
  // The harness goes first, by hand: `h` is declared before `prefs_` and `app_`, so by member
  // order alone it would be destroyed after them, while it may still use both.
  ~Run() {
    h.reset();
    platform::sys::SetAppServices(nullptr);
  }
  // The addresses of `prefs_` and `app_` are handed out in the constructor, so a Run has to stay
  // where it was built.
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // The path of the slot list's cell that shows slot `index`.
  std::string SlotCell(std::size_t index) {
    // `at` throws when the slot list has no entry `index`, so the list must be loaded by now.
    const CellDataInfo* item = GameManager::Instance->loadui->Entries().at(index).get();
    auto* list = h->Find("LoadUI/list")->GetComponent<ScroViewList>();
    // Cells are matched by the data they show, not by position, and those not in use are passed
    // over. The "Canvas/" prefix is cut off because the paths given to Find and Tap here start
    // below it. With no match the path of the whole list is returned.
    for (ScroViewCell* c : list->CellList())
      if (c->isUse && c->CellData() == item) return c->GetNode()->PathFromRoot().substr(std::string("Canvas/").size());
    return "LoadUI/list";
  }

  std::unique_ptr<kvtest::Harness> h;

 private:
  platform::prefs::FilePrefs prefs_;
  platform::sys::FakeAppServices app_;
};

// The present time in the form of an HTTP Date header, in GMT. The text is 29 characters in the C
// locale, well within the buffer.
std::string HttpDateNow() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
  return buf;
}

// One stage line: the centre of the node at `path` and a 7 x 7 grid over the inner 60 % of it.
void WriteStage(std::ostream& out, const std::string& name, kvtest::Harness& h,
                const platform::render::SoftwareRenderer& r, const std::string& path, bool& failed) {
  platform::scene::Node* n = h.Find(path);
  if (n == nullptr || !n->ActiveInHierarchy()) {
    std::cerr << "prepare: " << path << " is not shown at stage " << name << "\n";
    failed = true;
    return;
  }
  // The rectangle is only right once pending layout changes are applied.
  h.Scene().RebuildLayoutIfDirty();
  const platform::scene::Rect rect = n->WorldRect();
  const platform::scene::Vec2 a = h.Scene().CanvasToScreen({rect.x, rect.y});
  const platform::scene::Vec2 b = h.Scene().CanvasToScreen({rect.x + rect.width, rect.y + rect.height});
  const platform::scene::Vec2 c = h.Scene().CanvasToScreen(rect.Center());
  constexpr int kGrid = 7;
  out << "stage " << name << " " << static_cast<int>(c.x) << " " << static_cast<int>(c.y) << " " << kGrid * kGrid;
  // Points run column by column. `u` and `v` go from 0.2 to 0.8 in steps of 0.1, so a widget from
  // x = 200 to 300 is sampled at about 220, 230 and so on to 280. Stepping from `a` towards `b`
  // works whichever corner has the larger screen coordinate.
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      const float u = 0.2f + 0.6f * static_cast<float>(i) / static_cast<float>(kGrid - 1);
      const float v = 0.2f + 0.6f * static_cast<float>(j) / static_cast<float>(kGrid - 1);
      const int x = static_cast<int>(a.x + (b.x - a.x) * u);
      const int y = static_cast<int>(a.y + (b.y - a.y) * v);
      const platform::render::Rgba8 p = r.PixelAt(x, y);
      // The width holds for one value only and is set anew for each colour; red 1, green 2, blue 3
      // gives 010203. The switch back to decimal keeps the next coordinates readable.
      out << " " << x << " " << y << " " << std::hex << std::setw(6) << std::setfill('0')
          << ((static_cast<unsigned>(p.r) << 16) | (static_cast<unsigned>(p.g) << 8) | p.b) << std::dec;
    }
  }
  out << "\n";
}

// A screen rectangle of `n`, in window pixels.
void ScreenRect(kvtest::Harness& h, const platform::scene::Node& n, int out[4]) {
  const platform::scene::Rect rect = n.WorldRect();
  const platform::scene::Vec2 a = h.Scene().CanvasToScreen({rect.x, rect.y});
  const platform::scene::Vec2 b = h.Scene().CanvasToScreen({rect.x + rect.width, rect.y + rect.height});
  // The smaller coordinate of the two corners is the left or top edge, even if the canvas and the
  // screen count y in opposite directions. Positions are cut to whole pixels, sizes rounded: 99.6
  // becomes 100.
  out[0] = static_cast<int>(std::min(a.x, b.x));
  out[1] = static_cast<int>(std::min(a.y, b.y));
  out[2] = static_cast<int>(std::abs(b.x - a.x) + 0.5f);
  out[3] = static_cast<int>(std::abs(b.y - a.y) + 0.5f);
}

// What the main screen's floor draws (bench/bare/Floor.cpp): the screen as drawn, kept raw in
// `pixelsFile` (width and height, 32 bits each, then ARGB8888 rows), and one line per figure that
// moves on it: "figure ring X Y W H" for each progress ring shown, "figure label X Y W H PX TEXT"
// for each text that changes within `seconds`.
void WriteFigures(std::ostream& out, kvtest::Harness& h, const platform::render::SoftwareRenderer& r,
                  const std::string& pixelsFile, double seconds) {
  // The picture is saved before time is advanced below, so it shows the figures in their starting
  // state.
  if (SDL_Surface* s = r.Surface()) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (std::FILE* f = argb != nullptr ? std::fopen(pixelsFile.c_str(), "wb") : nullptr) {
      const uint32_t size[2] = {static_cast<uint32_t>(argb->w), static_cast<uint32_t>(argb->h)};
      std::fwrite(size, sizeof size, 1, f);
      // Written row by row because a surface's pitch can be larger than four bytes times its
      // width; the file holds no padding.
      for (int y = 0; y < argb->h; ++y)
        std::fwrite(static_cast<const char*>(argb->pixels) + y * argb->pitch, 4, static_cast<size_t>(argb->w), f);
      std::fclose(f);
    }
    SDL_FreeSurface(argb);
  }
  std::vector<platform::scene::Node*> roots;
  for (const char* name : {"FuncUI", "ProduceListUI"})
    if (platform::scene::Node* n = h.Find(name)) roots.push_back(n);
  int rect[4];
  for (platform::scene::Node* root : roots) {
    for (platform::scene::Image* img : root->GetComponentsInChildren<platform::scene::Image>(false)) {
      if (img->GetFillMethod() != platform::scene::Image::FillMethod::Radial360 || !img->GetNode()->ActiveInHierarchy())
        continue;
      ScreenRect(h, *img->GetNode(), rect);
      if (rect[2] > 0 && rect[3] > 0)
        out << "figure ring " << rect[0] << " " << rect[1] << " " << rect[2] << " " << rect[3] << "\n";
    }
  }
  // Keyed by address, so the order of the label lines can differ from one run to the next.
  std::map<platform::scene::Text*, std::string> before;
  for (platform::scene::Node* root : roots)
    for (platform::scene::Text* t : root->GetComponentsInChildren<platform::scene::Text>(false))
      if (t->GetNode()->ActiveInHierarchy()) before[t] = t->GetText();
  h.Advance(seconds);
  h.Scene().RebuildLayoutIfDirty();
  for (auto& [t, text] : before) {
    // A text that is unchanged, now empty or now hidden gives no line. One that first appeared
    // during the wait is not in `before` and gives none either.
    if (t->GetText() == text || t->GetText().empty() || !t->GetNode()->ActiveInHierarchy()) continue;
    ScreenRect(h, *t->GetNode(), rect);
    // The distance between two converted points drops the canvas offset and leaves only the scale:
    // at half scale, size 36 becomes 18 pixels. The sign is removed when it is written.
    const float px = h.Scene().CanvasToScreen({0.0f, t->FontSize()}).y - h.Scene().CanvasToScreen({0.0f, 0.0f}).y;
    // The text comes last on the line because it may contain spaces.
    if (rect[2] > 0 && rect[3] > 0)
      out << "figure label " << rect[0] << " " << rect[1] << " " << rect[2] << " " << rect[3] << " "
          << static_cast<int>(std::abs(px) + 0.5f) << " " << t->GetText() << "\n";
  }
}

}  // namespace

bool PrepareFullSlotRoad(const std::string& folder, int width, int height, bool busy, std::ostream& out) {
  bool failed = false;
  std::error_code ec;
  fs::create_directories(folder, ec);
  {
    // A new game in slot 0, every section filled, the tables busy or not, saved.
    Run run(folder, width, height, failed);
    kvtest::Harness& h = *run.h;
    h.Frames(1);
    h.AnswerHttp(HttpDateNow());
    h.Frames(210);
    h.Tap(run.SlotCell(0));
    h.Tap("PopBoxUI/plane/btnlist/0");
    h.Frames(2);
    GameDataManager& data = *GameManager::GetGameDataManager();
    FillEverySection(data, 40, 10);
    ProduceManager& produce = *data.CompanyM()->ProduceM();
    if (busy) {
      for (int i = 0; i < EnumInt(ProductType::type_count); ++i) {
        if (auto* cell = produce.GetProduceInfo(static_cast<ProductType>(i))) {
          cell->FinishExpend();
          cell->RandomKeRen();
        }
      }
      produce.SetWaitNum(2);
    } else {
      // Zeroes the speed-up time and both tap timers, whatever the fill left in them, so the plain
      // slot has none running.
      data.CompanyM()->jiasutime.SetValue(0);
      data.TimecdM()->SetCd(TimeCDType::jinshouzhi_ads, 0);
      data.TimecdM()->SetCd(TimeCDType::jinshouzhi_cd, 0);
    }
    // Two seconds of play pass before the save, so the slot holds a state the game has run, not
    // the bare fill.
    h.Advance(2.0);
    if (!GameManager::Instance->SaveGame()) {
      std::cerr << "prepare: the slot was not saved\n";
      return false;
    }
  }
  // Catches failures the harness reported during the first pass; nothing has been written to `out`
  // yet.
  if (failed) return false;
  // The next start, drawn: the slot file is put back as saved afterwards.
  const std::string slot = folder + "/mavelo_0.xml";
  const std::string kept = folder + "/kept-slot.xml";
  // Copied between the two passes, while no harness is running, since the second pass may save
  // over the slot.
  fs::copy_file(slot, kept, fs::copy_options::overwrite_existing, ec);
  {
    Run run(folder, width, height, failed);
    kvtest::Harness& h = *run.h;
    platform::render::SoftwareRenderer r(width, height);
    // Set before the first frames, as WriteStage reads its colours from what was last drawn into
    // `r`.
    h.drawTarget = &r;
    h.Frames(2);
    // Three failures, each answered by the retry box; the fourth falls back to the device clock.
    for (int attempt = 0; attempt < 4; ++attempt) {
      h.Frames(1);
      h.AnswerHttp("");
      h.Frames(40);
      // Recorded once, on the first failure, and before the tap that answers the box.
      if (attempt == 0) WriteStage(out, "retry", h, r, "PopBoxUI/plane/btnlist/0", failed);
      if (attempt < 3) h.Tap("PopBoxUI/plane/btnlist/0");
    }
    h.Frames(240);
    // Looked up once, so the stage line and the tap refer to the same cell.
    const std::string cell = run.SlotCell(0);
    WriteStage(out, "slots", h, r, cell, failed);
    h.Tap(cell);
    h.Frames(40);
    WriteStage(out, "confirm", h, r, "PopBoxUI/plane/btnlist/0", failed);
    h.Tap("PopBoxUI/plane/btnlist/0");
    h.Frames(60);
    WriteStage(out, "main", h, r, "FuncUI//jinshouzhi", failed);
    WriteStage(out, "dishes", h, r, "FuncUI//caipin", failed);
    // Has to come before the dishes panel is opened, which would cover the figures; it also moves
    // the game on by two seconds.
    WriteFigures(out, h, r, folder + "/" + kFloorPixelsFile, 2.0);
    h.Tap("FuncUI//caipin");
    h.Frames(60);
    WriteStage(out, "covered", h, r, "CaiListUI", failed);
    // `r` is declared after `run` and so destroyed before it; the harness must not be left
    // pointing at it.
    h.drawTarget = nullptr;
  }
  // Replaces whatever the second pass left in the slot file and removes the kept copy. The result
  // below depends on this step as well as on the flag.
  fs::rename(kept, slot, ec);
  out.flush();
  return !failed && !ec;
}

}  // namespace benchsupport
