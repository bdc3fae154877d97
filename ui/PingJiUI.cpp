/*
 * Draws the star-rank ladder from two templates. The first Show clones a cell for each rank with a
 * row for each of its terms, then lines the circles up with the cells; after that, Paint fills
 * everything in from the company's current rank s. Ranks up to s count as reached, rank s + 1
 * shows its rewards and live terms, and higher ranks show a stand-by text and dashes. Cells,
 * circles and term sets share the index rank - 1, and both BuildCells and Paint depend on that.
 */
#include "ui/PingJiUI.h"

#include <string>

#include "core/common/CommonData.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/scene/Image.h"
#include "sim/CompanyManager.h"
#include "ui/UiCommon.h"

using platform::scene::Color;
using platform::scene::Image;
using platform::scene::Node;
using platform::scene::Vec2;

namespace {
// Channels run from 0 to 1, hence the division: 220 / 255 is about 0.86.
constexpr Color kReached{220 / 255.0f, 39 / 255.0f, 69 / 255.0f, 1.0f};
constexpr Color kOpen{136 / 255.0f, 140 / 255.0f, 150 / 255.0f, 1.0f};
constexpr int32_t kRanks = 66;

Image* ImageOf(Node* n) { return n ? n->GetComponent<Image>() : nullptr; }
}  // namespace

void PingJiUI::Init() {
  Node* r = Root();
  // In a layout without "plane" the node pointers stay null, and BuildCells then returns without
  // making any cell.
  if (r && r->Find("plane")) {
    barnode = ui::Need(r, "plane/scroll/Viewport/Content/line/bar");
    hosptialLvlText = ui::Need(r, "plane/curlvl");
    lineNode = ui::Need(r, "plane/scroll/Viewport/Content/line");
    cellsRootNode = ui::Need(r, "plane/scroll/Viewport/Content/cells");
    cellTemplate = ui::Need(r, "templates/cell");
    termTemplate = ui::Need(r, "templates/term");
    r->SetHandler("BackClick", [this](int) { BackClick(); });
  }
  Hide();
}

void PingJiUI::Show() {
  ShowPanel();
  std::vector<PingJiTerms> terms;
  GetPingJiTermsList(terms);
  // The number of term rows is settled here, from the term sets read at this moment; Paint only
  // looks up rows that exist. If BuildCells had to give up, the list is still empty and the next
  // Show tries again.
  if (lvlcellnodelist.empty()) BuildCells(terms);
  Paint();
}

void PingJiUI::BuildCells(const std::vector<PingJiTerms>& terms) {
  if (!cellTemplate || !termTemplate || !cellsRootNode || !lineNode) return;
  for (int32_t rank = 1; rank <= kRanks; ++rank) {
    Node* cell = platform::scene::Clone(*cellTemplate, cellsRootNode);
    cell->SetName(FormatText("cell{0}", rank));
    cell->SetActive(true);
    lvlcellnodelist.push_back(cell);
    // Stored even when the circle is null, because skipping it would shift the later circles
    // against their cells. The loops that read this list test for null.
    lvlYuanNodelist.push_back(ui::Need(lineNode, FormatText("lvl{0}", rank)));
    const std::size_t count = static_cast<std::size_t>(rank - 1) < terms.size()
                                  ? terms[static_cast<std::size_t>(rank - 1)].pingjitermlist.size()
                                  : 0;
    for (std::size_t j = 0; j < count; ++j) {
      Node* row = platform::scene::Clone(*termTemplate, cell);
      row->SetActive(true);
      row->SetAnchors(Vec2{0, 1}, Vec2{0, 1});
      // The row hangs from the cell's top left corner, so y counts downwards: term 0 sits at -100,
      // term 2 at -200.
      row->SetAnchoredPosition(Vec2{30.0f, -100.0f - 50.0f * static_cast<float>(j)});
      row->SetName(FormatText("term_{0}", static_cast<int32_t>(j)));
    }
    // 100 for the head of the cell plus 50 for each row, so three terms give 250.
    cell->SetHeight(50.0f * static_cast<float>(count) + 100.0f);
  }
  // The layout has to run before the next steps, which read the height of the stack and the place
  // of each cell.
  platform::scene::ForceRebuildLayout(cellsRootNode);
  // The scrolled content is as tall as the stack of cells.
  if (Node* content = cellsRootNode->Parent()) {
    content->SetHeight(cellsRootNode->Height());
    lineNode->SetHeight(cellsRootNode->Height());
  }
  for (std::size_t i = 0; i < lvlYuanNodelist.size(); ++i) {
    Node* circle = lvlYuanNodelist[i];
    if (!circle) continue;
    // Only y follows the cell; x stays as the layout has it.
    circle->SetAnchoredPosition(Vec2{circle->AnchoredPosition().x, lvlcellnodelist[i]->AnchoredPosition().y});
  }
  platform::scene::ForceRebuildLayout(cellsRootNode);
}

void PingJiUI::Paint() {
  CompanyManager* c = ui::Company();
  const int32_t s = c ? c->GetStarRank() : 0;
  ui::SetText(hosptialLvlText, LgManager::GetStarRank(s));
  std::vector<PingJiTerms> terms;
  GetPingJiTermsList(terms);
  const std::string dashes(48, '-');
  for (int32_t r = 1; r <= kRanks && static_cast<std::size_t>(r - 1) < lvlcellnodelist.size(); ++r) {
    Node* cell = lvlcellnodelist[static_cast<std::size_t>(r - 1)];
    ui::SetText(cell, "title", LgManager::GetStarRank(r));
    ui::SetActive(cell, "finishimg", r <= s);
    // With s = 3, ranks 1 to 4 show their rewards and ranks from 5 up show text 143 instead.
    if (r > s + 1) {
      ui::SetText(cell, "finish", LgManager::GetLgById(143));
    } else {
      PingJiLimitInfo bonus = CommonData::InitLvlExtenInfo(r);
      ui::SetText(cell, "finish",
                  FormatText(LgManager::GetLgById(415), bonus.laikesudu, bonus.waitnum, bonus.offlinetime,
                             bonus.incomeaddrate, bonus.moneyaddrate));
    }
    if (static_cast<std::size_t>(r - 1) >= terms.size()) continue;
    const auto& list = terms[static_cast<std::size_t>(r - 1)].pingjitermlist;
    for (std::size_t j = 0; j < list.size(); ++j) {
      Node* row = cell->Find(FormatText("term_{0}", static_cast<int32_t>(j)));
      if (!row) continue;
      const bool dashed = r > s + 1;
      ui::SetText(row, "text", dashed ? dashes : list[j].GetDes());
      // The terms of a reached rank count as met without a test, so a value that has dropped since
      // then does not clear its mark. Dashed rows are never marked as met.
      const bool met = !dashed && (r <= s || PingJiTermRules::IsFinishPingJiTerm(list[j]));
      if (Image* img = ImageOf(row)) {
        img->SetSprite(met ? "ui/hollow-1" : "ui/hollow-0");
        img->SetColor(met ? kReached : kOpen);
      }
    }
  }
  for (int32_t r = 1; r <= kRanks && static_cast<std::size_t>(r - 1) < lvlYuanNodelist.size(); ++r) {
    Node* circle = lvlYuanNodelist[static_cast<std::size_t>(r - 1)];
    // An unreached rank's circle is made fully transparent but stays active; its "shixin" child is
    // coloured separately on the next line.
    if (Image* img = ImageOf(circle)) img->SetAlpha(r > s ? 0.0f : 0.5f);
    if (Image* inner = ImageOf(circle ? circle->Find("shixin") : nullptr)) inner->SetColor(r > s ? kOpen : kReached);
  }
  if (barnode) {
    float h = 0.0f;
    // The bar reaches from the top down to the circle of rank s. Circles below the top have a
    // negative y, so the sign is turned: y = -1200 gives a height of 1200. At rank 0 there is no
    // such circle and the bar has height 0.
    if (s >= 1 && static_cast<std::size_t>(s - 1) < lvlYuanNodelist.size() &&
        lvlYuanNodelist[static_cast<std::size_t>(s - 1)])
      h = -lvlYuanNodelist[static_cast<std::size_t>(s - 1)]->AnchoredPosition().y;
    barnode->SetHeight(h);
  }
}

void PingJiUI::BackClick() {
  ui::PlaySound(SoundType::SoundType_back);
  Hide();
}
