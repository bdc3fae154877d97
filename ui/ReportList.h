#pragma once
// A scrolling column of the slot's report lines, of varying height, with widgets only for the
// lines in view. It sits on a scroll view's node; the line template is a text widget given by
// its path below that node. Nothing adds report lines in this game, and no panel places it.
#include <memory>
#include <string>
#include <vector>

#include "core/RecordManager.h"
#include "platform/scene/Node.h"

namespace platform::scene {
class ScrollRect;
class Text;
}  // namespace platform::scene

class ReportList : public platform::scene::ComponentOf<ReportList> {
 public:
  ReportList() = default;
  explicit ReportList(std::string templatePath) : templatePath_(std::move(templatePath)) {}
  ReportList(const ReportList& o);
  ~ReportList() override;

  // Binds the list to the scroll view of its node and finds the line template.
  void Init();
  // Measures every line, scrolls to the bottom and redraws.
  void UpdateReport();
  // Redraws for the content offset y (0 at the top, growing as the list scrolls down).
  void UpdateScroView(float y);
  // The lines shown: the record manager's list unless another one is given.
  void SetLines(const std::vector<ShowTextInfo>* lines) { lines_ = lines; }

  int spaceY = 25;
  const std::vector<float>& PosY() const { return posyList; }
  const std::vector<platform::scene::Text*>& Cells() const { return cellList; }
  float TotalHeight() const { return totalHeight; }

 private:
  const std::vector<ShowTextInfo>& Lines() const;
  int InintData();
  void OnScrollRectValueChange();
  void HideAllCell();
  platform::scene::Text* GetCell();
  static void HandleText(platform::scene::Text* text, int style);

  std::string templatePath_;
  platform::scene::ScrollRect* scroview = nullptr;
  platform::scene::Node* _scroviewRect = nullptr;
  platform::scene::Node* _contentRect = nullptr;
  float totalHeight = 0.0f;
  platform::scene::Text* lineTemplate = nullptr;
  platform::scene::Node* lineTemplateRect = nullptr;
  std::vector<float> posyList;
  std::vector<platform::scene::Text*> cellList;
  const std::vector<ShowTextInfo>* lines_ = nullptr;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
