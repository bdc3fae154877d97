#pragma once
// Helpers shared by the business panels (dishes, decoration, other businesses, diamond items,
// branch stores, tasks, top-ups): the running managers, the toast line, buttons, the cost and
// "value -> next value" texts and the upgrade-button rule.
#include <cstdint>
#include <functional>
#include <string>

#include "core/common/DataEnum.h"
#include "platform/scene/Node.h"
#include "sim/PlayerActions.h"

class CompanyManager;
class ProduceManager;
class TaskManager;
class ScroViewList;
class ScroViewCell;
class CellDataInfo;
class GameManager;
struct PopBoxInfo;

namespace platform::scene {
class Button;
}

namespace panels {

GameManager* GM();
ProduceManager* Produce();
TaskManager* Tasks();

// The toast line.
void Toast(const std::string& text, LogType type);
// The message box.
void ShowBox(const PopBoxInfo& info);
void HideBox();

platform::scene::Button* ButtonAt(platform::scene::Node* base, const std::string& path);
void SetInteractable(platform::scene::Node* base, const std::string& path, bool on);

// The list at `path` below `root` with InitInfo done and both handlers bound.
ScroViewList* BindList(platform::scene::Node* root, const std::string& path,
                       std::function<void(ScroViewCell*, CellDataInfo*)> fill,
                       std::function<void(CellDataInfo*, int)> click);
// The same for a list every layout of the panel has: a missing one is reported.
ScroViewList* BindNeededList(platform::scene::Node* root, const std::string& path,
                             std::function<void(ScroViewCell*, CellDataInfo*)> fill,
                             std::function<void(CellDataInfo*, int)> click);

// "资金: ¥1,234".
std::string MoneyLine();
// "花费: ¥1,234", wrapped in the red colour when not affordable.
std::string CostText(int64_t cost, bool affordable);
// "{title}：{cur} → <color=green>{next}</color>".
std::string NextValueText(const std::string& title, const std::string& cur, const std::string& next);

// Draws the upgrade button at `path` of a cell: the cost line, then by state: enabled,
// disabled, disabled with the rank-cap text naming rank r + 1, or hidden.
void DrawUpLvlButton(platform::scene::Node* cell, const std::string& path, UpLvlState state, int64_t cost,
                     int32_t starrank);

// The button rule: full level first, then the rank cap, then the money (actions::UpLvlRule).
UpLvlState UpLvlRule(int32_t level, int32_t maxlvl, int32_t cap, int64_t money, int64_t cost);

// The toast line of a refused action: text 46 when the money is short, 45 when the diamonds
// are, both as error lines; nothing for the other answers. True when the action was done.
bool ShowStatus(ActionStatus status);

}  // namespace panels
