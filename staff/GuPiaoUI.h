/*
 * Ties two share lists to one current share. Cell and click handlers come in market and own pairs
 * that lead into one shared method each, told apart by a buy or sell tag. A click is looked up in
 * the public item lists and stored as the share that Current returns, which the buy text then
 * reads.
 */
#pragma once
// The share market panel: the market list and the list of own shares with their headings, and
// the handlers of buying, selling and adding shares.
#include <cstdint>
#include <memory>
#include <string>

#include "core/common/CellDataInfo.h"
#include "ui/ScroViewList.h"
#include "ui/UIPanel.h"

// Forward declarations are enough here, as these types appear only behind references and shared
// pointers; code that uses their members needs the full headers.
class GuPiaoCellInfo;
struct PalyAdsInfo;

enum class GuPiaoOpeType : int32_t { GuPiaoOpeType_buy = 0, GuPiaoOpeType_sell = 1 };

class GuPiaoUI : public UIPanel {
 public:
  GuPiaoUI() : UIPanel("GuPiaoUI") {}
  void Init() override;
  void Show() override;
  void UpdateInfo() {}

  void OnUpdateShiChangGuPiaoCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void OnUpdateOwnGuPiaoCellInfo(ScroViewCell* cell, CellDataInfo* item);
  void OnUpdateGuPiaoCellInfo(ScroViewCell* cell, CellDataInfo* item, GuPiaoOpeType opetype);
  void ShiChangGuPiaoClick(CellDataInfo* item, int type);
  void OwnGuPiaoClick(CellDataInfo* item, int type);
  void GuPiaoClick(CellDataInfo* item, int type, GuPiaoOpeType opetype);

  // The number is taken by reference because -1 is replaced by 500 in the caller's variable.
  std::string GetBuyDesString(int64_t& num);
  static int32_t GetMaxCanBuyNum() { return 1000; }
  static int32_t GetSingleGuPiaoMax() { return 200000; }
  int BuyBoxClick(int) { return 0; }
  int BuySliderBoxClick(int64_t num);
  int SellBoxClick(int) { return 0; }
  int SellSliderBoxClick(int64_t num);
  std::string GetSellDesString(int64_t) const { return "xxx"; }
  void BackClick();
  int UnLockGuPiaoCallBack(int) { return 0; }
  void LineUIClick() {}
  void LineUI(const std::shared_ptr<CellItemList>& showlist);
  // AddGPNumCallBack charges its own literal 1111, so a change of price has to be made in both
  // places.
  static int32_t GetAddKaiSHiGPNumCost(int) { return 1111; }
  void AddKaiShiGPNum(int) {}
  int AddGPNumCallBack(int type);
  void AddGPEvent() {}
  void PlayAds_End(const PalyAdsInfo& info);

  // The share lists the panel shows (nothing in the game fills them).
  CellItemList shichangItems;
  CellItemList ownItems;
  // Null until a click finds a share, and null again after a click that finds none. The reference
  // follows the next click, so copy the pointer to keep a share.
  const std::shared_ptr<GuPiaoCellInfo>& Current() const { return curgupiaocellinfo; }

 private:
  // Compares addresses only and never reads through item; null when neither list holds it as a
  // share.
  std::shared_ptr<GuPiaoCellInfo> Find(CellDataInfo* item) const;

  // Raw pointers that this class does not delete; they stay null until Init finds them.
  ScroViewList* shichangList = nullptr;
  ScroViewList* ownList = nullptr;
  platform::scene::Node* titletext = nullptr;
  platform::scene::Node* shichangtext = nullptr;
  platform::scene::Node* owntext = nullptr;
  platform::scene::Node* qushitext = nullptr;
  platform::scene::Node* addkaishinode = nullptr;
  platform::scene::Node* addplayernode = nullptr;
  platform::scene::Node* kaishinumtext = nullptr;
  platform::scene::Node* playernumtext = nullptr;
  platform::scene::Node* deposittext = nullptr;
  std::shared_ptr<GuPiaoCellInfo> curgupiaocellinfo;
  int32_t curaddtype = 0;
};
