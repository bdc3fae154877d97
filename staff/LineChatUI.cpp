/*
 * Fills a list with one cell per share and draws each share's yearly history on the cell's chart.
 * Show stores the items and hands them to the scroll list; OnUpdateCellInfo then does the work for
 * a single cell: it gathers the history, finds the value range, widens it to a readable scale and
 * passes labels and points to the LineChat. It keeps nothing between cells, so a cell can be
 * refilled with a different share.
 */
#include "staff/LineChatUI.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "platform/sys/Log.h"
#include "staff/GuPiaoCellInfo.h"
#include "staff/LineChat.h"
#include "staff/RadarMap.h"
#include "staff/StaffUiText.h"
#include "ui/PanelKit.h"
#include "ui/UiCommon.h"

using platform::scene::Node;

LineChatUI::LineChatUI() : ListPanel("LineChatUI") { RegisterStaffUiComponents(); }

void LineChatUI::Init() {
  FramePaths frame = StaffFrame();
  frame.money.clear();
  frame.count.clear();
  if (Node* r = FindFrame(frame)) {
    mairutext = ui::Need(r, "Panel/mairu");
    maichutext = ui::Need(r, "Panel/maichu");
    r->SetHandler("SortClick", [this](int t) { SortClick(t); });
  }
  Hide();
  ui::SetText(titletext, StaffUiText(570));
  ui::SetText(mairutext, StaffUiText(571));
  ui::SetText(maichutext, StaffUiText(572));
  ui::SetText(xxdestext, StaffUiText(573));
}

void LineChatUI::Show(const std::shared_ptr<CellItemList>& showlist) {
  // A null list is replaced by an empty one, so showlist_ can be dereferenced here and by users of
  // Items.
  showlist_ = showlist ? showlist : std::make_shared<CellItemList>();
  if (dateScroList) dateScroList->UpdateShow(*showlist_, true);
  Show();
}

void LineChatUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item) {
  auto* g = dynamic_cast<GuPiaoCellInfo*>(item);
  Node* n = cell ? cell->GetNode() : nullptr;
  if (!g || !n) return;
  ui::SetText(n, "title", FormatText(StaffUiText(417), g->GetName()));
  std::vector<GuPiaoPriceInfo> list;
  g->GetHistorydatalist(list);
  GameDataManager* data = ui::Data();
  const int32_t y = data ? data->GetTimeInfo().year : 1;
  // The window reaches back 99 years at most and never before the game's first year: in year 150
  // it starts at 51, unless GetBeginYear is later.
  const int32_t start = std::max(y - 99, CommonData::GetBeginYear());
  if (list.empty()) {
    platform::sys::Log(g->GetName() + "datalist == 0 ");
    list.emplace_back(y, 0.0f);
  }
  const int32_t first = list.front().year;
  for (int32_t year = start; year < first; ++year) list.emplace_back(year, 0.0f);

  auto points = std::make_shared<LineChat::Points>();
  std::vector<int> buys, sells;  // the marks, kept beside the points
  float lo = 99999.0f, hi = -1.0f;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const float v = list[i].value;
    points->push_back({static_cast<float>(i), v});
    buys.push_back(list[i].isbuy ? 1 : 0);
    sells.push_back(list[i].issell ? 1 : 0);
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
  // A nearly flat history gets a wider range, so small changes do not fill the chart. Values from
  // 3 to 7 become -17 to 27.
  if (std::fabs(hi - lo) < 10.0f) {
    hi = hi + 20.0f;
    lo = lo - 20.0f;
  }
  Node* chartNode = ui::Need(n, "linechat");
  LineChat* chart = chartNode ? chartNode->GetComponent<LineChat>() : nullptr;
  if (!chart) return;
  // Adds a margin of 20 and rounds down to a multiple of 5 at both ends: -17 and 27 give -40 and
  // 45.
  float minv = std::floor((lo - 20.0f) / 5.0f) * 5.0f;
  float maxv = std::floor((hi + 20.0f) / 5.0f) * 5.0f;
  if (hi < lo) {
    minv = 0.0f;
    maxv = 100.0f;
  }
  chart->axleMinValue.y = minv;
  chart->axleMaxValue.y = maxv;
  std::vector<std::string> xs, ys;
  for (int k = 0; k <= 5; ++k) xs.push_back(FormatText("{0}", start + 20 * k));
  // Five labels at quarter steps, cut to whole numbers: -40 to 45 reads -40, -18, 2, 23, 45.
  for (int k = 0; k <= 4; ++k)
    ys.push_back(FormatText("{0}", TruncToInt32(minv + (maxv - minv) * static_cast<float>(k) * 0.25f)));
  chart->UpdateTitle(xs, ys);
  // Drops the series of the cell's previous fill; AddDatas appends, so the old line would
  // otherwise be drawn as well.
  chart->Clear();
  chart->AddDatas(points);
}

void LineChatUI::BackClick() {
  ui::PlaySound(SoundType::SoundType_back);
  Hide();
}
