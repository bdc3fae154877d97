/*
 * Shows text lines of differing height through a small pool of text widgets. InintData measures
 * the lines with the hidden template and stores the top of each in posyList; UpdateScroView uses
 * those tops to find the lines in view and fills pooled widgets with them. UpdateReport does both
 * and goes to the bottom, while scrolling only redraws. posyList must hold one entry per line, so
 * the lines have to be measured again whenever they change.
 */
#include "ui/ReportList.h"

#include <algorithm>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/text/Format.h"
#include "platform/scene/ScrollRect.h"
#include "platform/scene/Text.h"
#include "platform/sys/Log.h"

using platform::scene::Node;
using platform::scene::Text;
using platform::scene::Vec2;

// Only the settings are copied. The scene pointers, the pool and the list given to SetLines stay
// empty, so the copy binds to its own node in Init, and it gets an alive_ token of its own.
ReportList::ReportList(const ReportList& o)
    : platform::scene::ComponentOf<ReportList>(o), spaceY(o.spaceY), templatePath_(o.templatePath_) {}

// The scroll view may go before this component when their node is destroyed, so the listener
// is not removed here: it holds only a weak token and does nothing once the list is gone.
ReportList::~ReportList() = default;

void ReportList::Init() {
  Node* n = GetNode();
  if (!n || scroview) return;
  scroview = n->GetComponent<platform::scene::ScrollRect>();
  if (!scroview) {
    platform::scene::ReportLookupFailure("report list " + n->PathFromRoot() + " has no scroll view");
    return;
  }
  std::weak_ptr<int> token = alive_;
  scroview->OnValueChanged().Add([this, token](Vec2) {
    if (token.lock()) OnScrollRectValueChange();
  });
  _scroviewRect = n;
  _contentRect = scroview->Content();
  lineTemplateRect = templatePath_.empty() ? nullptr : n->Require(templatePath_);
  lineTemplate = lineTemplateRect ? lineTemplateRect->GetComponent<Text>() : nullptr;
  // Hidden, the template still serves to measure lines and as the source of the clones.
  if (lineTemplateRect) lineTemplateRect->SetActive(false);
}

const std::vector<ShowTextInfo>& ReportList::Lines() const {
  static const std::vector<ShowTextInfo> none;
  // The given list is held by pointer, so its owner must keep it alive while it is set here.
  if (lines_) return *lines_;
  GameDataManager* d = GameManager::GetGameDataManager();
  RecordManager* r = d ? d->RecordM() : nullptr;
  return r ? r->recordStrList : none;
}

int ReportList::InintData() {
  posyList.clear();
  const auto& lines = Lines();
  const float viewH = _scroviewRect ? _scroviewRect->Height() : 0.0f;
  float top = -10.0f;
  float sum = 10.0f;
  for (const ShowTextInfo& line : lines) {
    float h = 0.0f;
    if (lineTemplate) {
      lineTemplate->SetText(line.showtext);
      platform::scene::ForceRebuildLayout(lineTemplateRect);
      h = lineTemplate->PreferredHeight(lineTemplateRect->Width());
    }
    // Tops are negative, going down from -10. With spaceY 25 and heights 20 and 40 they are -10
    // and -55, and sum ends at 10 + 45 + 65 = 120.
    posyList.push_back(top);
    top = top - h - static_cast<float>(spaceY);
    sum += h + static_cast<float>(spaceY);
  }
  totalHeight = lines.empty() ? viewH : std::max(sum, viewH);
  if (_contentRect) {
    _contentRect->SetHeight(totalHeight);
    platform::scene::ForceRebuildLayout(_contentRect);
  }
  return static_cast<int>(lines.size());
}

void ReportList::UpdateReport() {
  if (!scroview) Init();
  InintData();
  // Zero is the bottom. The height must be set by InintData before this, as the position is
  // relative to it.
  if (scroview) scroview->SetVerticalNormalizedPosition(0.0f);
  UpdateScroView(_contentRect ? _contentRect->AnchoredPosition().y : 0.0f);
}

void ReportList::OnScrollRectValueChange() { UpdateScroView(_contentRect ? _contentRect->AnchoredPosition().y : 0.0f); }

void ReportList::HideAllCell() {
  for (Text* t : cellList)
    if (t && t->GetNode()->ActiveSelf()) t->GetNode()->SetActive(false);
}

Text* ReportList::GetCell() {
  // An inactive node marks a free widget, so the caller must activate the one it gets before
  // asking for another, or it would receive the same one.
  for (Text* t : cellList)
    if (!t->GetNode()->ActiveSelf()) return t;
  if (!lineTemplateRect || !_contentRect) return nullptr;
  Node* copy = platform::scene::Clone(*lineTemplateRect, _contentRect);
  copy->SetName("line" + std::to_string(cellList.size()));
  copy->SetActive(true);
  Text* t = copy->GetComponent<Text>();
  if (t) cellList.push_back(t);
  return t;
}

void ReportList::HandleText(Text* text, int style) {
  if (!text) return;
  if (style == 0)
    text->SetColor(platform::scene::Color{76 / 255.0f, 78 / 255.0f, 82 / 255.0f, 1.0f});
  else
    text->SetColor(platform::scene::Color{18 / 255.0f, 26 / 255.0f, 45 / 255.0f, 1.0f});
}

void ReportList::UpdateScroView(float y) {
  HideAllCell();
  const auto& lines = Lines();
  // UpdateReport measures again and redraws through this method, so this call has nothing left to
  // do. Only the counts are compared: texts replaced in equal number need a call to UpdateReport.
  if (lines.size() != posyList.size()) {
    platform::sys::LogError(FormatText("reportList.Count={0} ; posyList.count={1}", static_cast<int32_t>(lines.size()),
                                       static_cast<int32_t>(posyList.size())));
    UpdateReport();
    return;
  }
  if (lines.empty()) return;
  const float viewH = _scroviewRect ? _scroviewRect->Height() : 0.0f;
  const int count = static_cast<int>(lines.size());
  int first = 0;
  for (int i = 0; i < count; ++i)
    if (posyList[static_cast<std::size_t>(i)] <= -y) {
      // One line back, because the line before may reach into the view. With tops -10, -55, -120
      // and y 60, index 2 is the first at or below -60, so drawing starts at 1. The clamp turns -1
      // into 0.
      first = i - 1;
      break;
    }
  first = std::clamp(first, 0, count - 1);
  for (int i = first; i < count; ++i) {
    const float top = posyList[static_cast<std::size_t>(i)];
    if (top < -y - viewH) break;
    Text* t = GetCell();
    if (!t) return;
    t->SetText(lines[static_cast<std::size_t>(i)].showtext);
    HandleText(t, lines[static_cast<std::size_t>(i)].style);
    platform::scene::ForceRebuildLayout(t->GetNode());
    t->GetNode()->SetActive(true);
    t->GetNode()->SetAnchoredPosition(Vec2{10.0f, top});
  }
}
