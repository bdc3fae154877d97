#pragma once
// The game's vocabulary of kinds: every enum shared between the core, the simulation, the
// interface and the staff module, and `DataEnum`, which turns some of them into display
// texts. All enums are scoped 32-bit types (`ZiChanType::money`, `AdsState::AdsState_playOk`)
// because several share member names (money, count, type_0, ...). A count member is no real
// value: it is the number of values, a loop bound or a "no value" marker.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// Integer value of an enum (for texts, keys and arithmetic on kinds).
template <class E>
constexpr int32_t EnumInt(E e) {
  static_assert(std::is_enum_v<E>);
  return static_cast<int32_t>(e);
}

// The three assets: money, reputation, diamonds.
enum class ZiChanType : int32_t { money = 0, sw = 1, zs = 2 };

// The four dish kinds and all kinds together.
enum class CaiBigType : int32_t { guodi = 0, zhanliao = 1, caipin = 2, yinliao = 3, all = 4 };

// One dish: kind x 1000 + index; each kind is closed by an end member that is no dish.
enum class CaiType : int32_t {
  guodi_bp_1 = 0,
  guodi_bp_2 = 1,
  guodi_bp_3 = 2,
  guodi_bp_4 = 3,
  guodi_bp_5 = 4,
  guodi_cy_1 = 5,
  guodi_cy_2 = 6,
  guodi_cy_3 = 7,
  guodi_cy_4 = 8,
  guodi_y_1 = 9,
  guodi_y_2 = 10,
  guodi_y_3 = 11,
  guodi_y_4 = 12,
  guodi_y_5 = 13,
  guodi_y_6 = 14,
  guodi_yg_1 = 15,
  guodi_yg_2 = 16,
  guodi_yg_3 = 17,
  guodi_yg_4 = 18,
  guodi_yg_5 = 19,
  guodi_jz_1 = 20,
  guodi_jz_2 = 21,
  guodi_jz_3 = 22,
  guodi_jz_4 = 23,
  guodi_jz_5 = 24,
  guodi_jz_6 = 25,
  guodi_other_1 = 26,
  guodi_other_2 = 27,
  guodi_other_3 = 28,
  guodi_guowai_1 = 29,
  guodi_guowai_2 = 30,
  guodi_guowai_3 = 31,
  guodi_guowai_4 = 32,
  guodi_guowai_5 = 33,
  guodi_guowai_6 = 34,
  guodi_guowai_7 = 35,
  guodi_guowai_8 = 36,
  guodi_guowai_9 = 37,
  guodi_end = 38,
  zhanliao_1 = 1000,
  zhanliao_2 = 1001,
  zhanliao_3 = 1002,
  zhanliao_4 = 1003,
  zhanliao_5 = 1004,
  zhanliao_6 = 1005,
  zhanliao_7 = 1006,
  zhanliao_8 = 1007,
  zhanliao_9 = 1008,
  zhanliao_10 = 1009,
  zhanliao_end = 1010,
  caipin_1 = 2000,
  caipin_2 = 2001,
  caipin_3 = 2002,
  caipin_4 = 2003,
  caipin_5 = 2004,
  caipin_6 = 2005,
  caipin_7 = 2006,
  caipin_8 = 2007,
  caipin_9 = 2008,
  caipin_10 = 2009,
  caipin_11 = 2010,
  caipin_12 = 2011,
  caipin_13 = 2012,
  caipin_14 = 2013,
  caipin_15 = 2014,
  caipin_16 = 2015,
  caipin_17 = 2016,
  caipin_18 = 2017,
  caipin_19 = 2018,
  caipin_20 = 2019,
  caipin_21 = 2020,
  caipin_22 = 2021,
  caipin_23 = 2022,
  caipin_24 = 2023,
  caipin_25 = 2024,
  caipin_26 = 2025,
  caipin_27 = 2026,
  caipin_28 = 2027,
  caipin_29 = 2028,
  caipin_30 = 2029,
  caipin_31 = 2030,
  caipin_32 = 2031,
  caipin_33 = 2032,
  caipin_34 = 2033,
  caipin_35 = 2034,
  caipin_36 = 2035,
  caipin_37 = 2036,
  caipin_38 = 2037,
  caipin_39 = 2038,
  caipin_40 = 2039,
  caipin_41 = 2040,
  caipin_42 = 2041,
  caipin_43 = 2042,
  caipin_44 = 2043,
  caipin_45 = 2044,
  caipin_46 = 2045,
  caipin_47 = 2046,
  caipin_48 = 2047,
  caipin_49 = 2048,
  caipin_50 = 2049,
  caipin_51 = 2050,
  caipin_52 = 2051,
  caipin_53 = 2052,
  caipin_54 = 2053,
  caipin_55 = 2054,
  caipin_56 = 2055,
  caipin_57 = 2056,
  caipin_58 = 2057,
  caipin_59 = 2058,
  caipin_60 = 2059,
  caipin_61 = 2060,
  caipin_62 = 2061,
  caipin_63 = 2062,
  caiping_end = 2063,
  yinliao_1 = 3000,
  yinliao_2 = 3001,
  yinliao_3 = 3002,
  yinliao_4 = 3003,
  yinliao_5 = 3004,
  yinliao_6 = 3005,
  yinliao_7 = 3006,
  yinliao_8 = 3007,
  yinliao_9 = 3008,
  yinliao_10 = 3009,
  yinliao_end = 3010,
};

// Regional style of a broth base; `count` for rows that are no broth base.
enum class HuoGuoType : int32_t {
  beipai = 0,
  chuanyu = 1,
  yuexi = 2,
  yungui = 3,
  jiangze = 4,
  other = 5,
  guowai = 6,
  count = 7
};

// A dining table's service state: empty, ordering, eating, waiting for checkout.
enum class HuoGuoState : int32_t { Null = 0, diancai = 1, yongcan = 2, jiesuan = 3 };

// The 21 dining tables.
enum class ProductType : int32_t {
  type_0 = 0,
  type_1 = 1,
  type_2 = 2,
  type_3 = 3,
  type_4 = 4,
  type_5 = 5,
  type_6 = 6,
  type_7 = 7,
  type_8 = 8,
  type_9 = 9,
  type_10 = 10,
  type_11 = 11,
  type_12 = 12,
  type_13 = 13,
  type_14 = 14,
  type_15 = 15,
  type_16 = 16,
  type_17 = 17,
  type_18 = 18,
  type_19 = 19,
  type_20 = 20,
  type_count = 21
};

// The 13 room items.
enum class ProductItemType : int32_t {
  zhuoyi = 0,
  shouyintai = 1,
  canju = 2,
  zhanliaotai = 3,
  qiangmian = 4,
  diban = 5,
  caigui = 6,
  yinliaogui = 7,
  jiugui = 8,
  dianneibaijian = 9,
  kongtiao = 10,
  bingxiang = 11,
  men = 12,
  count = 13
};

// The 13 other businesses.
enum class OtherProductType : int32_t {
  qipai = 0,
  huiyishi = 1,
  ktv = 2,
  jianshengfang = 3,
  tingchechang = 4,
  wenquan = 5,
  chuidiao = 6,
  zhiwuyuan = 7,
  dongwuyuan = 8,
  gaoerfu = 9,
  youleyuan = 10,
  shenlingongyuan = 11,
  dajuyuan = 12,
  type_count = 13
};

// The 13 diamond-bought marketing items.
enum class ZSProductType : int32_t {
  type_0 = 0,
  type_1 = 1,
  type_2 = 2,
  type_3 = 3,
  type_4 = 4,
  type_5 = 5,
  type_6 = 6,
  type_7 = 7,
  type_8 = 8,
  type_9 = 9,
  type_10 = 10,
  type_11 = 11,
  type_12 = 12,
  type_count = 13
};

// The 20 branch stores.
enum class FenDianType : int32_t {
  type_0 = 0,
  type_1 = 1,
  type_2 = 2,
  type_3 = 3,
  type_4 = 4,
  type_5 = 5,
  type_6 = 6,
  type_7 = 7,
  type_8 = 8,
  type_9 = 9,
  type_10 = 10,
  type_11 = 11,
  type_12 = 12,
  type_13 = 13,
  type_14 = 14,
  type_15 = 15,
  type_16 = 16,
  type_17 = 17,
  type_18 = 18,
  type_19 = 19,
  count = 20
};

// Kinds of star-rank requirement terms.
enum class PingJiTermType : int32_t {
  unlockotherproduct = 0,
  otherproductlvl = 1,
  foodscore = 2,
  roomscore = 3,
  tablenum = 4
};

// Counted player actions of the daily tasks.
enum class TaskType : int32_t {
  taks_adszhuanshi = 0,
  task_playads = 1,
  task_uplvlzhuanxiu = 2,
  task_uplvlguodi = 3,
  task_uplvlzhanliao = 4,
  task_uplvlcai = 5,
  task_uplvlyinliao = 6,
  task_uplvlotherproduct = 7,
  task_buyjiqiren = 8,
  task_unlockproduct = 9,
  task_unlock_guodi = 10,
  task_unlock_zhanliao = 11,
  task_unlock_cai = 12,
  task_unlock_yinliao = 13,
  task_unlockotherproduct = 14,
  task_jinshouzhicount = 15,
  task_jinshouzhimoney = 16,
  task_editname = 17,
  task_count = 18
};

// A task reward: money, double-speed time, diamonds.
enum class TaskRewardType : int32_t { money = 0, doublejiasu = 1, zhuanshi = 2, count = 3 };

// State of an upgrade button.
enum class UpLvlState : int32_t { canuplvl = 0, money_notenough = 1, lvl_limit = 2, full_lvl = 3 };

// Cool-down kinds.
enum class TimeCDType : int32_t {
  money_ads = 0,
  shengwang_ads = 1,
  zhuanshi_ads = 2,
  jinshouzhi_ads = 3,
  jinshouzhi_cd = 4
};

// Pop-up event kinds (4 is not used).
enum class GameEventType : int32_t {
  event_null = 0,
  event_tips = 1,
  event_updateStar = 2,
  event_offlineProfit = 3,
  event_haoping = 5
};

// Event priority (stored, not used for ordering).
enum class EventPriority : int32_t { very_low = 0, low = 10, medium = 20, high = 30 };

// Kind of a toast line (both show alike).
enum class LogType : int32_t { LogType_good = 0, LogType_error = 1 };

// Steps of the consent screen.
enum class InitSdkState : int32_t { yinsi_xunwen = 0, init_fcm = 1, init_finish = 2 };

// Steps of the load screen.
enum class LoadState : int32_t { LoadState_ready = 0, LoadState_ing = 1, LoadState_finish = 2 };

// A person's five attributes: ability, looks, loyalty, conscience, health.
enum class PeoAttr : int32_t {
  PeoAttr_nl = 0,
  PeoAttr_yz = 1,
  PeoAttr_zc = 2,
  PeoAttr_lx = 3,
  PeoAttr_jk = 4,
  PeoAttr_count = 5
};

// A person's education, primary school to post-doctorate.
enum class XueLiType : int32_t {
  xiaoxue = 0,
  chuzhong = 1,
  gaozhong = 2,
  zhonghzuan = 3,
  dazhuan = 4,
  benke = 5,
  shuoshi = 6,
  boshi = 7,
  boshihou = 8,
  XueLiType_count = 9
};

// Blood groups.
enum class BloodType : int32_t { BloodType_A = 0, BloodType_B = 1, BloodType_AB = 2, BloodType_O = 3 };

// A province or city of origin.
enum class PlaceType : int32_t {
  PlaceType_0 = 0,
  PlaceType_1 = 1,
  PlaceType_2 = 2,
  PlaceType_3 = 3,
  PlaceType_4 = 4,
  PlaceType_5 = 5,
  PlaceType_6 = 6,
  PlaceType_7 = 7,
  PlaceType_8 = 8,
  PlaceType_9 = 9,
  PlaceType_10 = 10,
  PlaceType_11 = 11,
  PlaceType_12 = 12,
  PlaceType_13 = 13,
  PlaceType_14 = 14,
  PlaceType_15 = 15,
  PlaceType_16 = 16,
  PlaceType_17 = 17,
  PlaceType_18 = 18,
  PlaceType_19 = 19,
  PlaceType_20 = 20,
  PlaceType_21 = 21,
  PlaceType_22 = 22,
  PlaceType_23 = 23,
  PlaceType_24 = 24,
  PlaceType_25 = 25,
  PlaceType_26 = 26,
  PlaceType_count = 27
};

// The twelve zodiac signs, Aquarius to Capricorn.
enum class XingZuo : int32_t {
  XingZuo_shuiping = 0,
  XingZuo_shuangyu = 1,
  XingZuo_baiyang = 2,
  XingZuo_jinniu = 3,
  XingZuo_shuangzi = 4,
  XingZuo_juxie = 5,
  XingZuo_shizi = 6,
  XingZuo_chunv = 7,
  XingZuo_tiancheng = 8,
  XingZuo_tianxie = 9,
  XingZuo_sheshou = 10,
  XingZuo_mojie = 11
};

// A relation between two people.
enum class PeoPleGuanXi : int32_t { PeoPleGuanXi_friend = 0, PeoPleGuanXi_qinglv = 1 };

// Text language (only `cn` is ever in effect).
enum class LgType : int32_t { cn = 0, en = 1, t_cn = 2, count = 3 };

// Result of the network-time fetch.
enum class TimeState : int32_t { state_init = 0, state_success = 1, state_fail = 2 };

// Sound effects and music.
enum class SoundType : int32_t {
  SoundType_cell = 0,
  SoundType_btn_func = 1,
  SoundType_btn = 2,
  SoundType_finish_saizi = 3,
  SoundType_random_saizimoney = 4,
  SoundType_back = 5,
  SoundType_bgm = 6
};

// Rewarded-ad results.
enum class AdsState : int32_t {
  AdsState_loadOk = 0,
  AdsState_loading = 1,
  AdsState_playOk = 2,
  AdsState_playError = 3,
  AdsState_close = 4
};

// Ad kinds.
enum class AdsType : int32_t {
  AdsType_fullScreenVideoAd = 0,
  AdsType_rewardVideo = 1,
  AdsType_splashAd = 2,
  AdsType_banner = 3
};

// Load state of an ad slot.
enum class AdsLoadState : int32_t { state_none = 0, state_ing = 1, state_finish = 2 };

// One language descriptor.
struct LgTempInfo {
  LgTempInfo(LgType type, std::string n) : lgid(type), name(std::move(n)) {}
  LgType lgid;
  std::string name;
};

struct PeoAttrInfo;  // staff/PeoAttrInfo.h

// Display texts of the enums above (static, no instance state).
class DataEnum {
 public:
  DataEnum() = delete;

  static const std::string unkonwstr;                     // "unKonw"
  static const std::vector<std::string>& placename_cn();  // 28 texts by PlaceType
  static const std::vector<LgTempInfo>& lgtempinfoarr();  // the 4 language descriptors

  // money: text 26; sw: text 27; zs: text 43; anything else "???".
  static std::string GetZiChanType(ZiChanType type);
  // Text 94 + ptype (PeoAttr_count gives text 99).
  static std::string PeoAttrName(PeoAttr ptype);
  // "「{0}」" with LgManager::GetNumChangeStr of the attribute name and the amount.
  static std::string PeoAttrChange(const PeoAttrInfo& attrinfo);
  // "( " + each change's text + ") ".
  static std::string PeoAttrChange(const std::vector<PeoAttrInfo>& infoList);
  // Text 104 + ptype.
  static std::string GetXueLiType(XueLiType ptype);
  // The engine's uniform draw in [0, 27).
  static PlaceType RandomPlace();
  // Entry min(27, type) of placename_cn (negative values give entry 27 too).
  static std::string PlaceName(PlaceType type);
  // The zodiac sign of a day of the 360-day year.
  static XingZuo GetXingZuo(int32_t day);
  // GetLgById(619 + ptype): beyond the table, so "???".
  static std::string XingZuoName(XingZuo ptype);
  // Resource path of the sign's picture; "" outside 0..11.
  static std::string GetXZFile(XingZuo type);
  // Entry min(lgtype, 3) of lgtempinfoarr (negative values give entry 3 too).
  static LgTempInfo GetLgTempInfo(LgType lgtype);
};
