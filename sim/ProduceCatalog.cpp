/*
 * Holds the fixed configuration of everything the restaurant sells or installs, and derives
 * prices, scores, costs, level caps and display names from it. A lookup turns an enum value into a
 * row index, and values outside a table fall back to its closing row. The upgrade costs all follow
 * one path: the level is mapped to a star rank, SimIncome estimates the income at that rank, and
 * growth factors for level and item scale the estimate. A change to the base menu prices, the
 * business rows or a level cap therefore also moves upgrade costs.
 */
#include "sim/ProduceCatalog.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/common/CommonData.h"
#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "core/text/LgManager.h"
#include "platform/sys/Log.h"

namespace {

// ---- The tables. Each ends with the closing row at the index of the enum's closing value.

const CaiConfiginfo kGuoDi[] = {
    {CaiType::guodi_bp_1, HuoGuoType::beipai, "老北京涮羊肉火锅", 366, 0, 1000, 120, 10},
    {CaiType::guodi_bp_2, HuoGuoType::beipai, "内蒙肥羊火锅", 367, 0, 1000, 130, 20},
    {CaiType::guodi_bp_3, HuoGuoType::beipai, "东北白肉火锅", 368, 2, 1000, 150, 20},
    {CaiType::guodi_bp_4, HuoGuoType::beipai, "山东肥牛火锅", 369, 4, 1000, 170, 20},
    {CaiType::guodi_bp_5, HuoGuoType::beipai, "羊蝎子火锅", 370, 6, 1000, 150, 20},
    {CaiType::guodi_cy_1, HuoGuoType::chuanyu, "四川火锅", 371, 8, 1000, 140, 20},
    {CaiType::guodi_cy_2, HuoGuoType::chuanyu, "鱼头火锅", 372, 10, 1000, 130, 20},
    {CaiType::guodi_cy_3, HuoGuoType::chuanyu, "串串香火锅", 373, 12, 1000, 110, 20},
    {CaiType::guodi_cy_4, HuoGuoType::chuanyu, "重庆火锅", 374, 14, 1000, 160, 20},
    {CaiType::guodi_y_1, HuoGuoType::yuexi, "海鲜火锅", 375, 16, 1000, 180, 20},
    {CaiType::guodi_y_2, HuoGuoType::yuexi, "粥底火锅", 376, 18, 1000, 190, 20},
    {CaiType::guodi_y_3, HuoGuoType::yuexi, "豆捞火锅", 377, 20, 1000, 200, 20},
    {CaiType::guodi_y_4, HuoGuoType::yuexi, "潮汕牛肉火锅", 378, 22, 1000, 210, 20},
    {CaiType::guodi_y_5, HuoGuoType::yuexi, "猪肚鸡火锅", 379, 24, 1000, 140, 20},
    {CaiType::guodi_y_6, HuoGuoType::yuexi, "钙骨打边炉火锅", 380, 26, 1000, 135, 20},
    {CaiType::guodi_yg_1, HuoGuoType::yungui, "菌菇火锅", 381, 28, 1000, 130, 20},
    {CaiType::guodi_yg_2, HuoGuoType::yungui, "腊排骨火锅", 382, 30, 1000, 140, 20},
    {CaiType::guodi_yg_3, HuoGuoType::yungui, "黑山羊火锅", 383, 32, 1000, 180, 20},
    {CaiType::guodi_yg_4, HuoGuoType::yungui, "滇味火锅", 384, 34, 1000, 190, 20},
    {CaiType::guodi_yg_5, HuoGuoType::yungui, "酸汤鱼火锅", 385, 36, 1000, 230, 20},
    {CaiType::guodi_jz_1, HuoGuoType::jiangze, "菊花火锅", 386, 38, 1000, 220, 20},
    {CaiType::guodi_jz_2, HuoGuoType::jiangze, "一品锅火锅", 387, 40, 1000, 100, 20},
    {CaiType::guodi_jz_3, HuoGuoType::jiangze, "本地鸡窝火锅", 388, 42, 1000, 135, 20},
    {CaiType::guodi_jz_4, HuoGuoType::jiangze, "什锦暖锅火锅", 389, 44, 1000, 145, 20},
    {CaiType::guodi_jz_5, HuoGuoType::jiangze, "八生火锅", 390, 45, 1000, 200, 20},
    {CaiType::guodi_jz_6, HuoGuoType::jiangze, "三鲜火锅", 391, 46, 1000, 180, 20},
    {CaiType::guodi_other_1, HuoGuoType::other, "湘西狗肉火锅", 392, 47, 1000, 220, 20},
    {CaiType::guodi_other_2, HuoGuoType::other, "湖北野味火锅", 393, 48, 1000, 210, 20},
    {CaiType::guodi_other_3, HuoGuoType::other, "椰子鸡火锅", 394, 49, 1000, 240, 20},
    {CaiType::guodi_guowai_1, HuoGuoType::guowai, "韩国石头火锅", 405, 50, 1000, 300, 30},
    {CaiType::guodi_guowai_2, HuoGuoType::guowai, "日本锄禾火锅", 406, 51, 1000, 300, 30},
    {CaiType::guodi_guowai_3, HuoGuoType::guowai, "日本纸火锅", 407, 52, 1000, 300, 30},
    {CaiType::guodi_guowai_4, HuoGuoType::guowai, "印度咖喱火锅", 408, 53, 1000, 300, 30},
    {CaiType::guodi_guowai_5, HuoGuoType::guowai, "意大利火锅", 409, 54, 1000, 300, 30},
    {CaiType::guodi_guowai_6, HuoGuoType::guowai, "瑞士巧克力火锅", 410, 55, 1000, 300, 30},
    {CaiType::guodi_guowai_7, HuoGuoType::guowai, "瑞士奶酪火锅", 411, 56, 1000, 300, 30},
    {CaiType::guodi_guowai_8, HuoGuoType::guowai, "泰国冰炭火锅", 412, 57, 1000, 300, 30},
    {CaiType::guodi_guowai_9, HuoGuoType::guowai, "韩国部队火锅", 413, 58, 1000, 300, 30},
    {CaiType::guodi_end, HuoGuoType::count, "锅底end", 366, 0, 1000, 500, 20},
};
// The dish number minus kCaiTypeMode is the index here, since each kind starts again at row 0. Row
// order must follow the enum.
const CaiConfiginfo kZhanLiao[] = {
    {CaiType::zhanliao_1, "传统原味料", 395, 0, 1000, 4, 1},
    {CaiType::zhanliao_2, "红油蒜泥料", 396, 0, 1000, 4, 1},
    {CaiType::zhanliao_3, "姜汁保鲜酱", 397, 1, 1000, 5, 2},
    {CaiType::zhanliao_4, "经典麻酱料", 398, 3, 1000, 5, 2},
    {CaiType::zhanliao_5, "蒜香蚝油料", 399, 5, 1000, 6, 3},
    {CaiType::zhanliao_6, "辣味素菜酱", 400, 7, 1000, 6, 4},
    {CaiType::zhanliao_7, "咸香腐乳汁料", 401, 10, 1000, 7, 5},
    {CaiType::zhanliao_8, "超麻辣蘸料", 402, 15, 1000, 7, 6},
    {CaiType::zhanliao_9, "沙茶酱", 403, 20, 1000, 8, 7},
    {CaiType::zhanliao_10, "麻辣牛肉酱", 404, 25, 1000, 8, 8},
    {CaiType::zhanliao_end, "蘸料end", 0, 0, 100, 200, 1},
};
// Row order is the key here too, and the position also feeds the costs: CaiIndex raises both the
// unlock and the upgrade cost, so moving a dish in the enum and the table changes what it costs.
const CaiConfiginfo kCaiPin[] = {
    {CaiType::caipin_1, "土豆", "tudou", 0, 1000, 8, 2},
    {CaiType::caipin_2, "金针菇", "jinzhengu", 0, 1000, 10, 2},
    {CaiType::caipin_3, "海带结", "haidaijie", 0, 1000, 12, 3},
    {CaiType::caipin_4, "桂花肠", "guihuachang", 0, 1000, 12, 3},
    {CaiType::caipin_5, "耗儿鱼", "haoeryu", 0, 1000, 10, 3},
    {CaiType::caipin_6, "毛肚", "maodu", 1, 1000, 25, 3},
    {CaiType::caipin_7, "韭菜", "jiucai", 1, 1000, 15, 4},
    {CaiType::caipin_8, "南瓜", "nangua", 2, 1000, 10, 4},
    {CaiType::caipin_9, "藕片", "oupian", 2, 1000, 11, 5},
    {CaiType::caipin_10, "千叶豆腐", "qianyedoufu", 2, 1000, 12, 5},
    {CaiType::caipin_11, "鸭血", "yaxie", 3, 1000, 18, 6},
    {CaiType::caipin_12, "火腿", "huotui", 3, 1000, 20, 6},
    {CaiType::caipin_13, "黄瓜", "huanggua", 4, 1000, 10, 7},
    {CaiType::caipin_14, "香菇", "xianggu", 4, 1000, 12, 7},
    {CaiType::caipin_15, "玉米", "yumi", 4, 1000, 14, 7},
    {CaiType::caipin_16, "油条", "youtiao", 5, 1000, 17, 7},
    {CaiType::caipin_17, "豆芽", "douya", 5, 1000, 6, 7},
    {CaiType::caipin_18, "山药", "shanyao", 5, 1000, 8, 7},
    {CaiType::caipin_19, "鱿鱼", "youyu", 6, 1000, 30, 7},
    {CaiType::caipin_20, "油豆腐", "yudoufu", 6, 1000, 18, 7},
    {CaiType::caipin_21, "包菜", "baocai", 6, 1000, 9, 7},
    {CaiType::caipin_22, "包子", "baozi", 7, 1000, 8, 7},
    {CaiType::caipin_23, "菠菜", "bocai", 7, 1000, 10, 7},
    {CaiType::caipin_24, "蛋饺", "danjiao", 8, 1000, 16, 7},
    {CaiType::caipin_25, "冬瓜", "donggua", 8, 1000, 7, 7},
    {CaiType::caipin_26, "豆皮", "doupi", 9, 1000, 10, 7},
    {CaiType::caipin_27, "红肠", "hongchang", 9, 1000, 20, 7},
    {CaiType::caipin_28, "胡萝卜", "huluobu", 10, 1000, 10, 7},
    {CaiType::caipin_29, "鸡爪", "jizhao", 10, 1000, 22, 7},
    {CaiType::caipin_30, "空心菜", "kongxincai", 11, 1000, 10, 7},
    {CaiType::caipin_31, "辣椒", "lajiao", 11, 1000, 12, 7},
    {CaiType::caipin_32, "萝卜", "luobo", 12, 1000, 12, 7},
    {CaiType::caipin_33, "毛豆", "maodou", 12, 1000, 16, 7},
    {CaiType::caipin_34, "牛排", "niurou", 13, 1000, 30, 7},
    {CaiType::caipin_35, "牛肉丸", "niurouwan", 14, 1000, 28, 7},
    {CaiType::caipin_36, "牛蛙", "niuwa", 15, 1000, 24, 7},
    {CaiType::caipin_37, "茄子", "qiezi", 16, 1000, 12, 7},
    {CaiType::caipin_38, "青椒", "qinglajiao", 17, 1000, 12, 7},
    {CaiType::caipin_39, "秋葵", "qiukui", 18, 1000, 12, 7},
    {CaiType::caipin_40, "肉卷", "roujuan", 19, 1000, 29, 7},
    {CaiType::caipin_41, "松花蛋", "songhuadan", 20, 1000, 18, 7},
    {CaiType::caipin_42, "笋", "sun", 21, 1000, 12, 7},
    {CaiType::caipin_43, "酥肉", "surou", 22, 1000, 25, 7},
    {CaiType::caipin_44, "甜不辣", "tianbula", 23, 1000, 20, 7},
    {CaiType::caipin_45, "豌豆", "wandou", 24, 1000, 18, 7},
    {CaiType::caipin_46, "娃娃菜", "wawacai", 25, 1000, 8, 7},
    {CaiType::caipin_47, "午餐肉", "wucanrou", 26, 1000, 18, 7},
    {CaiType::caipin_48, "五花肉", "wuhuarou", 27, 1000, 20, 7},
    {CaiType::caipin_49, "虾", "xia", 28, 1000, 30, 7},
    {CaiType::caipin_50, "虾饺", "xiajiao", 29, 1000, 20, 7},
    {CaiType::caipin_51, "香菜", "xiangcai", 30, 1000, 10, 7},
    {CaiType::caipin_52, "香肠", "xiangchang", 31, 1000, 25, 7},
    {CaiType::caipin_53, "小白菜", "xiaobaicai", 32, 1000, 10, 7},
    {CaiType::caipin_54, "小青菜", "xiaoqincai", 33, 1000, 10, 7},
    {CaiType::caipin_55, "蟹棒", "xiebang", 34, 1000, 20, 7},
    {CaiType::caipin_56, "西红柿", "xihongshi", 35, 1000, 10, 7},
    {CaiType::caipin_57, "西兰花", "xilanhua", 36, 1000, 12, 7},
    {CaiType::caipin_58, "洋葱", "yangcong", 37, 1000, 10, 7},
    {CaiType::caipin_59, "羊排", "yangrou", 38, 1000, 35, 7},
    {CaiType::caipin_60, "羊肉卷", "yangroujuan", 39, 1000, 29, 7},
    {CaiType::caipin_61, "油麦菜", "youmaicai", 40, 1000, 10, 7},
    {CaiType::caipin_62, "紫薯", "zishu", 41, 1000, 11, 7},
    {CaiType::caipin_63, "鹌鹑蛋", "anchundan", 42, 1000, 18, 7},
    {CaiType::caiping_end, "菜品end", "tudou", 0, 1000, 1, 4},
};
// Doubles as the fallback for numbers that belong to no kind: GetCaiConfigInfo answers those with
// this table's closing row, which therefore has to stay last.
const CaiConfiginfo kYinLiao[] = {
    {CaiType::yinliao_1, "矿泉水", "kuangquanshui", 0, 1000, 2, 1},
    {CaiType::yinliao_2, "雪碧", "xuebi", 0, 1000, 3, 1},
    {CaiType::yinliao_3, "可乐", "kele", 3, 1000, 3, 2},
    {CaiType::yinliao_4, "豆奶", "dounai", 5, 1000, 4, 2},
    {CaiType::yinliao_5, "橙汁", "chengzhi", 10, 1000, 5, 3},
    {CaiType::yinliao_6, "柠檬汁", "ningmengzhi", 15, 1000, 6, 3},
    {CaiType::yinliao_7, "椰汁", "yezhi", 20, 1000, 7, 4},
    {CaiType::yinliao_8, "酸奶", "suannai", 25, 1000, 8, 4},
    {CaiType::yinliao_9, "咖啡", "kafei", 30, 1000, 9, 5},
    {CaiType::yinliao_10, "啤酒", "pijiu", 35, 1000, 20, 6},
    {CaiType::yinliao_end, "饮料end", "yinliao", 0, 1000, 1, 1},
};
// Two rows share a line, and the index runs left to right before it goes down.
const ProductConfiginfo kProduct[] = {
    {ProductType::type_0, 0, 500, 5},           {ProductType::type_1, 0, 1000, 10},
    {ProductType::type_2, 0, 1500, 20},         {ProductType::type_3, 1, 2500, 30},
    {ProductType::type_4, 2, 8500, 60},         {ProductType::type_5, 3, 10000, 120},
    {ProductType::type_6, 4, 30000, 300},       {ProductType::type_7, 5, 50000, 600},
    {ProductType::type_8, 6, 70000, 900},       {ProductType::type_9, 7, 100000, 1200},
    {ProductType::type_10, 8, 150000, 1800},    {ProductType::type_11, 9, 200000, 2400},
    {ProductType::type_12, 10, 270000, 3000},   {ProductType::type_13, 11, 300000, 3600},
    {ProductType::type_14, 12, 400000, 7200},   {ProductType::type_15, 13, 500000, 14400},
    {ProductType::type_16, 14, 800000, 21600},  {ProductType::type_17, 15, 1000000, 28800},
    {ProductType::type_18, 16, 2000000, 36000}, {ProductType::type_19, 17, 3000000, 43200},
    {ProductType::type_20, 18, 5000000, 50400}, {ProductType::type_count, 0, 500, 10},
};
// The position of an item matters beyond the lookup: GetUpLvlZhuangXiuCost and GetZhuangXiuScore
// both compute with the enum value, so later items cost more and gain more score per level.
const ProductItemConfigInfo kRoomItem[] = {
    {ProductItemType::zhuoyi, 208, 1000, 1, "canzhuoyi"},
    {ProductItemType::shouyintai, 209, 2000, 2, "shouyintai"},
    {ProductItemType::canju, 210, 3000, 3, "canju"},
    {ProductItemType::zhanliaotai, 211, 4000, 4, "zhanliaotai"},
    {ProductItemType::qiangmian, 212, 5000, 5, "qiang"},
    {ProductItemType::diban, 213, 6000, 6, "diban"},
    {ProductItemType::caigui, 214, 7000, 7, "caigui"},
    {ProductItemType::yinliaogui, 215, 1000, 8, "yinliaogui"},
    {ProductItemType::jiugui, 216, 2000, 9, "jiugui"},
    {ProductItemType::dianneibaijian, 217, 30000, 10, "zhuangshi"},
    {ProductItemType::kongtiao, 218, 40000, 11, "kongtiao"},
    {ProductItemType::bingxiang, 219, 50000, 12, "bingxiang"},
    {ProductItemType::men, 220, 60000, 13, "damen"},
    {ProductItemType::count, 0, 0, 0, "damen"},
};
// These rows feed SimIncome as well. A new business, or a higher initrate, raises the estimated
// income at ranks above its unlocklvl, and with it the upgrade costs of dishes, room items and
// businesses alike.
const OtherProductConfiginfo kOtherProduct[] = {
    {OtherProductType::qipai, "棋牌室", 100000, 10, 5, 360, "qipaishi"},
    {OtherProductType::huiyishi, "会议室", 1000000, 12, 10, 900, "huiyishi"},
    {OtherProductType::ktv, "KTV", 2000000, 14, 15, 1500, "ktv"},
    {OtherProductType::jianshengfang, "健身房", 8000000, 16, 20, 2400, "jianshenfang"},
    {OtherProductType::tingchechang, "停车场", 15000000, 18, 25, 2700, "tingchechang"},
    {OtherProductType::wenquan, "温泉", 25000000, 20, 30, 3000, "wenquan"},
    {OtherProductType::chuidiao, "垂钓基地", 45000000, 22, 35, 3600, "diaoyu"},
    {OtherProductType::zhiwuyuan, "植物园", 65000000, 24, 40, 4800, "zhiwuyuan"},
    {OtherProductType::dongwuyuan, "动物园", 85000000, 26, 45, 7200, "dongwuyuan"},
    {OtherProductType::gaoerfu, "高尔夫俱乐部", 125000000, 28, 50, 9600, "gaoerfuqiu"},
    {OtherProductType::youleyuan, "游乐园", 255000000, 30, 55, 12000, "youleyuan"},
    {OtherProductType::shenlingongyuan, "大型森林公园", 500000000, 32, 56, 14400, "senlin"},
    {OtherProductType::dajuyuan, "影视城", 800000000, 34, 57, 16800, "dianying"},
    {OtherProductType::type_count, "xxx", 99999999, 2, 99, 60, ""},
};
// The closing flag is true on the rows named 短期 (short term) and false on those named 永久
// (permanent); the two must be kept in step when a row is added.
const ZSProductConfiginfo kZSProduct[] = {
    {ZSProductType::type_0, "自助结算机器人(永久)", 10, 5, false},
    {ZSProductType::type_1, "发布宣传单(短期)", 10, 20, true},
    {ZSProductType::type_2, "发布公交车广告(短期)", 30, 70, true},
    {ZSProductType::type_3, "发布地铁广告(短期)", 60, 160, true},
    {ZSProductType::type_4, "发布电视广告(短期)", 120, 350, true},
    {ZSProductType::type_5, "请十八线星代言(永久)", 300, 100, false},
    {ZSProductType::type_6, "请三线明星代言(永久)", 800, 300, false},
    {ZSProductType::type_7, "请二线明星代言(永久)", 1500, 700, false},
    {ZSProductType::type_8, "请一线明星代言(永久)", 5000, 2500, false},
    {ZSProductType::type_9, "请国际巨星代言3(永久)", 10000, 5500, false},
    {ZSProductType::type_10, "请国际巨星代言2(永久)", 10000, 5500, false},
    {ZSProductType::type_11, "请国际巨星代言1(永久)", 10000, 5500, false},
    {ZSProductType::type_12, "请Zorvik代言(永久)", 15000, 9000, false},
    {ZSProductType::type_count, "钻石5", 1, 1, true},
};

// N is deduced from the array, so the fallback follows the table when rows are added, provided the
// closing row stays last. The result refers into the table itself and stays valid for the whole
// run.
template <class Row, std::size_t N>
const Row& RowAt(const Row (&table)[N], int32_t index) {
  // A key outside the table gets the closing row (the last one).
  if (index < 0 || static_cast<std::size_t>(index) >= N) return table[N - 1];
  // The enum value stored in the row is not compared with the key, so a row left out or swapped
  // would silently hand out a neighbour's settings.
  return table[index];
}

// Per-kind constants, indexed by the kind of a dish number (0 broth, 1 sauce, 2 dish, 3 drink).
constexpr int32_t kPriceStep[4] = {10, 6, 2, 3};
// Score gained per level above the first.
constexpr int32_t kScoreStep[4] = {7, 3, 1, 2};
// Multiplies initprice in the unlock cost, so a broth with initprice 120 starts from 100 x 120 =
// 12000.
constexpr int32_t kUnlockMul[4] = {100, 80, 70, 90};
// Multiplies the income estimate in the upgrade cost, not the price of the dish.
constexpr float kUpLvlMul[4] = {5.0f, 3.1f, 2.0f, 3.6f};

// The kind of a dish number as a table index: every kind above 2 (and any stray value) uses
// the drink constants, as the lookup uses the drink table for it.
int32_t KindIndex(CaiType type) {
  // Integer division rounds toward zero, so a number slightly below 0 still counts as kind 0, the
  // same answer GetCaiConfigInfo reaches. The two have to agree, or a row would be combined with
  // another kind's constants.
  const int32_t kind = EnumInt(type) / ProduceCatalog::kCaiTypeMode;
  return (kind >= 0 && kind <= 2) ? kind : 3;
}

// Index of a dish within its kind.
int32_t CaiIndex(CaiType type) {
  // The remainder of the number within its kind. It is not limited to the rows of the table, and
  // it is negative for a negative number; RowAt does the limiting for lookups, while the cost
  // formulas use this value as it is.
  const int32_t v = EnumInt(type);
  return v - ProduceCatalog::kCaiTypeMode * (v / ProduceCatalog::kCaiTypeMode);
}

// 32-bit arithmetic that wraps in two's complement instead of overflowing.
int32_t Add32(int32_t a, int32_t b) {
  // Unsigned sums wrap by the rules of the language, where a signed overflow would be undefined:
  // 2147483647 + 1 comes out as -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
// Kept apart from Add32 so that no caller has to negate b, which would itself overflow for the
// lowest int32_t.
int32_t Sub32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t Mul32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// 64-bit wrapping add and multiply.
int64_t Add64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t Mul64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// Takes both x values first, then both y values, then the point to evaluate: Linear(1, 2, 2, 3.6,
// 3) is 2 + 1.6 x 2 = 5.2. The callers give two points one level or one index apart, so the
// difference of the y values is the growth per step.
float Linear(float x1, float x2, float y1, float y2, float x) { return CommonData::LinearFunc(x1, x2, y1, y2, x); }

// The steeper stretch of a level-up cost: from level `from` on, the cost factor is the line
// through (from, d0) and (from + 1, d1), and the growth `c` is scaled by the line through
// (from, c0) and (from + 1, c1). Below `from` the factor is 1 and `c` stays as it is.
float Steepen(int32_t level, int32_t from, float d0, float d1, float c0, float c1, float& c) {
  // The factor does not start from 1 at the threshold. It jumps straight to d0 there, and c is
  // multiplied by c0 at the same level.
  if (level < from) return 1.0f;
  const float lf = static_cast<float>(level);
  const float x = static_cast<float>(from);
  // c is changed in the caller's variable, so a caller must set c before this call and multiply it
  // in afterwards. With from 180, d0 600, d1 2000, c0 2 and c1 5.5, level 182 returns 600 + 2 x
  // 1400 = 3400 and scales c by 2 + 2 x 3.5 = 9.
  c = c * Linear(x, x + 1.0f, c0, c1, lf);
  return Linear(x, x + 1.0f, d0, d1, lf);
}

}  // namespace

// ---- Lookups

// In place: the per-tick scores and prices read one field of the row.
const CaiConfiginfo& ProduceCatalog::GetCaiConfigInfo(CaiType type) {
  // The switch picks the table and RowAt limits the index, so each number gets a row, if need be a
  // closing one. Use IsCaiType first where a closing row must not pass for a real item.
  const int32_t v = EnumInt(type);
  const int32_t kind = v / kCaiTypeMode;
  const int32_t index = v - kCaiTypeMode * kind;
  switch (kind) {
    case 0: return RowAt(kGuoDi, index);
    case 1: return RowAt(kZhanLiao, index);
    case 2: return RowAt(kCaiPin, index);
    default:
      // Every other kind reads the drink table; only kind 3 has rows there.
      return kind == 3 ? RowAt(kYinLiao, index) : RowAt(kYinLiao, -1);
  }
}

// Checks a raw number before it is used as a CaiType. The closing values are refused as well,
// because the comparison is strict, and so are the gaps between the last item of a kind and the
// start of the next.
bool ProduceCatalog::IsCaiType(int32_t id) {
  if (id < 0) return false;
  const int32_t kind = id / kCaiTypeMode;
  const int32_t index = id - kCaiTypeMode * kind;
  switch (kind) {
    // Broths start at 0, so the closing value is already the row count; the other kinds subtract
    // their starting number first.
    case 0: return index < EnumInt(CaiType::guodi_end);
    case 1: return index < EnumInt(CaiType::zhanliao_end) - kCaiTypeMode;
    case 2: return index < EnumInt(CaiType::caiping_end) - 2 * kCaiTypeMode;
    case 3: return index < EnumInt(CaiType::yinliao_end) - 3 * kCaiTypeMode;
    default: return false;
  }
}

// The highest level that can be reached in play: the row's own maximum or the cap at the top star
// rank, whichever is lower.
int32_t ProduceCatalog::GetCaiLvlReachable(CaiType type) {
  return std::min(GetCaiConfigInfo(type).maxlvl, GetCaiLvlMax());
}

// Returns a copy of the row, unlike GetCaiConfigInfo, so a caller may change or keep it freely.
ProductConfiginfo ProduceCatalog::GetProductConfigInfo(ProductType type) { return RowAt(kProduct, EnumInt(type)); }

ProductItemConfigInfo ProduceCatalog::GetRoomItemTempInfo(ProductItemType type) {
  return RowAt(kRoomItem, EnumInt(type));
}

OtherProductConfiginfo ProduceCatalog::GetOtherProductConfigInfo(OtherProductType type) {
  return RowAt(kOtherProduct, EnumInt(type));
}

ZSProductConfiginfo ProduceCatalog::GetZSProductConfigInfo(ZSProductType type) {
  return RowAt(kZSProduct, EnumInt(type));
}

// The quotient is cast as it stands. Numbers past the drinks are not folded onto the drink kind
// here, as KindIndex does.
CaiBigType ProduceCatalog::GetCaiBigType(CaiType type) { return static_cast<CaiBigType>(EnumInt(type) / kCaiTypeMode); }

// ---- Menu items

int64_t ProduceCatalog::GetCaiPrice(CaiType type, int32_t level) {
  // The level counts in full, so level 1 is already one step above initprice. A broth with
  // initprice 120 sells at 130 on level 1 and at 220 on level 10. The sum is made in 32 bits and
  // widened only on return.
  const CaiConfiginfo& row = GetCaiConfigInfo(type);
  return Add32(row.initprice, Mul32(level, kPriceStep[KindIndex(type)]));
}

int32_t ProduceCatalog::GetCaiScore(CaiType type, int32_t level) {
  // Here level 1 gives exactly initscore, since only the levels above it add a step: a broth with
  // initscore 10 scores 10 + 7 x 2 = 24 on level 3. Level 0 has no special case, unlike in
  // GetZhuangXiuScore.
  const CaiConfiginfo& row = GetCaiConfigInfo(type);
  return Add32(row.initscore, Mul32(kScoreStep[KindIndex(type)], Sub32(level, 1)));
}

int64_t ProduceCatalog::GetCaiUnLockCost(CaiType type) {
  const CaiConfiginfo& row = GetCaiConfigInfo(type);
  const float m = static_cast<float>(Mul32(kUnlockMul[KindIndex(type)], row.initprice));
  // Both lines are 1 + x, so the cost is base x (1 + index) x (1 + unlocklvl). A broth at index 2
  // with initprice 150 and unlocklvl 2 costs 15000 x 3 x 3 = 135000.
  const float s = Linear(0.0f, 1.0f, 1.0f, 2.0f, static_cast<float>(CaiIndex(type))) * m;
  return TruncToInt64(Linear(0.0f, 1.0f, 1.0f, 2.0f, static_cast<float>(row.unlocklvl)) * s);
}

int64_t ProduceCatalog::GetUpLvlCaiCost(CaiType type, int32_t level) {
  const float lf = static_cast<float>(level);
  // The income is that of the rank the level belongs to, not the company's present rank, so the
  // cost of a given level does not move as the player advances.
  const int32_t h = GetHotelLvlByCaiLvl(level);
  const float a = static_cast<float>(SimIncome(h));
  // For a broth at index 0 on level 10, the rank is 4, b is 2 + 1.6 x 9 = 16.4 and c is 1 + 0.05 x
  // 9 = 1.45, which makes the cost 5 x 16.4 x 1.45 = 118.9 times SimIncome(4).
  const float b = Linear(1.0f, 2.0f, 2.0f, 3.6f, lf);
  float c = Linear(1.0f, 2.0f, 1.0f, 1.05f, lf);
  // Level 180 is a deliberate-looking wall in numbers: d goes from 1 to 600 and c doubles, a
  // 1200-fold step on top of the normal growth.
  const float d = Steepen(level, 180, 600.0f, 2000.0f, 2.0f, 5.5f, c);
  const float e = Linear(0.0f, 1.0f, 1.0f, 1.02f, static_cast<float>(CaiIndex(type)));
  // Float products depend on their grouping, so regrouping the factors can change the last digits
  // of a cost.
  return TruncToInt64(d * ((((kUpLvlMul[KindIndex(type)] * a) * b) * c) * e));
}

// ---- Room items

int64_t ProduceCatalog::GetUpLvlZhuangXiuCost(ProductItemType type, int32_t level) {
  const float lf = static_cast<float>(level);
  const int32_t h = GetHotelLvlByZhuangxiuLvl(level);
  const float a = static_cast<float>(SimIncome(h));
  // The lines start at level 0 here, not 1, so the step from level 0 has a cost too: b is 2 and c
  // is 1 there.
  const float b = Linear(0.0f, 1.0f, 2.0f, 6.05f, lf);
  float c = Linear(0.0f, 1.0f, 1.0f, 1.2f, lf);
  const float d = Steepen(level, 120, 1000.0f, 6000.0f, 5.1f, 9.2f, c);
  // With e entering twice, the item at index 2 pays 1.2 x 1.2 = 1.44 times the cost of the first
  // one at the same level.
  const float e = Linear(0.0f, 1.0f, 1.0f, 1.1f, static_cast<float>(EnumInt(type)));
  // The item factor enters twice.
  return TruncToInt64(d * (e * (c * (b * (e * a)))));
}

int32_t ProduceCatalog::GetZhuangXiuScore(ProductItemType type, int32_t level) {
  // An item without a level adds nothing, not even its initscore.
  if (level <= 0) return 0;
  const ProductItemConfigInfo row = GetRoomItemTempInfo(type);
  // The step per level grows by one every second item, since the division drops the remainder:
  // items 0 and 1 gain 1, items 2 and 3 gain 2. Item 4 with initscore 5 has 5 + 4 x 3 = 17 on
  // level 5.
  return Add32(row.initscore, Mul32(Sub32(level, 1), EnumInt(type) / 2 + 1));
}

// ---- Other businesses

int64_t ProduceCatalog::GetUpLvlOtherProductCost(OtherProductType type, int32_t level) {
  // On level 5 the first business uses rank 4, b = 60 + 30 x 4 = 180 and c = 1 + 0.15 x 4 = 1.6,
  // so its cost is 288 times SimIncome(4). From level 60 on, Steepen takes over.
  const int32_t h = GetHotelLvlByOtherProductLvl(level);
  const float a = static_cast<float>(SimIncome(h));
  const float lf = static_cast<float>(level);
  const float b = Linear(1.0f, 2.0f, 60.0f, 90.0f, lf);
  float c = Linear(1.0f, 2.0f, 1.0f, 1.15f, lf);
  const float d = Steepen(level, 60, 800.0f, 2100.0f, 3.5f, 6.9f, c);
  const float e = Linear(0.0f, 1.0f, 1.0f, 1.2f, static_cast<float>(EnumInt(type)));
  return TruncToInt64(d * (((b * a) * c) * e));
}

int32_t ProduceCatalog::GetOtherProductAddRate(OtherProductType type, int32_t lvl) {
  // In percentage points, one per level on top of initrate. Level 0 still yields initrate, so a
  // caller must leave out businesses that are not owned.
  return Add32(lvl, GetOtherProductConfigInfo(type).initrate);
}

std::string ProduceCatalog::GetOtherProductName(OtherProductType type) {
  return GetOtherProductConfigInfo(type).namestr;
}

// ---- Income estimate, waits, caps

int64_t ProduceCatalog::SimIncome(int32_t h) {
  // Estimates income per second at star rank h from an assumed restaurant, with dishes and
  // businesses at the level caps of that rank. The first item of each kind stands for the whole
  // menu.
  const PingJiLimitInfo ext = CommonData::InitLvlExtenInfo(h);
  const HotupInitInfo hot = CommonData::InitHotupInitInfo();
  // laikesudu shortens the wait between guests by that many percent: 20 turns a laikecd of 10 into
  // 8. The floor of 1 keeps the division below from meeting zero or a negative wait.
  const float cd = std::max(1.0f, (static_cast<float>(ext.laikesudu) * -0.01f + 1.0f) * hot.laikecd);
  const int32_t lvl = GetCaiLvlLimit(h);
  // One broth base, and for four guests one sauce, three dishes and one drink each; the broth
  // base counts four times in this estimate.
  int64_t perTable = GetCaiPrice(CaiType::guodi_bp_1, lvl);
  // With initprice 120, 4, 8 and 2 at rank 1, the cap is level 6 and the parts are 180 + 40 + 3 x
  // 20 + 20 = 300, so p is 1200.
  perTable = Add64(perTable, GetCaiPrice(CaiType::zhanliao_1, lvl));
  perTable = Add64(perTable, Mul64(3, GetCaiPrice(CaiType::caipin_1, lvl)));
  perTable = Add64(perTable, GetCaiPrice(CaiType::yinliao_1, lvl));
  const int64_t p = Mul64(4, perTable);
  const int32_t cap = GetOtherProductLvlLimit(h);
  int32_t other = 0;
  // Stops before type_count, so the closing row never adds to the income.
  for (int32_t i = 0; i < EnumInt(OtherProductType::type_count); ++i) {
    const OtherProductConfiginfo row = GetOtherProductConfigInfo(static_cast<OtherProductType>(i));
    // Strictly below h: a business that unlocks at rank h itself counts only from the next rank
    // on.
    if (row.unlocklvl < h) other = Add32(other, Add32(cap, row.initrate));
  }
  // The rank bonus and the business bonuses are added up before they are applied, so 30 and 20
  // give a factor of 1.5, not 1.3 x 1.2.
  const int64_t x =
      TruncToInt64((static_cast<float>(Add32(ext.incomeaddrate, other)) * 0.01f + 1.0f) * static_cast<float>(p));
  const int64_t result = TruncToInt64(static_cast<float>(x) / cd);
  // The dish panel evaluates this many times a second: debug level only, and the text is
  // built only when someone reads it.
  if (platform::sys::DebugLogging()) {
    // The text shows x, the income of a table, beside the income per second, so both roundings can
    // be followed.
    platform::sys::LogDebug(
        FormatText("详细数据:星级:{0} , 每桌收入：{1} , 收入加成:(星级加成){2}%+(设施加成){3}% "
                   "->每桌实际收入:{4} , 来客cd:{5},每秒钟收入:¥{6}",
                   h, p, ext.incomeaddrate, other, x, cd, result));
  }
  return result;
}

int32_t ProduceCatalog::GetZSByTime(int32_t seconds) {
  // One for each minute begun: 60 seconds give 1, 61 give 2. Zero or negative time still gives 1.
  return std::max(1, TruncToInt32(std::ceil(static_cast<float>(seconds) / 60.0f)));
}

// Rank 0 already allows level 3, and each rank adds three more. GetHotelLvlByCaiLvl relies on the
// same step of three, so change both together.
int32_t ProduceCatalog::GetCaiLvlLimit(int32_t starrank) { return Add32(Mul32(3, starrank), 3); }

int32_t ProduceCatalog::GetZhuangXiuLvlLimit(int32_t starrank) { return Add32(Mul32(2, starrank), 2); }

// No level is allowed below rank 1, and rank 1 starts at 2, so the cap steps from 0 to 2.
int32_t ProduceCatalog::GetOtherProductLvlLimit(int32_t starrank) { return starrank < 1 ? 0 : Add32(starrank, 1); }

// Follows the highest star rank, so raising that rank lifts this cap without an edit here.
int32_t ProduceCatalog::GetCaiLvlMax() { return GetCaiLvlLimit(CommonData::GetMaxStarRank()); }

int32_t ProduceCatalog::GetZhuangXiuLvlMax() { return GetZhuangXiuLvlLimit(CommonData::GetMaxStarRank()); }

int32_t ProduceCatalog::GetOtherProductLvlMax() { return GetOtherProductLvlLimit(CommonData::GetMaxStarRank()); }

int32_t ProduceCatalog::GetHotelLvlByCaiLvl(int32_t level) {
  const float lf = static_cast<float>(level);
  // The ceiling minus 1 is the lowest rank whose cap reaches the level, and the last 1 moves to
  // the rank after it. Level 7 needs rank 2 (cap 9) and gives 3. The outer maximum lifts level 0
  // and below to rank 1.
  return TruncToInt32(std::max(1.0f, (std::ceil(lf / 3.0f) - 1.0f) + 1.0f));
}

int32_t ProduceCatalog::GetHotelLvlByZhuangxiuLvl(int32_t level) {
  const float lf = static_cast<float>(level);
  // The same steps with two levels per rank: level 5 needs rank 2 (cap 6) and gives 3.
  return TruncToInt32(std::max(1.0f, (std::ceil(lf * 0.5f) - 1.0f) + 1.0f));
}

// Inverts GetOtherProductLvlLimit without the extra rank of the two functions above: level 5 gives
// rank 4, whose cap is 5. Levels 1 and 2 both give rank 1.
int32_t ProduceCatalog::GetHotelLvlByOtherProductLvl(int32_t level) { return std::max(1, Sub32(level, 1)); }

// ---- Names

std::string ProduceCatalog::GetProductName(ProductType type) {
  // The enum counts from 0 and the shown number from 1. No row is read, so an unknown type still
  // gets a numbered name.
  return FormatText(LgManager::GetLgById(149), Add32(EnumInt(type), 1));
}

// Menu names come straight from the table, not from LgManager as the other names here do.
std::string ProduceCatalog::GetCaiName(CaiType type) { return GetCaiConfigInfo(type).name; }

std::string ProduceCatalog::GetRoomItemName(ProductItemType type) {
  return LgManager::GetLgById(GetRoomItemTempInfo(type).nameid);
}

std::string ProduceCatalog::GetCaiBigTypeName(CaiBigType type) {
  // The text ids must lie in a row in the order of CaiBigType: the value 2 reads text 158. A value
  // inserted into the enum shifts the names after it.
  return LgManager::GetLgById(Add32(156, EnumInt(type)));
}

// Relies on the same unbroken run of ids, starting at 161 for the first HuoGuoType value.
std::string ProduceCatalog::GetGuoDiTypeStr(HuoGuoType type) { return LgManager::GetLgById(Add32(161, EnumInt(type))); }
