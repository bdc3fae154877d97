#pragma once
// The table grid of the main screen, three to a row: every usable table with the progress of
// its guest group, followed by the next table still to be unlocked or still being built. Its
// cells unlock a table, finish its building with diamonds, or open a waiting table's bill.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/ListPanel.h"
#include "ui/ScroViewList.h"
#include "ui/UiCommon.h"

class CompanyManager;
class ProduceCellInfo;
class ProduceManager;

class ProduceListUI : public ListPanel<ProduceListUI, ProduceCellInfo> {
 public:
  ProduceListUI() : ListPanel("ProduceListUI") {}
  void Init() override;
  // Rebuilds the list of cells; `b` scrolls back to the top.
  void UpdateInfo(bool b);
  void Refresh(bool reset) override { UpdateInfo(reset); }
  void DireUpdate() { UpdateInfo(false); }
  // The main screen's refresh: UpdateInfo(false), the rings of running steps turning a step
  // unless `turnRings` is false (a refresh of what showed again, not of a tick). With
  // `panelOver` (a panel is open over the screen) a grid that an opaque panel hides wholly only
  // turns the rings of its cells; it is filled once it shows.
  void UpdateCells(bool turnRings, bool panelOver);
  // Whether the grid was left unfilled under a panel and shows now.
  bool ShowsAgain() const { return grid_.ShowsAgain(); }
  void DirUpdateList() { UpdateInfo(false); }
  void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void UpdateNoNode(platform::scene::Node* node, int titleid, const std::string* numstr, bool isfinish);
  void DateCellClick(CellDataInfo* item, int type);

  ScroViewList* List() const { return dateScroList; }

 private:
  // Everything a grid cell shows, compared before it is filled again.
  struct CellState {
    const ProduceCellInfo* item = nullptr;
    int type = -1, state = -1, guodi = -1;
    bool canUse = false, autoPay = false;
    int32_t rank = 0, left = 0, people = 0, cur = 0, dian = 0, yong = 0;
    int64_t money = 0, diamonds = 0, price = 0, extCur = 0, extMax = 0;
    bool operator==(const CellState&) const = default;
  };
  static CellState StateOf(const ProduceCellInfo& t, CompanyManager& company, ProduceManager& p);
  // A node below a cell (or a step of it) by path, looked up once per pooled cell.
  platform::scene::Node* At(platform::scene::Node* base, const char* path);

  std::unordered_map<const platform::scene::Node*, std::vector<std::pair<const char*, platform::scene::Node*>>>
      lookups_;
  ShownCells<CellState> shown_;
  // How many tables the grid lists: the usable ones up to the first that is not, that one
  // included (the next to unlock or still being built).
  static std::size_t ListedCount(const ProduceManager& p);
  // The rings of the running steps of the cells in use (the steps their tables are at).
  void TurnRunningRings();
  // The step a table at `state` runs: ordering, eating, paying.
  static int RunningStep(HuoGuoState state);
  ui::HiddenPart grid_;
  bool turnRings_ = true;
};
