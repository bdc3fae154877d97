#pragma once
// The scene root's panels, one line each, in the order they are created and initialised. The
// fields and accessors of GameManager, the creation, AllPanels, HideAll, the tick's refresh and
// the panels that hold the pop-up event queue back are all read from this list, so a new panel
// takes its class (with its header in core/PanelIncludes.h), its layout and one line here.
//
// KV_PANEL(Class, field, Accessor, Queue, Tick)
//   field, Accessor: GameManager's member and the accessor returning it.
//   Queue: Holds when the panel keeps the pop-up event queue from stepping while it shows,
//          Passes when it does not (the start screens, the main screen, the toast line and the
//          two lists opened from inside another panel).
//   Tick: when the daily settlement redraws the panel: Always, WhileShown or Never.
#define KV_PANEL_ROSTER(KV_PANEL)                                                     \
  KV_PANEL(InitSDKUI, initsdkui, InitSDKUI, Passes, Never)                            \
  KV_PANEL(LoadUI, loadui, LoadUI, Passes, Never)                                     \
  KV_PANEL(FuncUI, funcui, FuncUI, Passes, Always)                                    \
  KV_PANEL(PopBoxUI, popboxui, PopBoxUI, Holds, WhileShown)                           \
  KV_PANEL(PopBoxUI2, popboxui2, PopBoxUI2, Holds, Never)                             \
  KV_PANEL(LogUI, logui, LogUI, Passes, Never)                                        \
  KV_PANEL(PeoPleListUI, peoplelistui, PeoPleListUI, Holds, Never)                    \
  KV_PANEL(SetUI, setui, SetUI, Holds, Never)                                         \
  KV_PANEL(ChengJiuUI, chengjiuui, ChengJiuUI, Holds, Never)                          \
  KV_PANEL(InputNameUI, inputnameui, InputNameUI, Holds, Never)                       \
  KV_PANEL(MoreListUI, morelistUI, MoreListUI, Holds, Never)                          \
  KV_PANEL(TaskUI, taskui, TaskUI, Holds, Never)                                      \
  KV_PANEL(GuPiaoUI, gupiaoui, GuPiaoUI, Holds, Never)                                \
  KV_PANEL(SaiZiUI, saiziui, SaiZiUI, Holds, Never)                                   \
  KV_PANEL(PopNumBoxUI, popnumboxui, PopNumBoxUI, Holds, Never)                       \
  KV_PANEL(LineChatUI, linechatui, LineChatUI, Holds, Never)                          \
  KV_PANEL(CommonStrListUI, commonstrlistui, CommonStrListUI, Holds, Never)           \
  KV_PANEL(OtherGameUI, otherGameui, OtherGameUI, Holds, Never)                       \
  KV_PANEL(StaffListUI, stafflistui, StaffListUI, Holds, Never)                       \
  KV_PANEL(AddZhiChanUI, addzcui, AddZhiChanUI, Holds, Never)                         \
  KV_PANEL(JiaSuSetUI, jiasuset, JiaSuSetUI, Holds, Never)                            \
  KV_PANEL(ProduceListUI, produceui, ProduceListUI, Passes, Never)                    \
  KV_PANEL(DepListUI, deplistui, DepListUI, Holds, Never)                             \
  KV_PANEL(PingJiUI, pingjiui, PingJiUI, Holds, Never)                                \
  KV_PANEL(RoomItemsListUI, roomitemslistui, RoomItemsListUI, Holds, WhileShown)      \
  KV_PANEL(SettlementListUI, settlementlistui, SettlementListUI, Holds, Never)        \
  KV_PANEL(SettlementBoxUI, selttelmentboxui, SettlementBoxUI, Holds, Never)          \
  KV_PANEL(ZhuanShiUI, zhuanshiui, ZhuanShiUI, Holds, Never)                          \
  KV_PANEL(YuLeListUI, yulelistui, YuLeListUI, Holds, Never)                          \
  KV_PANEL(JiuHuiUI, jiuhuiui, JiuHuiUI, Holds, Never)                                \
  KV_PANEL(DaiKuanUI, daikuanui, DaiKuanUI, Holds, Never)                             \
  KV_PANEL(FenDianListUI, fendianlistui, FenDianListUI, Holds, Never)                 \
  KV_PANEL(OtherProductList, otherproductlistui, OtherProductList, Holds, WhileShown) \
  KV_PANEL(ZSProductList, zsproductlistui, ZSProductList, Passes, Never)              \
  KV_PANEL(CaiListUI, cailistui, CaiListUI, Holds, WhileShown)                        \
  KV_PANEL(CanDanListUI, caidanlistui, CaiDanListUI, Holds, Never)
