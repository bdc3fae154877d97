// The game's sprites: item tiles, backgrounds, interface pieces and icons.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;
constexpr float kPi = 3.14159265f;

// How an item's picture is made: one emoji, a main emoji with a small badge emoji, two or three
// of them side by side, or a drawing (with emoji on it) where no emoji shows the item.
enum class Look {
  One,
  Badge,
  Pair,
  Trio,
  Can,
  Bottle,
  Shop,
  Lotus,
  Bun,
  Peas,
  Floor,
  Cabinet,
  Fridge,
  AirCon,
  // Dishes drawn (DrawFood).
  Enoki,
  Intestine,
  Pumpkin,
  RedSausage,
  ChineseSausage,
  ChickenFeet,
  Tripe,
  BambooShoot,
  QuailEggs,
  Ham,
  Luncheon,
  TofuSheets,
  TofuPuffs,
  CrabSticks,
  Sprouts,
  Crispy,
  BeefRolls,
  LambRolls,
  Spinach,
  WaterSpinach,
  WinterMelon,
  CenturyEgg,
  Chives,
  Coriander,
  Squid,
  Okra,
  Yam,
  TofuSkin,
  Youtiao,
  BabyCabbage,
  Cabbage,
  BokChoy,
  Lettuce,
  DuckBlood,
  FrogLegs,
  Daikon,
  Edamame,
  EggDumplings,
  ShrimpDumplings,
  FishCakes,
  // Sauces drawn (DrawSauce).
  SesameOilDip,
  GarlicChilliOil,
  GingerJuice,
  SesamePaste,
  OysterSauce,
  SpicyPaste,
  FermentedTofu,
  DryDip,
  ShachaTin,
  BeefChilliJar,
  // Drinks drawn.
  OrangeJuice,
  Lemonade,
  YoghurtJar,
  // Room items drawn.
  PorcelainVase
};
// A colour change applied to an emoji: a golden fried dumpling, a white root, a dark green knot
// of kelp, a brown mushroom cap (red parts only), pickled cabbage, cured meat, a purple sweet
// potato, a fish skinned and ready to cook.
enum class Recolour { None, Golden, Pale, Kelp, BrownCap, Sour, Cured, Purple, Skinned };
// The kind of item, which picks the tile colour.
enum class Kind { Broth, Sauce, Dish, Drink, Room, Business, Branch, Diamond };

struct Picture {
  Kind kind;
  const char* path;  // sprite path below sprites/
  const char* name;  // the item as the player knows it
  Look look;
  char32_t main;
  char32_t extra = 0;  // badge, second of a pair, or what stands on a cabinet's shelves
  Recolour recolour = Recolour::None;
  uint32_t fill = 0;           // a can's paint
  const char* seal = nullptr;  // the character on a branch store's seal
};

// Marks of branch stores drawn instead of taken from the font (private-use code points): a square
// red seal with the city's character cut white, a round one with it standing red, Suzhou's garden
// moon gate, Guangzhou's Canton Tower, Shanghai's Oriental Pearl Tower, Jinan's surging springs,
// Beijing's Tiananmen and a Fujian junk, the sea-going ship of Quanzhou's harbour.
constexpr char32_t kSeal = 0xE100, kMoonGate = 0xE101, kCantonTower = 0xE102, kPearlTower = 0xE103, kSprings = 0xE104,
                   kTiananmen = 0xE105, kRoundSeal = 0xE106, kJunk = 0xE107;

// Every item's picture. Broth bases, sauces, diamond items and branch stores are numbered by
// their place in the catalogue (from 0).
const Picture kPictures[] = {
    // Dipping sauces, each in the dish, bowl, bottle or jar it comes in, with what it is made of.
    {Kind::Sauce, "cai/zhanliao/0", "传统原味料", Look::SesameOilDip, 0},
    {Kind::Sauce, "cai/zhanliao/1", "红油蒜泥料", Look::GarlicChilliOil, U'🧄'},
    {Kind::Sauce, "cai/zhanliao/2", "姜汁保鲜酱", Look::GingerJuice, U'🫚'},
    {Kind::Sauce, "cai/zhanliao/3", "经典麻酱料", Look::SesamePaste, 0},
    {Kind::Sauce, "cai/zhanliao/4", "蒜香蚝油料", Look::OysterSauce, U'🦪'},
    {Kind::Sauce, "cai/zhanliao/5", "辣味素菜酱", Look::SpicyPaste, U'🥬'},
    {Kind::Sauce, "cai/zhanliao/6", "咸香腐乳汁料", Look::FermentedTofu, 0},
    {Kind::Sauce, "cai/zhanliao/7", "超麻辣蘸料", Look::DryDip, 0},
    {Kind::Sauce, "cai/zhanliao/8", "沙茶酱", Look::ShachaTin, U'🦐'},
    {Kind::Sauce, "cai/zhanliao/9", "麻辣牛肉酱", Look::BeefChilliJar, 0},
    // Dishes, in menu order.
    {Kind::Dish, "cai/cai/tudou", "土豆", Look::One, U'🥔'},
    {Kind::Dish, "cai/cai/jinzhengu", "金针菇", Look::Enoki, 0},
    {Kind::Dish, "cai/cai/haidaijie", "海带结", Look::Badge, U'🪢', U'🌊', Recolour::Kelp},
    {Kind::Dish, "cai/cai/guihuachang", "桂花肠", Look::Intestine, 0},
    {Kind::Dish, "cai/cai/haoeryu", "耗儿鱼", Look::One, U'🐟', 0, Recolour::Skinned},
    {Kind::Dish, "cai/cai/maodu", "毛肚", Look::Tripe, 0},
    {Kind::Dish, "cai/cai/jiucai", "韭菜", Look::Chives, 0},
    {Kind::Dish, "cai/cai/nangua", "南瓜", Look::Pumpkin, 0},
    {Kind::Dish, "cai/cai/oupian", "藕片", Look::Lotus, 0},
    {Kind::Dish, "cai/cai/qianyedoufu", "千叶豆腐", Look::TofuSheets, 0},
    {Kind::Dish, "cai/cai/yaxie", "鸭血", Look::DuckBlood, 0},
    {Kind::Dish, "cai/cai/huotui", "火腿", Look::Ham, 0},
    {Kind::Dish, "cai/cai/huanggua", "黄瓜", Look::One, U'🥒'},
    {Kind::Dish, "cai/cai/xianggu", "香菇", Look::One, U'🍄', 0, Recolour::BrownCap},
    {Kind::Dish, "cai/cai/yumi", "玉米", Look::One, U'🌽'},
    {Kind::Dish, "cai/cai/youtiao", "油条", Look::Youtiao, 0},
    {Kind::Dish, "cai/cai/douya", "豆芽", Look::Sprouts, 0},
    {Kind::Dish, "cai/cai/shanyao", "山药", Look::Yam, 0},
    {Kind::Dish, "cai/cai/youyu", "鱿鱼", Look::Squid, 0},
    {Kind::Dish, "cai/cai/yudoufu", "油豆腐", Look::TofuPuffs, 0},
    {Kind::Dish, "cai/cai/baocai", "包菜", Look::Cabbage, 0},
    {Kind::Dish, "cai/cai/baozi", "包子", Look::Bun, 0},
    {Kind::Dish, "cai/cai/bocai", "菠菜", Look::Spinach, 0},
    {Kind::Dish, "cai/cai/danjiao", "蛋饺", Look::EggDumplings, 0},
    {Kind::Dish, "cai/cai/donggua", "冬瓜", Look::WinterMelon, 0},
    {Kind::Dish, "cai/cai/doupi", "豆皮", Look::TofuSkin, 0},
    {Kind::Dish, "cai/cai/hongchang", "红肠", Look::RedSausage, 0},
    {Kind::Dish, "cai/cai/huluobu", "胡萝卜", Look::One, U'🥕'},
    {Kind::Dish, "cai/cai/jizhao", "鸡爪", Look::ChickenFeet, 0},
    {Kind::Dish, "cai/cai/kongxincai", "空心菜", Look::WaterSpinach, 0},
    {Kind::Dish, "cai/cai/lajiao", "辣椒", Look::One, U'🌶'},
    {Kind::Dish, "cai/cai/luobo", "萝卜", Look::Daikon, 0},
    {Kind::Dish, "cai/cai/maodou", "毛豆", Look::Edamame, 0},
    {Kind::Dish, "cai/cai/niurou", "牛排", Look::One, U'🥩'},
    {Kind::Dish, "cai/cai/niurouwan", "牛肉丸", Look::One, U'🧆'},
    {Kind::Dish, "cai/cai/niuwa", "牛蛙", Look::FrogLegs, 0},
    {Kind::Dish, "cai/cai/qiezi", "茄子", Look::One, U'🍆'},
    {Kind::Dish, "cai/cai/qinglajiao", "青椒", Look::One, U'🫑'},
    {Kind::Dish, "cai/cai/qiukui", "秋葵", Look::Okra, 0},
    {Kind::Dish, "cai/cai/roujuan", "肉卷", Look::BeefRolls, 0, U'🐂'},
    {Kind::Dish, "cai/cai/songhuadan", "松花蛋", Look::CenturyEgg, 0},
    {Kind::Dish, "cai/cai/sun", "笋", Look::BambooShoot, 0},
    {Kind::Dish, "cai/cai/surou", "酥肉", Look::Crispy, 0},
    {Kind::Dish, "cai/cai/tianbula", "甜不辣", Look::FishCakes, 0},
    {Kind::Dish, "cai/cai/wandou", "豌豆", Look::Peas, U'🫛'},
    {Kind::Dish, "cai/cai/wawacai", "娃娃菜", Look::BabyCabbage, 0},
    {Kind::Dish, "cai/cai/wucanrou", "午餐肉", Look::Luncheon, 0},
    {Kind::Dish, "cai/cai/wuhuarou", "五花肉", Look::Badge, U'🥓', U'🐷'},
    {Kind::Dish, "cai/cai/xia", "虾", Look::One, U'🦐'},
    {Kind::Dish, "cai/cai/xiajiao", "虾饺", Look::ShrimpDumplings, 0},
    {Kind::Dish, "cai/cai/xiangcai", "香菜", Look::Coriander, 0},
    {Kind::Dish, "cai/cai/xiangchang", "香肠", Look::ChineseSausage, 0},
    {Kind::Dish, "cai/cai/xiaobaicai", "小白菜", Look::One, U'🥬'},
    {Kind::Dish, "cai/cai/xiaoqincai", "小青菜", Look::BokChoy, 0},
    {Kind::Dish, "cai/cai/xiebang", "蟹棒", Look::CrabSticks, 0},
    {Kind::Dish, "cai/cai/xihongshi", "西红柿", Look::One, U'🍅'},
    {Kind::Dish, "cai/cai/xilanhua", "西兰花", Look::One, U'🥦'},
    {Kind::Dish, "cai/cai/yangcong", "洋葱", Look::One, U'🧅'},
    {Kind::Dish, "cai/cai/yangrou", "羊排", Look::Badge, U'🍖', U'🐑'},
    {Kind::Dish, "cai/cai/yangroujuan", "羊肉卷", Look::LambRolls, 0, U'🐑'},
    {Kind::Dish, "cai/cai/youmaicai", "油麦菜", Look::Lettuce, 0},
    {Kind::Dish, "cai/cai/zishu", "紫薯", Look::One, U'🍠', 0, Recolour::Purple},
    {Kind::Dish, "cai/cai/anchundan", "鹌鹑蛋", Look::QuailEggs, 0},
    // Drinks; the last one is the icon of the closing row.
    {Kind::Drink, "cai/yinliao/kuangquanshui", "矿泉水", Look::Bottle, 0, U'💧'},
    {Kind::Drink, "cai/yinliao/xuebi", "雪碧", Look::Can, 0, U'🍋', Recolour::None, 0x2aa84a},
    {Kind::Drink, "cai/yinliao/kele", "可乐", Look::Can, 0, U'🧊', Recolour::None, 0xd82020},
    {Kind::Drink, "cai/yinliao/dounai", "豆奶", Look::Badge, U'🥛', U'🫘'},
    {Kind::Drink, "cai/yinliao/chengzhi", "橙汁", Look::OrangeJuice, 0},
    {Kind::Drink, "cai/yinliao/ningmengzhi", "柠檬汁", Look::Lemonade, 0},
    {Kind::Drink, "cai/yinliao/yezhi", "椰汁", Look::One, U'🥥'},
    {Kind::Drink, "cai/yinliao/suannai", "酸奶", Look::YoghurtJar, 0},
    {Kind::Drink, "cai/yinliao/kafei", "咖啡", Look::One, U'☕'},
    {Kind::Drink, "cai/yinliao/pijiu", "啤酒", Look::One, U'🍺'},
    {Kind::Drink, "cai/yinliao/yinliao", "饮料", Look::Pair, U'🥤', U'🧃'},
    // Room items.
    {Kind::Room, "jiaju/canzhuoyi", "桌椅", Look::Pair, U'🪑', U'🪑'},
    {Kind::Room, "jiaju/shouyintai", "收银台", Look::Badge, U'🧾', U'💴'},
    {Kind::Room, "jiaju/canju", "餐具", Look::Badge, U'🍽', U'🥢'},
    {Kind::Room, "jiaju/zhanliaotai", "蘸料台", Look::Badge, U'🥣', U'🧂'},
    {Kind::Room, "jiaju/qiang", "墙面", Look::One, U'🧱'},
    {Kind::Room, "jiaju/diban", "地板", Look::Floor, 0},
    {Kind::Room, "jiaju/caigui", "菜柜", Look::Cabinet, U'🥬', U'🥕'},
    {Kind::Room, "jiaju/yinliaogui", "饮料柜", Look::Cabinet, U'🥤', U'🧃'},
    {Kind::Room, "jiaju/jiugui", "酒柜", Look::Cabinet, U'🍷', U'🍾'},
    {Kind::Room, "jiaju/zhuangshi", "店内摆件", Look::PorcelainVase, 0, U'🏮'},
    {Kind::Room, "jiaju/kongtiao", "空调", Look::AirCon, U'❄'},
    {Kind::Room, "jiaju/bingxiang", "冰箱", Look::Fridge, U'🧊'},
    {Kind::Room, "jiaju/damen", "店门", Look::One, U'🚪'},
    // Other businesses.
    {Kind::Business, "sheshi/qipaishi", "棋牌室", Look::Badge, U'🀄', U'♟'},
    {Kind::Business, "sheshi/huiyishi", "会议室", Look::Badge, U'💼', U'📊'},
    {Kind::Business, "sheshi/ktv", "KTV", Look::Badge, U'🎤', U'🎶'},
    {Kind::Business, "sheshi/jianshenfang", "健身房", Look::One, U'🏋'},
    {Kind::Business, "sheshi/tingchechang", "停车场", Look::Badge, U'🅿', U'🚗'},
    {Kind::Business, "sheshi/wenquan", "温泉", Look::One, U'♨'},
    {Kind::Business, "sheshi/diaoyu", "垂钓基地", Look::One, U'🎣'},
    {Kind::Business, "sheshi/zhiwuyuan", "植物园", Look::Badge, U'🌳', U'🌷'},
    {Kind::Business, "sheshi/dongwuyuan", "动物园", Look::Badge, U'🦁', U'🦒'},
    {Kind::Business, "sheshi/gaoerfuqiu", "高尔夫俱乐部", Look::One, U'⛳'},
    {Kind::Business, "sheshi/youleyuan", "游乐园", Look::Badge, U'🎢', U'🎡'},
    {Kind::Business, "sheshi/senlin", "大型森林公园", Look::Trio, U'🌲'},
    {Kind::Business, "sheshi/dianying", "影视城", Look::Badge, U'🎬', U'🎥'},
    // Branch stores: our awning over what its city is known for.
    {Kind::Branch, "fendian/0", "济南分店", Look::Shop, 0, kSprings},
    {Kind::Branch, "fendian/1", "泉州分店", Look::Shop, 0, kJunk},
    {Kind::Branch, "fendian/2", "南通分店", Look::Shop, 0, kSeal, Recolour::None, 0, "通"},
    {Kind::Branch, "fendian/3", "佛山分店", Look::Shop, 0, kRoundSeal, Recolour::None, 0, "佛"},
    {Kind::Branch, "fendian/4", "长沙分店", Look::Shop, 0, U'🌶'},
    {Kind::Branch, "fendian/5", "无锡分店", Look::Shop, 0, U'🍑'},
    {Kind::Branch, "fendian/6", "郑州分店", Look::Shop, 0, U'🚄'},
    {Kind::Branch, "fendian/7", "青岛分店", Look::Shop, 0, U'🍺'},
    {Kind::Branch, "fendian/8", "宁波分店", Look::Shop, 0, U'⚓'},
    {Kind::Branch, "fendian/9", "天津分店", Look::Shop, 0, U'🎡'},
    {Kind::Branch, "fendian/10", "南京分店", Look::Shop, 0, U'🦆'},
    {Kind::Branch, "fendian/11", "武汉分店", Look::Shop, 0, U'🌸'},
    {Kind::Branch, "fendian/12", "杭州分店", Look::Shop, 0, U'🍵'},
    {Kind::Branch, "fendian/13", "成都分店", Look::Shop, 0, U'🐼'},
    {Kind::Branch, "fendian/14", "苏州分店", Look::Shop, 0, kMoonGate},
    {Kind::Branch, "fendian/15", "广州分店", Look::Shop, 0, kCantonTower},
    {Kind::Branch, "fendian/16", "重庆分店", Look::Shop, 0, U'🍲'},
    {Kind::Branch, "fendian/17", "深圳分店", Look::Shop, 0, U'🏙'},
    {Kind::Branch, "fendian/18", "上海分店", Look::Shop, 0, kPearlTower},
    {Kind::Branch, "fendian/19", "北京分店", Look::Shop, 0, kTiananmen},
    // Diamond items.
    {Kind::Diamond, "zs/0", "自助结算机器人", Look::Badge, U'🤖', U'🧾'},
    {Kind::Diamond, "zs/1", "发布宣传单", Look::Badge, U'📄', U'📣'},
    {Kind::Diamond, "zs/2", "发布公交车广告", Look::Badge, U'🚌', U'📣'},
    {Kind::Diamond, "zs/3", "发布地铁广告", Look::Badge, U'🚇', U'📣'},
    {Kind::Diamond, "zs/4", "发布电视广告", Look::Badge, U'📺', U'📣'},
    {Kind::Diamond, "zs/5", "请十八线星代言", Look::Badge, U'🙋', U'⭐'},
    {Kind::Diamond, "zs/6", "请三线明星代言", Look::Badge, U'💃', U'⭐'},
    {Kind::Diamond, "zs/7", "请二线明星代言", Look::Badge, U'🕶', U'🌟'},
    {Kind::Diamond, "zs/8", "请一线明星代言", Look::Badge, U'🌟', U'🎖'},
    {Kind::Diamond, "zs/9", "请国际巨星代言3", Look::Badge, U'✈', U'🌟'},
    {Kind::Diamond, "zs/10", "请国际巨星代言2", Look::Badge, U'🌏', U'🌟'},
    {Kind::Diamond, "zs/11", "请国际巨星代言1", Look::Badge, U'🏆', U'🌟'},
    {Kind::Diamond, "zs/12", "请Zorvik代言", Look::Badge, U'👑', U'💎'},
};

// Zodiac signs (xingzuo/).
struct Sign {
  const char* icon;
  const char* name;
};
const Sign kSigns[] = {
    {"shuipingzuo", "水瓶"}, {"shuangyuzuo", "双鱼"}, {"baiyangzuo", "白羊"}, {"jinniuzuo", "金牛"},
    {"shuangzizuo", "双子"}, {"juxiezuo", "巨蟹"},    {"shizizuo", "狮子"},   {"chunvzuo", "处女"},
    {"tianpingzuo", "天秤"}, {"tianxiezuo", "天蝎"},  {"sheshouzuo", "射手"}, {"mojiezuo", "摩羯"},
};
std::string g_root;
int g_count = 0;
std::vector<std::string> g_slices;

void Save(const Canvas& c, const std::string& path) {
  const fs::path file = fs::path(g_root) / "sprites" / (path + ".png");
  fs::create_directories(file.parent_path());
  if (c.SavePng(file.string())) ++g_count;
}

void Slice(const std::string& path, int l, int b, int r, int t) {
  g_slices.push_back(path + " " + std::to_string(l) + " " + std::to_string(b) + " " + std::to_string(r) + " " +
                     std::to_string(t));
}

RGBA Recoloured(Recolour r, RGBA c) {
  switch (r) {
    case Recolour::Golden:  // fried: golden brown
      return Mix(c, Hex(0xd89030), 0.55f);
    case Recolour::Pale:  // a white root
      return Lighten(c, 0.62f);
    case Recolour::Kelp: {
      const float lum = (c.r + c.g + c.b) / 3;
      return {0.12f + lum * 0.25f, 0.3f + lum * 0.45f, 0.1f + lum * 0.25f, c.a};
    }
    case Recolour::BrownCap:
      if (c.r - c.g > 0.2f) {
        const float k = std::min(1.0f, c.r * 1.1f);
        return {0.62f * k, 0.38f * k, 0.2f * k, c.a};
      }
      break;
    case Recolour::Sour: {  // pickled cabbage: pale yellow green
      const float lum = (c.r + c.g + c.b) / 3;
      return {0.78f + lum * 0.2f, 0.8f + lum * 0.18f, 0.5f + lum * 0.3f, c.a};
    }
    case Recolour::Purple:  // purple sweet potato: the red-brown skin and yellow flesh turned purple
      if (c.r > c.b + 0.1f) return {0.45f * c.r + 0.15f, 0.2f * c.g, 0.55f * c.r + 0.25f * c.g, c.a};
      break;
    case Recolour::Skinned:  // the blue of a live fish turned to pale pink flesh
      if (c.b > c.r + 0.1f) {
        const float lum = std::min(1.0f, 0.45f + 0.6f * (c.r + c.g + c.b) / 3);
        return {lum, 0.78f * lum, 0.7f * lum, c.a};
      }
      break;
    case Recolour::Cured:  // cured meat: darker and browner
      return Mix(Darken(c, 0.25f), Hex(0x7a2a14), 0.3f);
    case Recolour::None: break;
  }
  return c;
}

RGBA TileColour(Kind k, int i) {
  switch (k) {
    case Kind::Broth: return Hsv(8.0f + 4.0f * (i % 4), 0.55f, 0.95f);
    case Kind::Sauce: return Hsv(36.0f + 4.0f * (i % 3), 0.55f, 0.95f);
    case Kind::Dish: return Hsv(20.0f + 24.0f * (i % 4), 0.40f, 0.97f);  // warm peach to light green
    case Kind::Drink: return Hsv(192.0f + 6.0f * (i % 4), 0.42f, 0.95f);
    case Kind::Room: return Hsv(30.0f + 4.0f * (i % 3), 0.38f, 0.88f);
    case Kind::Business: return Hsv(140.0f + 8.0f * (i % 4), 0.40f, 0.88f);
    case Kind::Branch: return Hsv(330.0f + 6.0f * (i % 3), 0.35f, 0.95f);
    case Kind::Diamond: return Hsv(265.0f + 8.0f * (i % 3), 0.38f, 0.95f);
  }
  return {1, 1, 1, 1};
}

// A small white plate in the lower right corner carrying a second emoji.
void BadgeAt(Canvas& c, char32_t cp, float size) {
  const float cx = size * 0.74f, cy = size * 0.74f, r = size * 0.19f;
  c.Circle(cx, cy + size * 0.012f, r, Solid({0, 0, 0, 0.22f}));
  c.Circle(cx, cy, r, Solid({1, 1, 1, 0.95f}));
  c.Emoji(cp, cx, cy, size * 0.27f);
}

// A cabinet with a glass door; what it holds stands on its two shelves.
void DrawCabinet(Canvas& c, float s, char32_t a, char32_t b) {
  c.RoundRect(s * 0.22f, s * 0.14f, s * 0.78f, s * 0.88f, s * 0.05f,
              Vertical(s * 0.14f, Hex(0xa86a3a), s * 0.88f, Hex(0x7a4520)));
  c.RoundRect(s * 0.27f, s * 0.19f, s * 0.73f, s * 0.83f, s * 0.03f, Solid(Hex(0xdff2f8)));
  c.Line(s * 0.27f, s * 0.51f, s * 0.73f, s * 0.51f, s * 0.03f, Solid(Hex(0x7a4520)));
  c.Emoji(a, s * 0.39f, s * 0.36f, s * 0.22f);
  c.Emoji(b, s * 0.61f, s * 0.36f, s * 0.22f);
  c.Emoji(b, s * 0.39f, s * 0.68f, s * 0.22f);
  c.Emoji(a, s * 0.61f, s * 0.68f, s * 0.22f);
  c.Polygon({{s * 0.29f, s * 0.80f}, {s * 0.29f, s * 0.62f}, {s * 0.40f, s * 0.21f}, {s * 0.48f, s * 0.21f}},
            Solid({1, 1, 1, 0.35f}));  // a glint on the glass
}

void DrawFood(Canvas& c, const Picture& p, float s);
void DrawSauce(Canvas& c, const Picture& p, float s);
void DrawMark(Canvas& c, const Picture& p, float cx, float cy, float h);

void DrawPicture(Canvas& c, const Picture& p, float s) {
  auto tint = [&p](RGBA k) { return Recoloured(p.recolour, k); };
  const std::function<RGBA(RGBA)> recolour = p.recolour == Recolour::None ? std::function<RGBA(RGBA)>() : tint;
  switch (p.look) {
    case Look::One: c.Emoji(p.main, s / 2, s / 2, s * 0.62f, recolour); break;
    case Look::Badge:
      c.Emoji(p.main, s * 0.45f, s * 0.45f, s * 0.58f, recolour);
      BadgeAt(c, p.extra, s);
      break;
    case Look::Pair:
      c.Emoji(p.main, s * 0.37f, s * 0.40f, s * 0.46f, recolour);
      c.Emoji(p.extra, s * 0.63f, s * 0.61f, s * 0.46f, recolour);
      break;
    case Look::Trio:
      c.Emoji(p.main, s * 0.50f, s * 0.36f, s * 0.40f, recolour);
      c.Emoji(p.main, s * 0.32f, s * 0.63f, s * 0.40f, recolour);
      c.Emoji(p.main, s * 0.68f, s * 0.63f, s * 0.40f, recolour);
      break;
    case Look::Can: {  // a drink can in its colours
      const RGBA paint = Hex(p.fill);
      const float x0 = s * 0.31f, x1 = s * 0.63f, y0 = s * 0.2f, y1 = s * 0.82f;
      c.RoundRect(x0, y0, x1, y1, s * 0.05f, Solid(paint));
      c.FillSdf(
          x0, y0, x1, y1,
          [=](float x, float y) {
            return SdRoundBox(x, y, (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, s * 0.05f);
          },
          [=](float x, float) {  // rounded shading across the can
            const float t = (x - x0) / (x1 - x0);
            return RGBA{1, 1, 1, 0.45f * std::max(0.0f, 1.0f - std::fabs(t - 0.3f) * 5.0f)};
          });
      c.RoundRect(x0, y0, x1, y0 + s * 0.06f, s * 0.03f, Solid(Hex(0xd0d4d8)));
      c.RoundRect(x0, y1 - s * 0.05f, x1, y1, s * 0.025f, Solid(Hex(0xb8bcc0)));
      c.Line(x0 + s * 0.05f, s * 0.52f, x1 - s * 0.05f, s * 0.44f, s * 0.05f, Solid({1, 1, 1, 0.9f}));
      BadgeAt(c, p.extra, s);
      break;
    }
    case Look::Bottle: {  // a bottle of water: clear blue body, blue cap, a label
      const float cx = s * 0.45f;
      c.RoundRect(cx - s * 0.06f, s * 0.12f, cx + s * 0.06f, s * 0.2f, s * 0.02f, Solid(Hex(0x2a6ad0)));
      c.RoundRect(cx - s * 0.05f, s * 0.19f, cx + s * 0.05f, s * 0.28f, s * 0.01f, Solid(Hex(0xcfe8fa, 0.95f)));
      c.RoundRect(cx - s * 0.15f, s * 0.27f, cx + s * 0.15f, s * 0.86f, s * 0.08f,
                  Vertical(s * 0.27f, Hex(0xe6f4ff), s * 0.86f, Hex(0x9ccff2)));
      c.RoundRectOutline(cx - s * 0.15f, s * 0.27f, cx + s * 0.15f, s * 0.86f, s * 0.08f, s * 0.012f,
                         Solid(Hex(0x6aa8dc)));
      c.RoundRect(cx - s * 0.15f, s * 0.48f, cx + s * 0.15f, s * 0.62f, 0, Solid(Hex(0x2a8ae6)));
      c.Line(cx - s * 0.08f, s * 0.34f, cx - s * 0.08f, s * 0.44f, s * 0.025f, Solid({1, 1, 1, 0.8f}));
      BadgeAt(c, p.extra, s);
      break;
    }
    case Look::Shop: {  // a branch store: our awning over its city's mark, large in the shop window
      const float x0 = s * 0.16f, x1 = s * 0.84f;
      c.RoundRect(x0 + s * 0.03f, s * 0.24f, x1 - s * 0.03f, s * 0.86f, s * 0.04f,
                  Vertical(s * 0.24f, Hex(0xfffaf0), s * 0.86f, Hex(0xf0e2cc)));
      c.RoundRectOutline(x0 + s * 0.03f, s * 0.24f, x1 - s * 0.03f, s * 0.86f, s * 0.04f, s * 0.012f,
                         Solid(Hex(0xc8a880)));
      c.RoundRect(x0, s * 0.12f, x1, s * 0.2f, s * 0.02f, Solid(Hex(0xc8321e)));
      for (int k = 0; k < 6; ++k) {  // the awning's scallops, red and white
        const float w = (x1 - x0) / 6, a = x0 + k * w;
        c.RoundRect(a, s * 0.19f, a + w, s * 0.29f, w * 0.45f, Solid(k % 2 == 0 ? Hex(0xe8402a) : Hex(0xffffff)));
      }
      DrawMark(c, p, s * 0.5f, s * 0.575f, s * 0.5f);
      break;
    }
    case Look::Lotus: {  // lotus root slices: pale discs with a ring of holes
      const P centres[] = {{s * 0.40f, s * 0.42f}, {s * 0.60f, s * 0.60f}};
      for (const P& o : centres) {
        const float r = s * 0.22f;
        c.Circle(o.x, o.y + s * 0.015f, r, Solid({0, 0, 0, 0.18f}));
        c.Circle(o.x, o.y, r, Radial(o.x - r * 0.3f, o.y - r * 0.3f, r * 1.3f, Hex(0xfbf1dc), Hex(0xe6cfa6)));
        c.Ring(o.x, o.y, r, s * 0.012f, Solid(Hex(0xc9a878)));
        c.Circle(o.x, o.y, r * 0.16f, Solid(Hex(0xcdb48c)));
        for (int k = 0; k < 7; ++k) {
          const float a = k * 2 * kPi / 7;
          c.Circle(o.x + r * 0.58f * std::cos(a), o.y + r * 0.58f * std::sin(a), r * 0.17f, Solid(Hex(0xcdb48c)));
        }
      }
      break;
    }
    case Look::Bun: {  // a steamed bun: a white dome with pleats gathered at the top
      const float cx = s / 2, cy = s * 0.55f, r = s * 0.28f;
      c.Circle(cx, cy + s * 0.02f, r, Solid({0, 0, 0, 0.18f}));
      c.FillSdf(
          cx - r, cy - r, cx + r, cy + r * 0.8f,
          [=](float x, float y) { return std::max(std::hypot(x - cx, (y - cy) * 1.15f) - r, y - cy - r * 0.75f); },
          Radial(cx - r * 0.3f, cy - r * 0.4f, r * 1.5f, Hex(0xffffff), Hex(0xeadfcc)));
      for (int k = -2; k <= 2; ++k) {
        c.Line(cx + k * r * 0.22f, cy - r * 0.45f + std::abs(k) * r * 0.1f, cx + k * r * 0.06f, cy - r * 0.78f,
               s * 0.014f, Solid(Hex(0xc8b89a)));
      }
      break;
    }
    case Look::Peas:  // green peas in front of a pod
      c.Emoji(p.main, s * 0.45f, s * 0.40f, s * 0.50f);
      for (int k = 0; k < 3; ++k) {
        const float x = s * (0.36f + 0.15f * k), y = s * 0.70f;
        c.Circle(x, y + s * 0.01f, s * 0.08f, Solid({0, 0, 0, 0.2f}));
        c.Circle(x, y, s * 0.08f, Radial(x - s * 0.03f, y - s * 0.03f, s * 0.11f, Hex(0xb8ec70), Hex(0x4aa030)));
      }
      break;
    case Look::Floor:  // wooden floor boards in two tones
      for (int row = 0; row < 4; ++row) {
        const float y0 = s * (0.2f + 0.15f * row);
        const float shift = (row % 2) * s * 0.15f;
        for (int k = -1; k < 3; ++k) {
          const float x0 = s * 0.2f + shift + k * s * 0.3f;
          const float a = std::max(x0, s * 0.2f), b = std::min(x0 + s * 0.29f, s * 0.8f);
          if (b <= a) continue;
          c.RoundRect(a, y0, b, y0 + s * 0.14f, s * 0.015f, Solid((row + k) % 2 == 0 ? Hex(0xc98a4e) : Hex(0xb0733a)));
        }
      }
      break;
    case Look::Cabinet: DrawCabinet(c, s, p.main, p.extra); break;
    case Look::Fridge:  // a tall white fridge with two doors
      c.RoundRect(s * 0.28f, s * 0.12f, s * 0.72f, s * 0.9f, s * 0.06f,
                  Vertical(s * 0.12f, Hex(0xffffff), s * 0.9f, Hex(0xd6dde4)));
      c.RoundRectOutline(s * 0.28f, s * 0.12f, s * 0.72f, s * 0.9f, s * 0.06f, s * 0.015f, Solid(Hex(0x9aa6b2)));
      c.Line(s * 0.28f, s * 0.40f, s * 0.72f, s * 0.40f, s * 0.015f, Solid(Hex(0x9aa6b2)));
      c.Line(s * 0.64f, s * 0.20f, s * 0.64f, s * 0.33f, s * 0.025f, Solid(Hex(0x7a8692)));
      c.Line(s * 0.64f, s * 0.47f, s * 0.64f, s * 0.62f, s * 0.025f, Solid(Hex(0x7a8692)));
      BadgeAt(c, p.main, s);
      break;
    case Look::AirCon:  // a wall unit blowing cold air
      c.RoundRect(s * 0.14f, s * 0.24f, s * 0.86f, s * 0.52f, s * 0.06f,
                  Vertical(s * 0.24f, Hex(0xffffff), s * 0.52f, Hex(0xdde3ea)));
      c.RoundRectOutline(s * 0.14f, s * 0.24f, s * 0.86f, s * 0.52f, s * 0.06f, s * 0.014f, Solid(Hex(0x9aa6b2)));
      c.Line(s * 0.2f, s * 0.46f, s * 0.8f, s * 0.46f, s * 0.02f, Solid(Hex(0x9aa6b2)));
      c.Circle(s * 0.78f, s * 0.32f, s * 0.018f, Solid(Hex(0x2eae5a)));
      for (int k = 0; k < 3; ++k) c.Emoji(p.main, s * (0.3f + 0.2f * k), s * 0.68f + (k % 2) * s * 0.06f, s * 0.18f);
      break;
    default:
      if (p.kind == Kind::Sauce) {
        DrawSauce(c, p, s);
      } else {
        DrawFood(c, p, s);
      }
      break;
  }
}

// ---- Broth bases: the pot from a little above, its soup in the broth's colour, and what makes
// the base its own large in the soup.

// What a pot is made of, and its shape.
enum class Vessel { Steel, Copper, Brass, Clay, Stone, Paper, Shallow, Fondue };
// What floats on the soup, drawn under the ingredients.
enum class Garnish { None, ChilliOil, Scallion, Goji, Pepper, Milky, Grid, Skewers, Ramen, GlassNoodles, Radish, Rice };
// Ingredients drawn instead of taken from the font (private-use code points).
constexpr char32_t kLambRoll = 0xE000, kBeefRoll = 0xE001, kBoneStraw = 0xE002, kSausageSlices = 0xE003,
                   kGoatMeat = 0xE004, kGameMeat = 0xE005;

struct Ingredient {
  char32_t cp = 0;
  Recolour recolour = Recolour::None;
};

struct Broth {
  const char* name;
  Vessel vessel;
  uint32_t soup;
  std::vector<Garnish> garnish;
  std::vector<Ingredient> items;  // the first is the main one, drawn largest
  char32_t tag = 0;               // what the base is named after, small in the top corner
};

// Numbered by their place in the catalogue.
const Broth kBroths[] = {
    {"老北京涮羊肉火锅",
     Vessel::Copper,
     0xf1e3c0,
     {Garnish::Goji, Garnish::Scallion},
     {{kLambRoll}, {kLambRoll}},
     U'🐑'},
    {"内蒙肥羊火锅", Vessel::Steel, 0xb5401f, {Garnish::ChilliOil}, {{kLambRoll}, {U'🌶'}}, U'🐏'},
    {"东北白肉火锅", Vessel::Steel, 0xe6dcc4, {Garnish::GlassNoodles}, {{U'🥬', Recolour::Sour}, {U'🥓'}}},
    {"山东肥牛火锅", Vessel::Steel, 0xe2c488, {Garnish::Scallion}, {{kBeefRoll}, {U'🥜'}}, U'🐂'},
    {"羊蝎子火锅", Vessel::Steel, 0x8e3218, {Garnish::ChilliOil}, {{U'🦴'}, {U'🍖'}}},
    {"四川火锅", Vessel::Steel, 0xd22a16, {Garnish::ChilliOil}, {{U'🌶'}, {U'🌶'}, {U'🫚'}}},
    {"鱼头火锅", Vessel::Clay, 0xd9642a, {Garnish::Scallion}, {{U'🐟', Recolour::Skinned}, {U'🌶'}}},
    {"串串香火锅", Vessel::Steel, 0xc8301a, {Garnish::ChilliOil, Garnish::Skewers}, {{U'🍢'}, {U'🍢'}}},
    {"重庆火锅", Vessel::Steel, 0xb01a10, {Garnish::ChilliOil, Garnish::Grid}, {{U'🌶'}}, U'🔥'},
    {"海鲜火锅", Vessel::Steel, 0xe8e4cc, {Garnish::Scallion}, {{U'🦞'}, {U'🦀'}, {U'🦐'}}},
    {"粥底火锅", Vessel::Clay, 0xf8f4ea, {Garnish::Rice, Garnish::Milky}, {{U'🍚'}, {U'🦐'}}},
    {"豆捞火锅", Vessel::Steel, 0xeee2c2, {Garnish::Scallion}, {{U'🍥'}, {U'🦐'}, {U'🍥'}}},
    {"潮汕牛肉火锅", Vessel::Steel, 0xf0deb2, {Garnish::Radish}, {{U'🥩'}, {U'🧆'}}, U'🐂'},
    {"猪肚鸡火锅",
     Vessel::Steel,
     0xf4ecdc,
     {Garnish::Pepper, Garnish::Goji},
     {{U'🍗'}, {U'🥓', Recolour::Pale}},
     U'🐔'},
    {"钙骨打边炉火锅", Vessel::Steel, 0xf7f0e2, {Garnish::Milky}, {{kBoneStraw}}},
    {"菌菇火锅", Vessel::Clay, 0xb98440, {}, {{U'🍄', Recolour::BrownCap}, {U'🍄'}, {U'🍄', Recolour::Pale}}},
    {"腊排骨火锅", Vessel::Steel, 0xcf9a5c, {Garnish::Scallion}, {{U'🍖', Recolour::Cured}, {U'🍅'}, {U'🌱'}}},
    {"黑山羊火锅", Vessel::Steel, 0x7e5030, {Garnish::Scallion}, {{kGoatMeat}, {U'🌶'}}, U'🐐'},
    {"滇味火锅", Vessel::Steel, 0xd6cd86, {}, {{U'🥬'}, {U'🍄', Recolour::BrownCap}, {U'🥓'}}, U'🌺'},
    {"酸汤鱼火锅", Vessel::Steel, 0xe0501c, {Garnish::Scallion}, {{U'🐟', Recolour::Skinned}, {U'🍅'}, {U'🍅'}}},
    {"菊花火锅", Vessel::Steel, 0xf3ead0, {}, {{U'🌼'}, {U'🌼'}, {U'🦐'}}},
    {"一品锅火锅", Vessel::Clay, 0xa8683a, {}, {{U'🥟', Recolour::Golden}, {U'🥟', Recolour::Golden}, {U'🧈'}}},
    {"本地鸡窝火锅", Vessel::Steel, 0xf0c45c, {Garnish::Scallion}, {{U'🪺'}, {U'🍗'}}},
    {"什锦暖锅火锅", Vessel::Brass, 0xeee0b8, {Garnish::Scallion}, {{U'🥟', Recolour::Golden}, {U'🍤'}}},
    {"八生火锅",
     Vessel::Steel,
     0xf0e6cc,
     {},
     {{U'🦐'},
      {U'🐟', Recolour::Skinned},
      {U'🥩'},
      {U'🦑'},
      {U'🥬'},
      {U'🍄', Recolour::BrownCap},
      {U'🥚'},
      {U'🦪'}}},
    {"三鲜火锅", Vessel::Steel, 0xefe0bc, {Garnish::Scallion}, {{U'🦐'}, {U'🍄', Recolour::BrownCap}, {U'🥚'}}},
    {"湘西狗肉火锅", Vessel::Clay, 0x6e2612, {Garnish::ChilliOil}, {{U'🍖'}, {U'🌶'}, {U'🧄'}}},
    {"湖北野味火锅",
     Vessel::Steel,
     0x9c4620,
     {Garnish::ChilliOil},
     {{kGameMeat}, {U'🌶'}, {U'🍄', Recolour::BrownCap}}},
    {"椰子鸡火锅", Vessel::Steel, 0xfaf5e8, {Garnish::Goji}, {{U'🥥'}, {U'🍗'}}},
    {"韩国石头火锅", Vessel::Stone, 0xd23a18, {Garnish::ChilliOil}, {{U'🍗'}, {U'🌶'}, {U'🥩'}}},
    {"日本锄禾火锅", Vessel::Shallow, 0x7e4822, {}, {{U'🥩'}, {U'🥚'}, {U'🍄', Recolour::BrownCap}}},
    {"日本纸火锅", Vessel::Paper, 0xf1e8d2, {Garnish::Scallion}, {{U'🦐'}, {U'🥩'}, {U'🍄', Recolour::BrownCap}}},
    {"印度咖喱火锅", Vessel::Steel, 0xe3a21c, {}, {{U'🍗'}, {U'🌶'}, {U'🥥'}}},
    {"意大利火锅", Vessel::Steel, 0xf1d88a, {}, {{U'🧈'}, {U'🦐'}, {U'🧅'}}},
    {"瑞士巧克力火锅", Vessel::Fondue, 0x5a2a12, {}, {{U'🍓'}, {U'🍌'}}},
    {"瑞士奶酪火锅", Vessel::Fondue, 0xf2c53a, {}, {{U'🍞'}, {U'🧀'}}},
    {"泰国冰炭火锅", Vessel::Steel, 0xea7a22, {Garnish::Scallion}, {{U'🦐'}, {U'🍋'}, {U'🌶'}}, U'🧊'},
    {"韩国部队火锅", Vessel::Shallow, 0xe2481c, {Garnish::Ramen}, {{kSausageSlices}, {U'🧀'}}},
};

float SdEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry);
}

void Ellipse(Canvas& c, float cx, float cy, float rx, float ry, const Paint& paint) {
  c.FillSdf(
      cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) { return SdEllipse(x, y, cx, cy, rx, ry); }, paint);
}

// A roll of thin-sliced meat seen from its end: meat with thin fat wound in it.
void MeatRoll(Canvas& c, float cx, float cy, float r, RGBA meat) {
  c.Circle(cx, cy + r * 0.15f, r, Solid({0, 0, 0, 0.2f}));
  c.Circle(cx, cy, r, Radial(cx - r * 0.3f, cy - r * 0.3f, r * 1.4f, Lighten(meat, 0.25f), meat));
  c.Ring(cx, cy, r * 0.68f, r * 0.1f, Solid(Hex(0xfbe6e0)));
  c.Ring(cx + r * 0.06f, cy, r * 0.36f, r * 0.1f, Solid(Hex(0xfbe6e0)));
  c.Ring(cx, cy, r, r * 0.06f, Solid(Darken(meat, 0.2f)));
}

// A heap of three rolls.
void MeatRolls(Canvas& c, float x, float y, float h, RGBA meat) {
  const float r = h * 0.24f;
  MeatRoll(c, x, y - h * 0.14f, r, meat);
  MeatRoll(c, x - h * 0.22f, y + h * 0.06f, r, meat);
  MeatRoll(c, x + h * 0.22f, y + h * 0.08f, r, meat);
}

void DrawIngredient(Canvas& c, const Ingredient& it, float x, float y, float h) {
  if (it.cp == kLambRoll) {
    MeatRolls(c, x, y, h, Hex(0xd0706a));
  } else if (it.cp == kBeefRoll) {
    MeatRolls(c, x, y, h, Hex(0xa81822));
  } else if (it.cp == kSausageSlices) {  // sliced sausage, pink discs with a darker skin
    for (int k = 0; k < 4; ++k) {
      const float sx = x + h * (-0.27f + 0.18f * k), sy = y + h * ((k % 2) ? 0.08f : -0.06f), r = h * 0.17f;
      c.Circle(sx, sy + r * 0.15f, r, Solid({0, 0, 0, 0.2f}));
      c.Circle(sx, sy, r, Solid(Hex(0xb83a2a)));
      c.Circle(sx, sy, r * 0.82f, Radial(sx - r * 0.3f, sy - r * 0.3f, r, Hex(0xffb0a0), Hex(0xe87870)));
    }
  } else if (it.cp == kGoatMeat) {  // chunks of black goat: dark meat under its black skin
    const P at[] = {{-0.2f, -0.12f}, {0.16f, -0.14f}, {-0.04f, 0.1f}, {0.28f, 0.1f}};
    for (const P& o : at) {
      const float x0 = x + h * (o.x - 0.16f), y0 = y + h * (o.y - 0.12f), x1 = x0 + h * 0.32f, y1 = y0 + h * 0.24f;
      c.RoundRect(x0, y0 + h * 0.03f, x1, y1 + h * 0.03f, h * 0.06f, Solid({0, 0, 0, 0.25f}));
      c.RoundRect(x0, y0, x1, y1, h * 0.1f, Solid(Hex(0x2a2220)));
      c.RoundRect(x0, y0 + h * 0.07f, x1, y1, h * 0.09f, Vertical(y0 + h * 0.07f, Hex(0xb06a44), y1, Hex(0x7a3e22)));
      c.Line(x0 + h * 0.04f, y0 + h * 0.085f, x1 - h * 0.04f, y0 + h * 0.085f, h * 0.02f, Solid(Hex(0xf0d8c0)));
    }
  } else if (it.cp == kGameMeat) {  // braised game on the bone: glossy dark red-brown pieces
    const P at[] = {{-0.2f, -0.1f}, {0.14f, -0.16f}, {0.0f, 0.1f}, {0.3f, 0.06f}};
    int k = 0;
    for (const P& o : at) {
      const float px = x + h * o.x, py = y + h * o.y, r = h * 0.17f;
      if (k++ % 2 == 0) {  // a bone end sticking out
        c.Line(px, py, px + r * 1.3f, py - r * 1.1f, r * 0.34f, Solid(Hex(0xf4ead8)));
        c.Circle(px + r * 1.35f, py - r * 1.15f, r * 0.26f, Solid(Hex(0xf4ead8)));
      }
      c.Circle(px, py + r * 0.15f, r, Solid({0, 0, 0, 0.25f}));
      c.Circle(px, py, r, Radial(px - r * 0.35f, py - r * 0.35f, r * 1.4f, Hex(0xc05a2a), Hex(0x5a1808)));
      c.Circle(px - r * 0.35f, py - r * 0.35f, r * 0.22f, Solid({1, 1, 1, 0.35f}));
    }
  } else if (it.cp == kBoneStraw) {  // a marrow bone with a straw in it
    c.Emoji(U'🦴', x, y, h);
    c.Line(x + h * 0.05f, y - h * 0.05f, x + h * 0.3f, y - h * 0.62f, h * 0.07f, Solid(Hex(0xe83a3a)));
    c.Line(x + h * 0.3f, y - h * 0.62f, x + h * 0.42f, y - h * 0.66f, h * 0.07f, Solid(Hex(0xe83a3a)));
  } else {
    auto tint = [&it](RGBA k) { return Recoloured(it.recolour, k); };
    c.Emoji(it.cp, x, y, h, it.recolour == Recolour::None ? std::function<RGBA(RGBA)>() : tint);
  }
}

struct Metal {
  RGBA light, dark, rim;
};

Metal MetalOf(Vessel v) {
  switch (v) {
    case Vessel::Copper: return {Hex(0xe08a48), Hex(0x8a3e14), Hex(0xf2b070)};
    case Vessel::Brass: return {Hex(0xe8c060), Hex(0x8a6418), Hex(0xf6dc88)};
    case Vessel::Clay: return {Hex(0xc89468), Hex(0x6e4424), Hex(0x8a5a34)};
    case Vessel::Stone: return {Hex(0x5a524c), Hex(0x201a18), Hex(0x6a625c)};
    case Vessel::Fondue: return {Hex(0xe05a3a), Hex(0x8a1e10), Hex(0xf07a5a)};
    case Vessel::Paper:
    case Vessel::Shallow: return {Hex(0x5a5a62), Hex(0x1e1e24), Hex(0x74747c)};
    case Vessel::Steel: break;
  }
  return {Hex(0x8a8e96), Hex(0x3a3c44), Hex(0xc4c8d0)};
}

void DrawBroth(Canvas& c, const Broth& b, float s) {
  const Metal m = MetalOf(b.vessel);
  const bool shallow = b.vessel == Vessel::Shallow;
  const float cx = s * 0.5f, rimY = s * (shallow ? 0.54f : 0.52f), rx = s * 0.38f, ry = s * 0.2f;
  const float depth = s * (shallow ? 0.16f : 0.28f);
  const float srx = rx - s * 0.035f, sry = ry - s * 0.028f;  // the soup inside the rim
  auto soupSdf = [=](float x, float y) { return SdEllipse(x, y, cx, rimY, srx, sry); };
  const RGBA soup = Hex(b.soup);

  // Under the pot: its shadow, a board under a stone bowl, a flame under a fondue pot.
  Ellipse(c, cx, rimY + depth * 0.95f, rx * 0.95f, s * 0.05f, Solid({0, 0, 0, 0.22f}));
  if (b.vessel == Vessel::Stone)
    c.RoundRect(s * 0.1f, rimY + depth * 0.55f, s * 0.9f, rimY + depth * 1.05f, s * 0.03f, Solid(Hex(0xa8703c)));
  if (b.vessel == Vessel::Fondue) {
    c.Line(cx - rx * 0.7f, rimY + depth * 0.6f, cx - rx * 0.8f, rimY + depth * 1.05f, s * 0.025f, Solid(Hex(0x3a3a3a)));
    c.Line(cx + rx * 0.7f, rimY + depth * 0.6f, cx + rx * 0.8f, rimY + depth * 1.05f, s * 0.025f, Solid(Hex(0x3a3a3a)));
    c.Emoji(U'🔥', cx, rimY + depth * 0.98f, s * 0.16f);
  }
  // Handles either side, or a long one on a fondue pot.
  if (b.vessel == Vessel::Fondue) {
    c.Line(cx + rx * 0.9f, rimY + s * 0.04f, s * 0.97f, rimY - s * 0.06f, s * 0.04f, Solid(m.dark));
  } else if (b.vessel != Vessel::Stone && b.vessel != Vessel::Paper) {
    for (int side : {-1, 1})
      c.Ring(cx + side * (rx + s * 0.015f), rimY + s * 0.03f, s * 0.05f, s * 0.022f, Solid(m.dark));
  }
  // The body: the lower half of a deep ellipse, lit from the top left.
  const float bodyDepth = b.vessel == Vessel::Fondue ? depth * 0.8f : depth;
  c.FillSdf(
      cx - rx, rimY, cx + rx, rimY + bodyDepth,
      [=](float x, float y) { return std::max(SdEllipse(x, y, cx, rimY, rx, bodyDepth), rimY - y); },
      [=](float x, float y) {
        const RGBA v = Mix(m.light, m.dark, std::min(1.0f, (y - rimY) / bodyDepth * 0.8f));
        return Mix(v, m.dark, std::min(1.0f, std::fabs(x - cx + rx * 0.3f) / rx * 0.6f));
      });
  if (b.vessel == Vessel::Stone) {  // the grain of the stone
    for (int k = 0; k < 14; ++k)
      c.Circle(cx + rx * (-0.8f + 0.12f * k), rimY + depth * (0.2f + 0.45f * ((k * 7) % 5) / 5.0f), s * 0.008f,
               Solid(Hex(0x8a827a)));
  }
  // The rim, or the folded paper of a paper pot, then the soup.
  if (b.vessel == Vessel::Paper) {
    c.Polygon({{cx - rx - s * 0.06f, rimY - s * 0.04f},
               {cx - rx * 0.35f, rimY - ry - s * 0.05f},
               {cx, rimY - ry + s * 0.01f},
               {cx + rx * 0.35f, rimY - ry - s * 0.05f},
               {cx + rx + s * 0.06f, rimY - s * 0.04f},
               {cx + rx * 0.5f, rimY + ry + s * 0.04f},
               {cx - rx * 0.5f, rimY + ry + s * 0.04f}},
              Vertical(rimY - ry, Hex(0xffffff), rimY + ry, Hex(0xe4e0da)));
  } else {
    Ellipse(c, cx, rimY, rx, ry, Solid(m.rim));
  }
  c.FillSdf(cx - srx, rimY - sry, cx + srx, rimY + sry, soupSdf,
            Radial(cx - srx * 0.35f, rimY - sry * 0.45f, srx * 1.3f, Lighten(soup, 0.22f), Darken(soup, 0.08f)));

  // What floats on the soup, kept inside it.
  auto dot = [&](float x, float y, float r, RGBA k) {
    c.FillSdf(
        x - r, y - r, x + r, y + r,
        [=](float px, float py) { return std::max(std::hypot(px - x, py - y) - r, soupSdf(px, py)); }, Solid(k));
  };
  auto strand = [&](float y0, float amp, float phase, float w, RGBA k) {
    c.FillSdf(
        cx - srx, rimY - sry, cx + srx, rimY + sry,
        [=](float px, float py) {
          const float yy = y0 + amp * std::sin(px / s * 38.0f + phase);
          return std::max(std::fabs(py - yy) - w, soupSdf(px, py));
        },
        Solid(k));
  };
  // A fixed scatter of points over the soup (the same for every tile, so each stays as drawn).
  auto scatter = [&](int n, int seed, const std::function<void(float, float, int)>& at) {
    for (int k = 0; k < n; ++k) {
      const float a = (k * 2.39996f) + seed, rr = std::sqrt((k + 0.5f) / n) * 0.9f;
      at(cx + srx * rr * std::cos(a), rimY + sry * rr * std::sin(a), k);
    }
  };
  for (Garnish g : b.garnish) {
    switch (g) {
      case Garnish::ChilliOil:  // red oil pools, chilli flakes and peppercorns
        scatter(9, 1, [&](float x, float y, int) { dot(x, y, s * 0.03f, Lighten(soup, 0.35f)); });
        scatter(14, 2, [&](float x, float y, int k) {
          dot(x, y, s * (k % 2 ? 0.014f : 0.02f), k % 3 == 0 ? Hex(0x4a1a0a) : Hex(0xff4a20));
        });
        break;
      case Garnish::Scallion:
        scatter(10, 3, [&](float x, float y, int) {
          dot(x, y, s * 0.018f, Hex(0x4aa83a));
          dot(x, y, s * 0.007f, Hex(0xd8f0b0));
        });
        break;
      case Garnish::Goji: scatter(8, 4, [&](float x, float y, int) { dot(x, y, s * 0.016f, Hex(0xe0301a)); }); break;
      case Garnish::Pepper: scatter(24, 5, [&](float x, float y, int) { dot(x, y, s * 0.007f, Hex(0x2a2420)); }); break;
      case Garnish::Milky:
        scatter(12, 6, [&](float x, float y, int k) { dot(x, y, s * (0.01f + 0.006f * (k % 3)), Hex(0xffffff)); });
        break;
      case Garnish::Rice: scatter(40, 7, [&](float x, float y, int) { dot(x, y, s * 0.008f, Hex(0xfffdf6)); }); break;
      case Garnish::Grid: {  // the nine-grid of a Chongqing pot
        const RGBA k = m.rim;
        for (int side : {-1, 1}) {
          const float gx = cx + side * srx / 3, gy = rimY + side * sry / 3;
          c.FillSdf(
              gx - s * 0.02f, rimY - sry, gx + s * 0.02f, rimY + sry,
              [=](float px, float py) { return std::max(std::fabs(px - gx) - s * 0.012f, soupSdf(px, py)); }, Solid(k));
          c.FillSdf(
              cx - srx, gy - s * 0.02f, cx + srx, gy + s * 0.02f,
              [=](float px, float py) { return std::max(std::fabs(py - gy) - s * 0.01f, soupSdf(px, py)); }, Solid(k));
        }
        break;
      }
      case Garnish::Skewers:  // bamboo sticks standing out of the pot
        for (int k = -2; k <= 2; ++k)
          c.Line(cx + k * s * 0.07f, rimY + s * 0.02f, cx + k * s * 0.13f, s * 0.1f, s * 0.016f, Solid(Hex(0xd8b878)));
        break;
      case Garnish::Ramen:
        for (int k = 0; k < 5; ++k)
          strand(rimY - sry * 0.5f + k * sry * 0.22f, s * 0.012f, k * 1.7f, s * 0.007f, Hex(0xf4d25a));
        break;
      case Garnish::GlassNoodles:
        for (int k = 0; k < 5; ++k)
          strand(rimY - sry * 0.4f + k * sry * 0.2f, s * 0.01f, k * 2.1f, s * 0.005f, Hex(0xfcfcf6, 0.9f));
        break;
      case Garnish::Radish:
        scatter(6, 8, [&](float x, float y, int) {
          dot(x, y, s * 0.05f, Hex(0xdfe8c8));
          dot(x, y, s * 0.04f, Hex(0xfbfbf2));
        });
        break;
      case Garnish::None: break;
    }
  }

  // The chimney of a charcoal pot stands in the middle, the ingredients either side of it.
  const bool chimney = b.vessel == Vessel::Copper || b.vessel == Vessel::Brass;
  if (chimney) {
    const float top = s * 0.17f;
    c.Polygon(
        {{cx - s * 0.05f, top},
         {cx + s * 0.05f, top},
         {cx + s * 0.1f, rimY + s * 0.03f},
         {cx - s * 0.1f, rimY + s * 0.03f}},
        [=](float x, float) { return Mix(m.rim, m.dark, std::min(1.0f, std::fabs(x - cx + s * 0.03f) / (s * 0.1f))); });
    Ellipse(c, cx, top, s * 0.085f, s * 0.03f, Solid(m.dark));
    Ellipse(c, cx, top, s * 0.06f, s * 0.02f, Radial(cx, top, s * 0.06f, Hex(0xffd040), Hex(0xe04010)));
  }
  // The ingredients, back ones first; the first is the largest.
  const std::size_t n = b.items.size();
  if (n >= 6) {  // many small ones round the pot
    for (std::size_t k = 0; k < n; ++k) {
      const float a = kPi + k * 2 * kPi / n;
      DrawIngredient(c, b.items[k], cx + srx * 0.62f * std::cos(a), rimY - s * 0.03f + sry * 0.7f * std::sin(a),
                     s * 0.2f);
    }
  } else if (chimney) {
    for (std::size_t k = 0; k < n && k < 2; ++k)
      DrawIngredient(c, b.items[k], cx + (k == 0 ? -1 : 1) * srx * 0.58f, rimY - s * 0.02f, s * 0.3f);
  } else {
    struct Spot {
      float x, y, h;
    };
    const Spot one[] = {{0.5f, -0.09f, 0.46f}};
    const Spot two[] = {{0.42f, -0.1f, 0.42f}, {0.68f, -0.01f, 0.3f}};
    const Spot three[] = {{0.44f, -0.11f, 0.4f}, {0.7f, -0.04f, 0.28f}, {0.3f, 0.03f, 0.24f}};
    const Spot* spots = n == 1 ? one : (n == 2 ? two : three);
    for (std::size_t k = 0; k < n && k < 3; ++k) {
      const Spot& p = spots[k];
      const float x = s * p.x, y = rimY + s * p.y;
      if (b.vessel == Vessel::Fondue)  // on a long fork
        c.Line(x, y, x + s * 0.22f, y - s * 0.3f, s * 0.014f, Solid(Hex(0x9aa0a8)));
      DrawIngredient(c, b.items[k], x, y, s * p.h);
    }
  }
  // The front lip of the rim, over the bottom of what is in the pot.
  if (b.vessel != Vessel::Paper) {
    c.FillSdf(
        cx - rx, rimY, cx + rx, rimY + ry,
        [=](float x, float y) {
          return std::max({SdEllipse(x, y, cx, rimY, rx, ry), -soupSdf(x, y), rimY + sry * 0.3f - y});
        },
        Solid(m.rim));
  }
  if (b.tag != 0) {
    c.Circle(s * 0.8f, s * 0.21f, s * 0.12f, Solid({1, 1, 1, 0.9f}));
    c.Emoji(b.tag, s * 0.8f, s * 0.21f, s * 0.18f);
  }
}

// ---- Dishes drawn where no emoji shows the food as it goes into a hot pot.

// A leaf or stem shape along a->b: widest (w) in its middle, pointed at both ends.
void Leaf(Canvas& c, P a, P b, float w, const Paint& paint) {
  const float x0 = std::min(a.x, b.x) - w, x1 = std::max(a.x, b.x) + w;
  const float y0 = std::min(a.y, b.y) - w, y1 = std::max(a.y, b.y) + w;
  c.FillSdf(
      x0, y0, x1, y1,
      [=](float x, float y) {
        const float bx = b.x - a.x, by = b.y - a.y, len2 = bx * bx + by * by;
        const float t = std::clamp(((x - a.x) * bx + (y - a.y) * by) / len2, 0.0f, 1.0f);
        const float d = std::hypot(x - a.x - bx * t, y - a.y - by * t);
        return d - w * std::sin(kPi * t) - 0.3f;
      },
      paint);
}

// A cube seen from a little above: top, left and right faces.
void Cube(Canvas& c, float cx, float cy, float e, RGBA colour) {
  const float h = e * 0.5f;
  c.Polygon({{cx, cy - h}, {cx + e, cy - h * 0.5f}, {cx, cy}, {cx - e, cy - h * 0.5f}}, Solid(Lighten(colour, 0.25f)));
  c.Polygon({{cx - e, cy - h * 0.5f}, {cx, cy}, {cx, cy + e}, {cx - e, cy + e - h * 0.5f}}, Solid(colour));
  c.Polygon({{cx + e, cy - h * 0.5f}, {cx, cy}, {cx, cy + e}, {cx + e, cy + e - h * 0.5f}},
            Solid(Darken(colour, 0.18f)));
}

// A round plate seen from above, for food that needs one, centred on (x, y) of the tile.
void FoodPlate(Canvas& c, float s, float x = 0.5f, float y = 0.57f) {
  Ellipse(c, s * x, s * (y + 0.03f), s * 0.36f, s * 0.22f, Solid({0, 0, 0, 0.15f}));
  Ellipse(c, s * x, s * y, s * 0.36f, s * 0.22f, Solid(Hex(0xffffff)));
  Ellipse(c, s * x, s * y, s * 0.27f, s * 0.15f, Solid(Hex(0xe8eef4)));
}

// A stalk along a->b whose half width runs from w0 at a to w1 at b (a root, a pod, a stem).
void Taper(Canvas& c, P a, P b, float w0, float w1, const Paint& paint) {
  const float w = std::max(w0, w1);
  c.FillSdf(
      std::min(a.x, b.x) - w, std::min(a.y, b.y) - w, std::max(a.x, b.x) + w, std::max(a.y, b.y) + w,
      [=](float x, float y) {
        const float bx = b.x - a.x, by = b.y - a.y;
        const float t = std::clamp(((x - a.x) * bx + (y - a.y) * by) / (bx * bx + by * by), 0.0f, 1.0f);
        return std::hypot(x - a.x - bx * t, y - a.y - by * t) - (w0 + (w1 - w0) * t);
      },
      paint);
}

// A fixed scatter of n points over an ellipse (the same every run, so each tile stays as drawn).
void Scatter(int n, float cx, float cy, float rx, float ry, const std::function<void(float, float, int)>& at) {
  for (int k = 0; k < n; ++k) {
    const float a = k * 2.39996f, rr = std::sqrt((k + 0.5f) / n);
    at(cx + rx * rr * std::cos(a), cy + ry * rr * std::sin(a), k);
  }
}

// The upper half of a disc, its straight edge along y = cy (a folded dumpling).
void HalfDisc(Canvas& c, float cx, float cy, float r, const Paint& paint) {
  c.FillSdf(
      cx - r, cy - r, cx + r, cy, [=](float x, float y) { return std::max(std::hypot(x - cx, y - cy) - r, y - cy); },
      paint);
}

// A slab seen from a little above and to the left: its top, front and right side, edges drawn darker.
void Slab(Canvas& c, float x0, float y0, float w, float h, float d, RGBA colour) {
  const P top[] = {{x0, y0}, {x0 + w, y0}, {x0 + w + d, y0 - d * 0.7f}, {x0 + d, y0 - d * 0.7f}};
  const P side[] = {{x0 + w, y0}, {x0 + w + d, y0 - d * 0.7f}, {x0 + w + d, y0 - d * 0.7f + h}, {x0 + w, y0 + h}};
  const P front[] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
  c.Polygon({std::begin(top), std::end(top)}, Solid(Lighten(colour, 0.35f)));
  c.Polygon({std::begin(side), std::end(side)}, Solid(Darken(colour, 0.12f)));
  c.Polygon({std::begin(front), std::end(front)}, Solid(colour));
  const RGBA edge = Darken(colour, 0.2f);
  for (const auto* face : {top, side, front})
    for (int k = 0; k < 4; ++k)
      c.Line(face[k].x, face[k].y, face[(k + 1) % 4].x, face[(k + 1) % 4].y, d * 0.05f, Solid(edge));
}

// A white dish seen from above with a coloured rim, the sauce in it; returns the sauce's radius.
float TopDish(Canvas& c, float cx, float cy, float r, RGBA sauce, RGBA rim) {
  c.Circle(cx, cy + r * 0.08f, r, Solid({0, 0, 0, 0.2f}));
  c.Circle(cx, cy, r, Radial(cx - r * 0.4f, cy - r * 0.4f, r * 1.6f, Hex(0xffffff), Hex(0xd8dde6)));
  c.Ring(cx, cy, r, r * 0.05f, Solid(rim));
  const float in = r * 0.76f;
  c.Circle(cx, cy, in, Radial(cx - in * 0.3f, cy - in * 0.3f, in * 1.3f, Lighten(sauce, 0.2f), Darken(sauce, 0.12f)));
  return in;
}

// A small white bowl with a blue band seen from a little above, the sauce in its opening
// (centred on cx, cy; the opening is rx * 0.88 by rx * 0.31).
void DipBowl(Canvas& c, float cx, float cy, float rx, RGBA sauce) {
  const float ry = rx * 0.4f, depth = rx * 0.85f;
  Ellipse(c, cx, cy + depth, rx * 0.75f, ry * 0.45f, Solid({0, 0, 0, 0.22f}));
  auto body = [=](float x, float y) { return std::max(SdEllipse(x, y, cx, cy, rx, depth), cy - y); };
  c.FillSdf(cx - rx, cy, cx + rx, cy + depth, body,
            Radial(cx - rx * 0.4f, cy + depth * 0.2f, rx * 1.7f, Hex(0xffffff), Hex(0xc4ccd8)));
  c.FillSdf(
      cx - rx, cy, cx + rx, cy + depth,
      [=](float x, float y) {
        return std::max({body(x, y), cy + depth * 0.3f - y, y - cy - depth * 0.45f});
      },
      Solid(Hex(0x3c78c8)));
  Ellipse(c, cx, cy, rx, ry, Solid(Hex(0xf6f8fb)));
  Ellipse(c, cx, cy, rx * 0.88f, ry * 0.78f,
          Radial(cx - rx * 0.3f, cy - ry * 0.3f, rx, Lighten(sauce, 0.2f), Darken(sauce, 0.1f)));
}

// A ring of chilli cut across: its skin, the paler flesh and a few seeds.
void ChilliRing(Canvas& c, float x, float y, float r, RGBA skin) {
  c.Circle(x, y, r, Solid(skin));
  c.Circle(x, y, r * 0.62f, Solid(Lighten(skin, 0.45f)));
  c.Circle(x - r * 0.2f, y, r * 0.14f, Solid(Hex(0xf8e8a0)));
  c.Circle(x + r * 0.2f, y + r * 0.1f, r * 0.14f, Solid(Hex(0xf8e8a0)));
}

// A slice of citrus: rind, pith and segments.
void CitrusSlice(Canvas& c, float x, float y, float r, RGBA rind, RGBA flesh) {
  c.Circle(x, y, r, Solid(rind));
  c.Circle(x, y, r * 0.86f, Solid(Hex(0xfff8e0)));
  c.Circle(x, y, r * 0.78f, Solid(flesh));
  for (int k = 0; k < 8; ++k) {
    const float a = k * kPi / 4;
    c.Line(x, y, x + r * 0.78f * std::cos(a), y + r * 0.78f * std::sin(a), r * 0.08f, Solid(Hex(0xfff8e0)));
  }
}

// The colours of a meat rolled from thin slices, and how its fat shows.
struct Marbling {
  RGBA light, meat, dark, fat;
  bool along;  // fat in streaks along the roll, not veins across it
  float face;  // how wide the curled end shows, against the roll's half thickness (more when it faces us)
};
// A curl of thin-sliced meat lying on its side from a to b (half thickness r): the meat shaded
// round the roll, its fat across it as marbling (beef) or wound along it in streaks (lamb), and
// the slice's curled edge spiralling at the b end. `seed` varies one roll from the next.
void MeatCurl(Canvas& c, P a, P b, float r, const Marbling& m, int seed) {
  const float len = std::hypot(b.x - a.x, b.y - a.y);
  const P u{(b.x - a.x) / len, (b.y - a.y) / len}, n{-u.y, u.x};
  const float x0 = std::min(a.x, b.x) - r * 1.2f, x1 = std::max(a.x, b.x) + r * 1.2f;
  const float y0 = std::min(a.y, b.y) - r * 1.2f, y1 = std::max(a.y, b.y) + r * 1.6f;
  // Where a point lies on the roll: t along it (0 at a, 1 at b), v across it (-1 to 1, top first).
  auto across = [=](float x, float y) {
    const float v = ((x - a.x) * n.x + (y - a.y) * n.y) / r;
    return n.y > 0 ? v : -v;
  };
  auto along = [=](float x, float y) { return ((x - a.x) * u.x + (y - a.y) * u.y) / len; };
  // A slice rolled loosely: a little thicker and thinner along its length.
  auto body = [=](float x, float y) {
    return SdSegment(x, y, a, b) - r * (1 + 0.07f * std::sin(along(x, y) * len / r * 1.3f + seed * 2.0f));
  };
  c.FillSdf(
      x0, y0, x1, y1, [=](float x, float y) { return SdSegment(x, y - r * 0.3f, a, b) - r; }, Solid({0, 0, 0, 0.2f}));
  c.FillSdf(x0, y0, x1, y1, body, [=](float x, float y) {
    const float v = across(x, y);
    return v < -0.3f ? Mix(m.light, m.meat, (v + 1) / 0.7f) : Mix(m.meat, m.dark, (v + 0.3f) / 1.3f);
  });
  if (m.along) {  // lamb: layers of fat wound with the meat, seen as streaks down the roll
    for (int k = 0; k < 4; ++k) {
      const float v0 = -0.72f + 0.46f * k, wob = 0.1f + 0.04f * ((k + seed) % 3);
      c.FillSdf(
          x0, y0, x1, y1,
          [=](float x, float y) {
            const float t = along(x, y), v = across(x, y);
            const float line = v - v0 - wob * std::sin(t * 9.0f + k * 1.7f + seed);
            return std::max(std::fabs(line) * r - r * (0.09f + 0.05f * ((k + seed) % 2)), body(x, y));
          },
          Solid(m.fat));
    }
  } else {  // beef: thin white veins of fat winding through the red meat, and flecks between them
    c.FillSdf(
        x0, y0, x1, y1,
        [=](float x, float y) {
          const float t = along(x, y) * len / r, v = across(x, y);
          const float lace = std::sin(t * 1.6f + 1.9f * std::sin(v * 2.2f + seed)) +
                             0.6f * std::sin(v * 3.4f - t * 0.9f + seed * 1.3f);
          return std::max((std::fabs(lace) - 0.2f) * r * 0.3f, body(x, y));
        },
        Solid(m.fat));
    for (int k = 0; k < 6; ++k) {
      const float t = (k + 0.5f) / 6, v = 0.6f * std::sin(k * 2.6f + seed);
      c.Circle(a.x + u.x * len * t + n.x * r * v, a.y + u.y * len * t + n.y * r * v, r * 0.09f, Solid(m.fat));
    }
  }
  // The slice's outer edge, lying along the roll a little below its middle.
  c.FillSdf(
      x0, y0, x1, y1,
      [=](float x, float y) {
        const float t = along(x, y), v = across(x, y);
        const float edge = v - 0.42f - 0.1f * std::sin(t * 13.0f + seed);
        return std::max(std::fabs(edge) * r - r * 0.06f, body(x, y) + r * 0.1f);
      },
      Solid(Darken(m.dark, 0.15f)));
  // The curled end: the slice wound round itself.
  const float ex = r * m.face;
  auto end = [=](float x, float y) {
    const float du = (x - b.x) * u.x + (y - b.y) * u.y, dv = (x - b.x) * n.x + (y - b.y) * n.y;
    return (std::hypot(du / ex, dv / r) - 1) * ex;
  };
  c.FillSdf(b.x - r * 1.1f, b.y - r * 1.1f, b.x + r * 1.1f, b.y + r * 1.1f, end, Solid(m.dark));
  c.FillSdf(
      b.x - r * 1.1f, b.y - r * 1.1f, b.x + r * 1.1f, b.y + r * 1.1f,
      [=](float x, float y) {
        const float du = (x - b.x) * u.x + (y - b.y) * u.y, dv = (x - b.x) * n.x + (y - b.y) * n.y;
        const float rr = std::hypot(du / ex, dv / r), ang = std::atan2(dv / r, du / ex);
        // An arm of the spiral every 0.3 of the radius.
        const float turn = rr / 0.3f - ang / (2 * kPi);
        return std::max((std::fabs(turn - std::round(turn)) - 0.18f) * ex * 0.3f, end(x, y) + ex * 0.08f);
      },
      Solid(m.fat));
  c.FillSdf(
      x0, y0, x1, y1, [=](float x, float y) { return std::fabs(body(x, y)) - r * 0.05f; }, Solid(Darken(m.dark, 0.2f)));
  c.Line(a.x - n.x * r * 0.55f + u.x * r, a.y - n.y * r * 0.55f + u.y * r, b.x - n.x * r * 0.55f - u.x * r * 1.2f,
         b.y - n.y * r * 0.55f - u.y * r * 1.2f, r * 0.16f, Solid({1, 1, 1, 0.3f}));  // the shine of raw meat
}

// One chicken foot with its pad at `at` and its toes pointing along angle `dir`: a length of scaly
// leg cut clean, three long front toes with knobbly joints and dark nails, the small back toe.
// Drawn twice: a darker outline a little larger, then the pale skin.
void ChickenFoot(Canvas& c, P at, float dir, float k) {
  auto point = [&](float a, float d) { return P{at.x + d * k * std::cos(a), at.y + d * k * std::sin(a)}; };
  const P leg = point(dir + kPi, 0.3f);
  auto toe = [&](int t, int j) {  // joint j (1 to 3) of toe t (-1 to 1), bending a little inwards
    const float a = dir + t * 0.72f, length = t == 0 ? 0.42f : 0.36f;
    return point(a - 0.06f * t * j, length * j / 3);
  };
  for (int pass = 0; pass < 2; ++pass) {
    const float grow = pass == 0 ? k * 0.02f : 0;
    const Paint skin = Solid(pass == 0 ? Hex(0xa8783e) : Hex(0xf6da96));
    Taper(c, leg, at, k * 0.05f + grow, k * 0.056f + grow, skin);
    for (int t = -1; t <= 1; ++t) {
      P last = at;
      for (int j = 1; j <= 3; ++j) {
        const P joint = toe(t, j);
        const float w = k * (0.04f - 0.005f * j) + grow;
        c.Line(last.x, last.y, joint.x, joint.y, w * 2, skin);
        if (j < 3) c.Circle(joint.x, joint.y, w * 1.3f, skin);  // a knuckle
        last = joint;
      }
    }
    const P back = point(dir + kPi * 0.72f, 0.14f);
    Taper(c, at, back, k * 0.032f + grow, k * 0.02f + grow, skin);
    c.Circle(at.x, at.y, k * 0.07f + grow, skin);
  }
  for (int t = -1; t <= 1; ++t) {  // the nails, and the creases across the joints
    const P end = toe(t, 3), before = toe(t, 2);
    const float dx = end.x - before.x, dy = end.y - before.y, d = std::hypot(dx, dy);
    c.Line(end.x, end.y, end.x + dx / d * k * 0.05f, end.y + dy / d * k * 0.05f, k * 0.028f, Solid(Hex(0x8a6a48)));
    for (int j = 1; j <= 2; ++j) {
      const P joint = toe(t, j);
      c.Line(joint.x - dy / d * k * 0.03f, joint.y + dx / d * k * 0.03f, joint.x + dy / d * k * 0.03f,
             joint.y - dx / d * k * 0.03f, k * 0.01f, Solid(Hex(0xd8b070)));
    }
  }
  const float lx = at.x - leg.x, ly = at.y - leg.y, ll = std::hypot(lx, ly);
  for (int j = 1; j <= 4; ++j) {  // the scales round the leg
    const P m{leg.x + lx * j / 5.5f, leg.y + ly * j / 5.5f};
    c.Line(m.x - ly / ll * k * 0.04f, m.y + lx / ll * k * 0.04f, m.x + ly / ll * k * 0.04f, m.y - lx / ll * k * 0.04f,
           k * 0.01f, Solid(Hex(0xd8b070)));
  }
  c.Circle(at.x - k * 0.02f, at.y - k * 0.02f, k * 0.025f, Solid(Hex(0xfffaea)));  // the light on the pad
  Ellipse(c, leg.x, leg.y, k * 0.045f, k * 0.045f, Solid(Hex(0xf2d8cc)));          // the cut end of the leg
}

void DrawFood(Canvas& c, const Picture& p, float s) {
  switch (p.look) {
    case Look::Enoki: {  // a bundle of long ivory stems with tiny caps, tied at the root
      for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < 9; ++k) {
          const float t = (k - 4) / 4.0f, top = s * (0.2f + 0.05f * std::fabs(t)), x = s * (0.5f + 0.22f * t);
          const P root{s * (0.5f + 0.06f * t), s * 0.8f};
          if (pass == 0) {
            c.Line(root.x, root.y, x, top, s * 0.036f, Solid(Hex(0xc8b48a)));
            Ellipse(c, x, top, s * 0.042f, s * 0.032f, Solid(Hex(0xa88a58)));
          } else {
            c.Line(root.x, root.y, x, top, s * 0.022f, Solid(Hex(0xfffaea)));
            Ellipse(c, x, top, s * 0.03f, s * 0.022f, Solid(Hex(0xf2e2b0)));
          }
        }
      }
      c.RoundRect(s * 0.39f, s * 0.68f, s * 0.61f, s * 0.84f, s * 0.03f, Solid(Hex(0xc8a870)));
      c.RoundRect(s * 0.38f, s * 0.7f, s * 0.62f, s * 0.76f, s * 0.01f, Solid(Hex(0x2a7ad0)));
      break;
    }
    case Look::Intestine:  // pork intestine cut short: pale pink tubes seen end on, on a plate
      FoodPlate(c, s);
      for (int k = 0; k < 5; ++k) {
        const float x = s * (0.33f + 0.085f * k), y = s * (0.52f + (k % 2) * 0.09f);
        c.Circle(x, y, s * 0.085f, Radial(x - s * 0.03f, y - s * 0.03f, s * 0.12f, Hex(0xfbe2d8), Hex(0xe4a894)));
        c.Ring(x, y, s * 0.085f, s * 0.012f, Solid(Hex(0xc88470)));
        c.Circle(x, y, s * 0.034f, Solid(Hex(0xb86a58)));
      }
      break;
    case Look::Pumpkin:  // an orange pumpkin, its ribs and stalk
      for (int k : {-2, 2, -1, 1, 0}) {
        const float x = s * (0.5f + 0.1f * k);
        Ellipse(c, x, s * 0.58f, s * (0.17f - 0.01f * std::abs(k)), s * 0.24f,
                Radial(x - s * 0.05f, s * 0.5f, s * 0.3f, Hex(0xffb040), Hex(0xd86a10)));
      }
      c.RoundRect(s * 0.47f, s * 0.24f, s * 0.54f, s * 0.36f, s * 0.02f, Solid(Hex(0x5a7a2a)));
      break;
    case Look::RedSausage:  // Harbin red sausages: dark red links, one cut
      for (int k = 0; k < 2; ++k) {
        const float y = s * (0.42f + 0.18f * k);
        c.Line(s * 0.24f, y, s * 0.72f, y + s * 0.04f, s * 0.13f,
               Vertical(y - s * 0.07f, Hex(0xd8402a), y + s * 0.08f, Hex(0x8a1a10)));
        c.Line(s * 0.3f, y - s * 0.03f, s * 0.62f, y, s * 0.025f, Solid({1, 1, 1, 0.35f}));
      }
      Ellipse(c, s * 0.76f, s * 0.66f, s * 0.08f, s * 0.08f, Solid(Hex(0x9a1e14)));
      Ellipse(c, s * 0.76f, s * 0.66f, s * 0.065f, s * 0.065f, Solid(Hex(0xe87a70)));
      break;
    case Look::ChineseSausage:  // cured sausage: a dark red link and slices flecked with fat
      c.Line(s * 0.22f, s * 0.34f, s * 0.78f, s * 0.4f, s * 0.12f,
             Vertical(s * 0.28f, Hex(0xb02a1a), s * 0.46f, Hex(0x5a0e08)));
      for (int k = 0; k < 3; ++k) {
        const float x = s * (0.32f + 0.18f * k), y = s * (0.64f + (k % 2) * 0.04f);
        Ellipse(c, x, y, s * 0.09f, s * 0.08f, Solid(Hex(0x6a120a)));
        Ellipse(c, x, y, s * 0.075f, s * 0.066f, Solid(Hex(0xc8303a)));
        for (int d = 0; d < 5; ++d)
          c.Circle(x + s * 0.04f * std::cos(d * 1.3f + k), y + s * 0.035f * std::sin(d * 1.3f + k), s * 0.012f,
                   Solid(Hex(0xfbeee4)));
      }
      break;
    case Look::ChickenFeet:  // chicken feet, pale yellow skin with knobbly toes, three on a plate
      FoodPlate(c, s, 0.5f, 0.6f);
      ChickenFoot(c, {s * 0.52f, s * 0.4f}, -kPi * 0.56f, s * 0.5f);
      ChickenFoot(c, {s * 0.34f, s * 0.6f}, kPi * 0.8f, s * 0.52f);
      ChickenFoot(c, {s * 0.66f, s * 0.64f}, kPi * 0.16f, s * 0.52f);
      break;
    case Look::Tripe: {  // beef tripe: pale grey-white ruffled sheets thick with short papillae, on a plate
      FoodPlate(c, s);
      struct Sheet {
        float x, y, rx, ry, tilt;
      };
      const Sheet sheets[] = {
          {0.37f, 0.47f, 0.22f, 0.15f, -0.35f}, {0.63f, 0.5f, 0.21f, 0.14f, 0.4f}, {0.5f, 0.64f, 0.24f, 0.13f, 0.05f}};
      int k = 0;
      for (const Sheet& o : sheets) {
        const float cx = s * o.x, cy = s * o.y, rx = s * o.rx, ry = s * o.ry, ct = std::cos(o.tilt),
                    st = std::sin(o.tilt);
        auto sheet = [=](float grow) {
          return [=](float x, float y) {
            const float dx = (x - cx) * ct + (y - cy) * st, dy = -(x - cx) * st + (y - cy) * ct;
            const float ang = std::atan2(dy / ry, dx / rx);
            const float ruffle = 0.05f * std::sin(ang * 14 + k) + 0.05f * std::sin(ang * 5 + k * 2.0f);
            return (std::hypot(dx / rx, dy / ry) - 1 - ruffle) * ry - grow;
          };
        };
        const float bx = rx * 1.3f;
        c.FillSdf(
            cx - bx, cy - bx + s * 0.015f, cx + bx, cy + bx + s * 0.015f,
            [=](float x, float y) { return sheet(0)(x, y - s * 0.015f); }, Solid({0, 0, 0, 0.16f}));
        c.FillSdf(cx - bx, cy - bx, cx + bx, cy + bx, sheet(s * 0.01f), Solid(Hex(0x8e877c)));
        c.FillSdf(cx - bx, cy - bx, cx + bx, cy + bx, sheet(0),
                  Radial(cx - rx * 0.35f, cy - ry * 0.4f, rx * 1.3f, Hex(0xf4f1ea), Hex(0xc8c0b2)));
        for (int f = -1; f <= 1; f += 2) {  // the folds of the ruffled sheet
          c.FillSdf(
              cx - bx, cy - bx, cx + bx, cy + bx,
              [=](float x, float y) {
                const float dx = (x - cx) * ct + (y - cy) * st, dy = -(x - cx) * st + (y - cy) * ct;
                const float line = dy - f * ry * 0.4f - ry * 0.15f * std::sin(dx / rx * 6 + f + k);
                return std::max(std::fabs(line) - s * 0.008f, sheet(s * 0.025f)(x, y));
              },
              Solid(Hex(0xaea698)));
        }
        // The papillae: short soft points all over, each a grey stroke with a light tip.
        Scatter(160, cx, cy, rx * 0.92f, ry * 0.88f, [&](float x, float y, int d) {
          if (sheet(s * 0.012f)(x, y) > 0) return;
          const float a = -kPi * 0.3f + 0.7f * std::sin(d * 1.7f);
          const float lx = s * 0.011f * std::cos(a), ly = s * 0.011f * std::sin(a);
          c.Line(x - lx, y - ly, x + lx, y + ly, s * 0.008f, Solid(Hex(d % 3 == 0 ? 0xa0988a : 0xb4ac9e)));
          c.Circle(x + lx, y + ly, s * 0.0045f, Solid(Hex(0xfcfbf8)));
        });
        ++k;
      }
      break;
    }
    case Look::BambooShoot: {  // a bamboo shoot: a plump cone wrapped in brown sheaths from both sides
      auto half = [s](float y) { return s * 0.2f * std::sqrt(std::clamp((y - s * 0.14f) / (s * 0.66f), 0.0f, 1.0f)); };
      c.FillSdf(
          s * 0.28f, s * 0.14f, s * 0.72f, s * 0.82f,
          [=](float x, float y) {
            return std::max(std::fabs(x - s * 0.5f) - half(y), std::max(s * 0.14f - y, y - s * 0.82f));
          },
          Vertical(s * 0.14f, Hex(0xf6eeb8), s * 0.82f, Hex(0xe8d890)));
      for (int k = 0; k < 5; ++k) {
        const float y = s * (0.3f + 0.11f * k), side = k % 2 ? 1.0f : -1.0f, w = half(y + s * 0.12f);
        c.Polygon({{s * 0.5f + side * (w + s * 0.01f), y + s * 0.14f},
                   {s * 0.5f + side * half(y), y - s * 0.02f},
                   {s * 0.5f - side * w * 0.5f, y + s * 0.14f}},
                  Vertical(y, Hex(0xc08a3a), y + s * 0.14f, Hex(0x7a4a1a)));
      }
      c.RoundRect(s * 0.28f, s * 0.8f, s * 0.72f, s * 0.86f, s * 0.02f, Solid(Hex(0xd8c080)));
      break;
    }
    case Look::QuailEggs:  // small cream eggs with brown speckles
      for (int k = 0; k < 3; ++k) {
        const float x = s * (0.34f + 0.16f * k), y = s * (k == 1 ? 0.4f : 0.6f);
        Ellipse(c, x, y + s * 0.02f, s * 0.12f, s * 0.15f, Solid({0, 0, 0, 0.15f}));
        Ellipse(c, x, y, s * 0.12f, s * 0.15f,
                Radial(x - s * 0.04f, y - s * 0.06f, s * 0.18f, Hex(0xfbf2dc), Hex(0xdcc8a0)));
        for (int d = 0; d < 9; ++d) {
          const float a = d * 2.2f + k, r = (0.3f + 0.07f * (d % 4)) * s * 0.1f;
          c.Circle(x + r * std::cos(a), y + r * 1.3f * std::sin(a), s * (0.014f + 0.006f * (d % 3)),
                   Solid(Hex(d % 2 ? 0x5a3a24 : 0x7a5a3a)));
        }
      }
      break;
    case Look::Ham:  // fanned pink slices of ham, each with its rind
      for (int k = 0; k < 3; ++k) {
        const float x = s * (0.36f + 0.14f * k), y = s * (0.44f + 0.1f * k);
        Ellipse(c, x, y, s * 0.2f, s * 0.14f, Solid(Hex(0xc8643a)));
        Ellipse(c, x, y, s * 0.18f, s * 0.12f,
                Radial(x - s * 0.05f, y - s * 0.04f, s * 0.2f, Hex(0xffb8b0), Hex(0xe87878)));
        Ellipse(c, x + s * 0.04f, y, s * 0.05f, s * 0.03f, Solid(Hex(0xfbe4de)));
      }
      break;
    case Look::Luncheon:  // a pink block of luncheon meat, two slices cut from it
      Cube(c, s * 0.38f, s * 0.42f, s * 0.2f, Hex(0xec9a90));
      for (int k = 0; k < 2; ++k) {
        const float x = s * (0.6f + 0.08f * k), y = s * (0.56f + 0.1f * k);
        c.RoundRect(x - s * 0.14f, y - s * 0.08f, x + s * 0.14f, y + s * 0.08f, s * 0.02f, Solid(Hex(0xc86a60)));
        c.RoundRect(x - s * 0.13f, y - s * 0.07f, x + s * 0.13f, y + s * 0.06f, s * 0.02f, Solid(Hex(0xf6b0a6)));
        for (int d = 0; d < 4; ++d)
          c.Circle(x - s * 0.08f + d * s * 0.05f, y - s * 0.02f + (d % 2) * s * 0.04f, s * 0.01f, Solid(Hex(0xfbded8)));
      }
      break;
    case Look::TofuSheets:  // thick slices of thousand-leaf tofu on a plate, pale and firm, layered where cut
      FoodPlate(c, s);
      for (int k = 0; k < 3; ++k) {
        const float x = s * (0.18f + 0.12f * k), y = s * (0.4f + 0.12f * k), w = s * 0.38f, h = s * 0.1f;
        c.RoundRect(x, y + h * 0.2f, x + w + s * 0.1f, y + h + s * 0.03f, s * 0.02f, Solid({0, 0, 0, 0.14f}));
        Slab(c, x, y, w, h, s * 0.1f, Hex(0xf2d688));
        for (int l = 1; l < 3; ++l)
          c.Line(x + s * 0.02f, y + l * h / 3, x + w - s * 0.02f, y + l * h / 3, s * 0.006f, Solid({1, 1, 1, 0.45f}));
        c.Line(x + s * 0.09f, y - s * 0.035f, x + w - s * 0.06f, y - s * 0.035f, s * 0.015f, Solid({1, 1, 1, 0.5f}));
      }
      break;
    case Look::TofuPuffs:  // golden fried tofu puffs
      Cube(c, s * 0.36f, s * 0.38f, s * 0.15f, Hex(0xd8901c));
      Cube(c, s * 0.64f, s * 0.42f, s * 0.15f, Hex(0xe09a24));
      Cube(c, s * 0.5f, s * 0.58f, s * 0.15f, Hex(0xc8801a));
      break;
    case Look::CrabSticks:  // crab sticks: white with a red-orange top
      for (int k = 0; k < 3; ++k) {
        const float y = s * (0.34f + 0.16f * k), x0 = s * (0.2f + 0.04f * k), x1 = s * (0.74f + 0.04f * k);
        c.RoundRect(x0, y - s * 0.06f, x1, y + s * 0.06f, s * 0.05f, Solid(Hex(0xfdf8f0)));
        c.RoundRect(x0, y - s * 0.06f, x1, y - s * 0.005f, s * 0.04f, Solid(Hex(0xe8462a)));
        c.RoundRectOutline(x0, y - s * 0.06f, x1, y + s * 0.06f, s * 0.05f, s * 0.008f, Solid(Hex(0xd8c8b8)));
      }
      break;
    case Look::Sprouts:  // mung bean sprouts: white curved stems with yellow heads and thin tails
      for (int k = 0; k < 9; ++k) {
        const float t = (k - 4) / 4.0f, hx = s * (0.5f + 0.26f * t), hy = s * (0.28f + 0.06f * (k % 3));
        const float bx = s * (0.5f + 0.12f * t + 0.05f * std::sin(k * 1.7f)), by = s * 0.78f;
        c.Line(bx, by, hx, hy, s * 0.028f, Solid(Hex(0xf4f2e4)));
        c.Line(bx, by, bx - s * 0.02f, by + s * 0.08f, s * 0.008f, Solid(Hex(0xd8d0b0)));
        Ellipse(c, hx, hy, s * 0.034f, s * 0.026f, Solid(Hex(0xf2d640)));
      }
      break;
    case Look::Crispy:  // crispy fried pork: golden battered strips on a plate
      FoodPlate(c, s);
      for (int k = 0; k < 5; ++k) {
        const float x = s * (0.3f + 0.1f * k), y = s * (0.5f + (k % 2) * 0.1f);
        c.Line(x - s * 0.06f, y - s * 0.08f, x + s * 0.06f, y + s * 0.06f, s * 0.09f,
               Radial(x - s * 0.03f, y - s * 0.04f, s * 0.14f, Hex(0xf6c45a), Hex(0xc07818)));
        c.Circle(x, y, s * 0.012f, Solid(Hex(0xa0601a)));
      }
      break;
    case Look::BeefRolls: {  // curls of fatty beef, red marbled with white, laid side by side on a round plate
      FoodPlate(c, s, 0.47f, 0.53f);
      const Marbling beef{Hex(0xe84848), Hex(0xc0202a), Hex(0x801018), Hex(0xfcf0ea), false, 0.5f};
      const P u{0.9f, -0.44f}, n{0.44f, 0.9f};
      for (int k = -2; k <= 2; ++k) {
        const float cx = s * (0.45f + n.x * 0.105f * k + u.x * 0.04f * (k % 2)),
                    cy = s * (0.5f + n.y * 0.085f * k + u.y * 0.04f * (k % 2)), h = s * 0.16f;
        MeatCurl(c, {cx - u.x * h, cy - u.y * h}, {cx + u.x * h, cy + u.y * h}, s * 0.062f, beef, k + 2);
      }
      BadgeAt(c, p.extra, s);
      break;
    }
    case Look::LambRolls: {  // lamb rolls, pale pink streaked with fat, piled like logs on a long dish
      c.RoundRect(s * 0.08f, s * 0.5f, s * 0.86f, s * 0.8f, s * 0.06f, Solid({0, 0, 0, 0.16f}));
      c.RoundRect(s * 0.08f, s * 0.46f, s * 0.86f, s * 0.77f, s * 0.06f, Solid(Hex(0xffffff)));
      c.RoundRectOutline(s * 0.08f, s * 0.46f, s * 0.86f, s * 0.77f, s * 0.06f, s * 0.014f, Solid(Hex(0x3c78c8)));
      c.RoundRect(s * 0.13f, s * 0.5f, s * 0.81f, s * 0.73f, s * 0.04f, Solid(Hex(0xe8eef4)));
      const Marbling lamb{Hex(0xfad2cc), Hex(0xec9a94), Hex(0xc86a66), Hex(0xfffaf6), true, 0.85f};
      const float r = s * 0.075f;
      const P back{s * 0.13f, -s * 0.08f};
      // A pile of six, their wound ends towards us; the ones whose length runs behind others first.
      const P pile[] = {{0.26f, 0.64f}, {0.34f, 0.5f}, {0.42f, 0.64f}, {0.42f, 0.36f}, {0.5f, 0.5f}, {0.58f, 0.64f}};
      int k = 0;
      for (const P& o : pile) {
        const P front{s * o.x, s * o.y};
        MeatCurl(c, {front.x + back.x, front.y + back.y}, front, r, lamb, k++);
      }
      BadgeAt(c, p.extra, s);
      break;
    }
    case Look::Spinach:  // a bunch of dark green leaves on long stems over a pink root
      for (int k = 0; k < 5; ++k) {
        const float t = (k - 2) / 2.0f;
        const P tip{s * (0.5f + 0.28f * t), s * (0.2f + 0.08f * std::fabs(t))};
        const P mid{s * (0.5f + 0.12f * t), s * 0.55f};
        c.Line(s * 0.5f, s * 0.8f, mid.x, mid.y, s * 0.02f, Solid(Hex(0x7ab84a)));
        Leaf(c, mid, tip, s * 0.09f, Solid(Hex(k % 2 ? 0x2a7a2a : 0x348a30)));
        c.Line(mid.x, mid.y, tip.x, tip.y, s * 0.008f, Solid(Hex(0x8ac85a)));
      }
      c.Circle(s * 0.5f, s * 0.82f, s * 0.035f, Solid(Hex(0xd85a7a)));
      break;
    case Look::WaterSpinach:  // long pale hollow stems with narrow arrow-shaped leaves
      for (int k = 0; k < 6; ++k) {
        const float t = (k - 2.5f) / 2.5f;
        const P top{s * (0.5f + 0.3f * t), s * (0.18f + 0.06f * std::fabs(t))};
        const P base{s * (0.5f + 0.08f * t), s * 0.84f};
        c.Line(base.x, base.y, top.x, top.y + s * 0.12f, s * 0.032f, Solid(Hex(0x9ccc6a)));
        c.Line(base.x, base.y, top.x, top.y + s * 0.12f, s * 0.012f, Solid(Hex(0xd8f0b0)));
        Leaf(c, {top.x, top.y + s * 0.16f}, top, s * 0.045f, Solid(Hex(k % 2 ? 0x3a8a2a : 0x4a9a34)));
      }
      break;
    case Look::WinterMelon: {  // a thick slice of winter melon: dark green rind, white flesh, seeds
      const float x0 = s * 0.18f, x1 = s * 0.82f, y0 = s * 0.3f, y1 = s * 0.74f;
      c.RoundRect(x0, y0 + s * 0.03f, x1, y1 + s * 0.03f, s * 0.08f, Solid({0, 0, 0, 0.15f}));
      c.RoundRect(x0, y0, x1, y1, s * 0.08f, Solid(Hex(0x2e6a34)));
      c.RoundRect(x0, y0 + s * 0.06f, x1, y1, s * 0.06f, Solid(Hex(0xf4f8e4)));
      c.RoundRect(x0 + s * 0.12f, y0 + s * 0.2f, x1 - s * 0.12f, y1 - s * 0.04f, s * 0.06f, Solid(Hex(0xe4ecc8)));
      for (int k = 0; k < 6; ++k)
        Ellipse(c, s * (0.36f + 0.056f * k), s * (0.6f + 0.03f * (k % 2)), s * 0.018f, s * 0.026f,
                Solid(Hex(0xfbf2c8)));
      c.Line(x0 + s * 0.06f, y0 + s * 0.02f, x1 - s * 0.06f, y0 + s * 0.02f, s * 0.012f, Solid({1, 1, 1, 0.3f}));
      break;
    }
    case Look::CenturyEgg:  // a century egg cut in half: dark amber white, grey green yolk
      for (int k = 0; k < 2; ++k) {
        const float x = s * (0.36f + 0.28f * k), y = s * (0.5f + 0.06f * k);
        Ellipse(c, x, y + s * 0.02f, s * 0.15f, s * 0.2f, Solid({0, 0, 0, 0.18f}));
        Ellipse(c, x, y, s * 0.15f, s * 0.2f,
                Radial(x - s * 0.05f, y - s * 0.07f, s * 0.22f, Hex(0x9a6a2a), Hex(0x3a2410)));
        Ellipse(c, x, y + s * 0.02f, s * 0.075f, s * 0.09f,
                Radial(x, y + s * 0.02f, s * 0.09f, Hex(0xd0a84a), Hex(0x3a4a30)));
        Ellipse(c, x, y + s * 0.02f, s * 0.035f, s * 0.045f, Solid(Hex(0x2a3424)));
        Ellipse(c, x - s * 0.07f, y - s * 0.1f, s * 0.025f, s * 0.04f, Solid({1, 1, 1, 0.35f}));
      }
      break;
    case Look::Chives:  // a bunch of long flat chive blades, white at the root, tied with red string
      for (int k = 0; k < 11; ++k) {
        const float t = (k - 5) / 5.0f;
        const P root{s * (0.5f + 0.07f * t), s * 0.86f}, tip{s * (0.5f + 0.3f * t), s * (0.14f + 0.07f * t * t)};
        c.Line(root.x, root.y, tip.x, tip.y, s * 0.032f, Solid(Hex(k % 2 ? 0x2a7a22 : 0x3c9432)));
        c.Line(root.x, root.y, root.x + (tip.x - root.x) * 0.22f, root.y + (tip.y - root.y) * 0.22f, s * 0.034f,
               Solid(Hex(0xf4f2dc)));
      }
      c.RoundRect(s * 0.36f, s * 0.62f, s * 0.64f, s * 0.68f, s * 0.02f, Solid(Hex(0xd8302a)));
      break;
    case Look::Coriander: {  // coriander: a bunch of thin stems with small, deeply lobed leaves
      const P base{s * 0.5f, s * 0.86f};
      const P nodes[] = {{0.28f, 0.4f}, {0.46f, 0.26f}, {0.66f, 0.3f}, {0.76f, 0.5f}, {0.36f, 0.6f}, {0.6f, 0.58f}};
      c.Line(base.x, base.y, base.x - s * 0.02f, s * 0.93f, s * 0.022f, Solid(Hex(0xf2dcd4)));
      for (const P& n : nodes) c.Line(base.x, base.y, s * n.x, s * n.y, s * 0.016f, Solid(Hex(0x94c86a)));
      int k = 0;
      for (const P& n : nodes) {
        const RGBA leaf = Hex(k % 2 ? 0x2e8a2e : 0x3c9e3a);
        const float dir = std::atan2(s * n.y - base.y, s * n.x - base.x);
        for (int l = -1; l <= 1; ++l) {  // three leaflets round the end of each stem
          const float a = dir + l * 0.95f, lx = s * n.x + s * 0.07f * std::cos(a),
                      ly = s * n.y + s * 0.07f * std::sin(a);
          c.Line(s * n.x, s * n.y, lx, ly, s * 0.01f, Solid(Hex(0x94c86a)));
          for (int d = -2; d <= 2; ++d) {  // each a fan of small rounded lobes
            const float b = a + d * 0.5f;
            c.Circle(lx + s * 0.03f * std::cos(b), ly + s * 0.03f * std::sin(b), s * 0.022f, Solid(leaf));
          }
          c.Circle(lx, ly, s * 0.02f, Solid(leaf));
        }
        ++k;
      }
      break;
    }
    case Look::Squid: {  // squid for the pot: rings cut from the tube and curled tentacles, on a plate
      FoodPlate(c, s);
      for (int k = 0; k < 3; ++k) {  // tentacles, with their suckers
        const float x0 = s * (0.56f + 0.08f * k);
        P last{x0, s * 0.36f};
        for (int d = 1; d <= 10; ++d) {
          const float t = d / 10.0f, a = t * 4.2f + k;
          const P at{x0 + s * (0.06f * std::sin(a) + 0.1f * t), s * (0.36f + 0.3f * t)};
          c.Line(last.x, last.y, at.x, at.y, s * (0.05f - 0.03f * t), Solid(Hex(0xd898a8)));
          c.Circle(at.x, at.y, s * 0.009f, Solid(Hex(0xfbe4ea)));
          last = at;
        }
      }
      for (const P& o : {P{0.32f, 0.46f}, P{0.46f, 0.6f}, P{0.3f, 0.68f}}) {  // rings
        const float x = s * o.x, y = s * o.y;
        Ellipse(c, x, y + s * 0.012f, s * 0.12f, s * 0.09f, Solid({0, 0, 0, 0.12f}));
        c.FillSdf(
            x - s * 0.12f, y - s * 0.09f, x + s * 0.12f, y + s * 0.09f,
            [=](float px, float py) {
              return std::max(SdEllipse(px, py, x, y, s * 0.12f, s * 0.09f),
                              -SdEllipse(px, py, x, y, s * 0.07f, s * 0.045f));
            },
            Radial(x - s * 0.04f, y - s * 0.04f, s * 0.14f, Hex(0xfffbf4), Hex(0xecd8d4)));
        c.FillSdf(
            x - s * 0.12f, y - s * 0.09f, x + s * 0.12f, y + s * 0.09f,
            [=](float px, float py) { return std::fabs(SdEllipse(px, py, x, y, s * 0.115f, s * 0.085f)) - s * 0.006f; },
            Solid(Hex(0xc88aa0)));
      }
      break;
    }
    case Look::Okra: {  // an okra pod with its cap, and two slices cut across showing the star
      const P cap{s * 0.18f, s * 0.36f}, tip{s * 0.84f, s * 0.2f};
      Taper(c, cap, tip, s * 0.085f, s * 0.012f, Vertical(s * 0.18f, Hex(0x8acc52), s * 0.46f, Hex(0x3e8a2a)));
      for (float off : {-0.035f, 0.0f, 0.035f})
        c.Line(cap.x + s * 0.04f, cap.y + s * off, tip.x - s * 0.1f, tip.y + s * (0.02f + off * 0.2f), s * 0.008f,
               Solid(Hex(0x3a7a22)));
      c.Circle(cap.x, cap.y, s * 0.06f, Solid(Hex(0x4a7a2a)));
      c.Line(cap.x - s * 0.03f, cap.y + s * 0.01f, cap.x - s * 0.1f, cap.y + s * 0.03f, s * 0.03f,
             Solid(Hex(0x5a8a34)));
      for (int k = 0; k < 2; ++k) {
        const float x = s * (0.36f + 0.3f * k), y = s * (0.66f + 0.02f * k), r = s * 0.15f;
        auto star = [=](float f) {
          return [=](float px, float py) {
            const float a = std::atan2(py - y, px - x) + k * 0.3f;
            return std::hypot(px - x, py - y) - f * r * (0.86f + 0.14f * std::cos(5 * a));
          };
        };
        c.Circle(x, y + s * 0.015f, r * 0.95f, Solid({0, 0, 0, 0.18f}));
        c.FillSdf(x - r, y - r, x + r, y + r, star(1.0f), Solid(Hex(0x4e9a34)));
        c.FillSdf(x - r, y - r, x + r, y + r, star(0.84f), Solid(Hex(0xe4f2c8)));
        for (int d = 0; d < 5; ++d) {
          const float a = d * 2 * kPi / 5 - k * 0.3f;
          c.Circle(x + r * 0.5f * std::cos(a), y + r * 0.5f * std::sin(a), r * 0.14f, Solid(Hex(0xfafcf0)));
          c.Ring(x + r * 0.5f * std::cos(a), y + r * 0.5f * std::sin(a), r * 0.14f, r * 0.04f, Solid(Hex(0x9ac878)));
        }
        c.Circle(x, y, r * 0.12f, Solid(Hex(0xb8dc98)));
      }
      break;
    }
    case Look::Yam: {  // a length of Chinese yam: hairy tan skin, white where it is cut, two slices
      const P a{s * 0.16f, s * 0.28f}, b{s * 0.6f, s * 0.54f};
      c.Line(a.x, a.y + s * 0.02f, b.x, b.y + s * 0.02f, s * 0.19f, Solid({0, 0, 0, 0.16f}));
      c.Line(a.x, a.y, b.x, b.y, s * 0.18f, Vertical(s * 0.2f, Hex(0xdcc094), s * 0.64f, Hex(0xa88058)));
      for (int k = 0; k < 16; ++k) {
        const float t = (k + 0.5f) / 16, w = ((k * 5) % 7 - 3) / 3.0f;
        const float x = a.x + (b.x - a.x) * t - w * s * 0.04f, y = a.y + (b.y - a.y) * t + w * s * 0.06f;
        c.Line(x, y, x + s * 0.012f, y + s * 0.018f, s * 0.008f, Solid(Hex(0x6a4a2a)));
      }
      Ellipse(c, b.x, b.y, s * 0.07f, s * 0.09f, Solid(Hex(0xfcfaf2)));
      for (int k = 0; k < 2; ++k) {
        const float x = s * (0.44f + 0.3f * k), y = s * (0.76f - 0.04f * k), r = s * 0.1f;
        c.Circle(x, y + s * 0.015f, r, Solid({0, 0, 0, 0.16f}));
        c.Circle(x, y, r, Solid(Hex(0xb89068)));
        c.Circle(x, y, r * 0.86f, Radial(x - r * 0.3f, y - r * 0.3f, r, Hex(0xffffff), Hex(0xf0ebdc)));
      }
      break;
    }
    case Look::TofuSkin:  // tofu skin: thin golden sheets folded in soft waves, crinkled, on a plate
      FoodPlate(c, s);
      for (int k = 0; k < 3; ++k) {
        const float x = s * (0.36f + 0.14f * k), y = s * (0.46f + 0.08f * k), w = s * 0.2f, hh = s * 0.09f;
        auto sheet = [=](float grow) {
          return [=](float px, float py) {
            const float wave = s * 0.025f * std::sin((px - x) / s * 30.0f);
            return std::max(std::fabs(px - x) - w - grow, std::fabs(py - y - wave) - hh - grow);
          };
        };
        c.FillSdf(x - w - s * 0.03f, y - hh - s * 0.06f, x + w + s * 0.03f, y + hh + s * 0.06f, sheet(s * 0.012f),
                  Solid(Hex(0xc88a28, 0.9f)));
        c.FillSdf(x - w - s * 0.03f, y - hh - s * 0.06f, x + w + s * 0.03f, y + hh + s * 0.06f, sheet(0),
                  Vertical(y - hh, Hex(0xfce6a4, 0.92f), y + hh, Hex(0xecbc5a, 0.92f)));
        for (int d = 0; d < 3; ++d) {  // the crinkles, following the waves
          const float ly = y - hh * 0.5f + d * hh * 0.5f;
          for (int e = 0; e < 8; ++e) {
            const float x0 = x - w * 0.9f + e * w * 0.225f, x1 = x0 + w * 0.2f;
            c.Line(x0, ly + s * 0.025f * std::sin((x0 - x) / s * 30.0f), x1,
                   ly + s * 0.025f * std::sin((x1 - x) / s * 30.0f), s * 0.007f, Solid(Hex(0xd8a040)));
          }
        }
      }
      break;
    case Look::Youtiao: {  // a fried dough stick: two puffy golden strands joined along the middle
      const P a{s * 0.16f, s * 0.7f}, b{s * 0.8f, s * 0.3f};
      const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
      const P n{-dy / len, dx / len};
      for (int side : {1, -1}) {
        const float o = side * s * 0.055f;
        const P p0{a.x + n.x * o, a.y + n.y * o}, p1{b.x + n.x * o, b.y + n.y * o};
        c.Line(p0.x, p0.y + s * 0.02f, p1.x, p1.y + s * 0.02f, s * 0.12f, Solid({0, 0, 0, 0.14f}));
        c.Line(p0.x, p0.y, p1.x, p1.y, s * 0.12f, Solid(Hex(0xb8681a)));
        for (int k = 0; k < 9; ++k) {  // blistered all along
          const float t = (k + 0.5f) / 9;
          const float x = p0.x + (p1.x - p0.x) * t, y = p0.y + (p1.y - p0.y) * t;
          c.Circle(x, y, s * (0.05f + 0.008f * ((k * 3) % 4)),
                   Radial(x - s * 0.02f, y - s * 0.025f, s * 0.07f, Hex(0xfcc860), Hex(0xd88a24)));
        }
      }
      c.Line(a.x, a.y, b.x, b.y, s * 0.014f, Solid(Hex(0xa0581a)));
      break;
    }
    case Look::BabyCabbage:  // baby napa cabbages: small, pale yellow heads, one cut in half
      for (int k = 0; k < 3; ++k) {
        const float x = s * (0.3f + 0.2f * k), y = s * (0.52f + 0.03f * (k % 2)), rx = s * 0.11f, ry = s * 0.28f;
        Ellipse(c, x, y + s * 0.02f, rx, ry, Solid({0, 0, 0, 0.14f}));
        Ellipse(c, x, y, rx, ry, Vertical(y - ry, Hex(0xd8e88a), y + ry, Hex(0xfcfbef)));
        if (k == 2) {  // the cut one: its tight layers
          for (int l = 1; l < 4; ++l)
            c.FillSdf(
                x - rx, y - ry, x + rx, y + ry,
                [=](float px, float py) {
                  return std::fabs(SdEllipse(px, py, x, y + ry * 0.1f * l, rx * (1 - 0.24f * l), ry * (1 - 0.2f * l))) -
                         s * 0.005f;
                },
                Solid(Hex(0xe0d890)));
        } else {
          c.Line(x, y + ry * 0.9f, x - rx * 0.5f, y - ry * 0.7f, s * 0.01f, Solid(Hex(0xe8e4b8)));
          c.Line(x, y + ry * 0.9f, x + rx * 0.5f, y - ry * 0.7f, s * 0.01f, Solid(Hex(0xe8e4b8)));
        }
        for (int l = -1; l <= 1; ++l)  // frilled tips
          c.Circle(x + l * rx * 0.5f, y - ry * 0.82f + std::abs(l) * s * 0.02f, rx * 0.42f, Solid(Hex(0xc8e070)));
      }
      break;
    case Look::Cabbage: {  // a round head of cabbage wrapped in its outer leaves
      const float cx = s * 0.5f, cy = s * 0.5f;
      Ellipse(c, cx, s * 0.82f, s * 0.3f, s * 0.05f, Solid({0, 0, 0, 0.15f}));
      for (int side : {-1, 1}) Ellipse(c, cx + side * s * 0.18f, s * 0.6f, s * 0.2f, s * 0.24f, Solid(Hex(0x6aa83e)));
      c.Circle(cx, cy, s * 0.27f, Radial(cx - s * 0.08f, cy - s * 0.1f, s * 0.34f, Hex(0xe4f6bc), Hex(0x9ccc6a)));
      Ellipse(c, cx, s * 0.66f, s * 0.25f, s * 0.16f, Radial(cx, s * 0.6f, s * 0.3f, Hex(0xc0e490), Hex(0x84bc54)));
      for (int k = -2; k <= 2; ++k) {  // the veins
        c.Line(cx, s * 0.8f, cx + k * s * 0.1f, s * (0.52f + 0.02f * std::abs(k)), s * 0.012f, Solid(Hex(0xf2fae0)));
        c.Line(cx + k * s * 0.05f, s * 0.34f, cx + k * s * 0.1f, s * 0.24f + std::abs(k) * s * 0.02f, s * 0.008f,
               Solid(Hex(0xf2fae0)));
      }
      break;
    }
    case Look::BokChoy:  // two small green bok choy: thick pale green stems, spoon-shaped leaves
      for (int plant = 0; plant < 2; ++plant) {
        const float x = s * (0.36f + 0.28f * plant), base = s * (0.84f - 0.04f * plant);
        for (int k = -1; k <= 1; ++k) {
          const P top{x + k * s * 0.11f, s * (0.22f + 0.06f * std::abs(k) + 0.04f * plant)};
          const P mid{x + k * s * 0.05f, base - s * 0.26f};
          Taper(c, {x, base}, mid, s * 0.055f, s * 0.035f, Solid(Hex(0xbfe39a)));
          Leaf(c, {mid.x, mid.y + s * 0.06f}, top, s * 0.1f, Solid(Hex(k == 0 ? 0x2e8e2e : 0x3aa03a)));
          c.Line(mid.x, mid.y, (mid.x + top.x) / 2, (mid.y + top.y) / 2, s * 0.012f, Solid(Hex(0xa8d888)));
        }
        Ellipse(c, x, base - s * 0.04f, s * 0.07f, s * 0.05f, Solid(Hex(0xd4eeb4)));
      }
      break;
    case Look::Lettuce:  // lettuce stems: long narrow light green leaves fanned from the base
      for (int k = 0; k < 7; ++k) {
        const float t = (k - 3) / 3.0f;
        const P tip{s * (0.5f + 0.32f * t), s * (0.12f + 0.1f * t * t)};
        const P base{s * (0.5f + 0.03f * t), s * 0.86f};
        Leaf(c, base, tip, s * 0.05f, Solid(Hex(k % 2 ? 0x74c03c : 0x86ce48)));
        c.Line(base.x, base.y, (base.x + tip.x * 3) / 4, (base.y + tip.y * 3) / 4, s * 0.01f, Solid(Hex(0xdaf2b8)));
      }
      break;
    case Look::DuckBlood:  // cubes of duck blood curd, dark wine red, on a plate
      FoodPlate(c, s);
      for (const P& o : {P{0.36f, 0.46f}, P{0.62f, 0.44f}, P{0.44f, 0.62f}, P{0.68f, 0.6f}}) {
        Cube(c, s * o.x, s * o.y, s * 0.105f, Hex(0x74181a));
        c.Circle(s * (o.x - 0.03f), s * (o.y - 0.05f), s * 0.014f, Solid({1, 1, 1, 0.45f}));
      }
      break;
    case Look::FrogLegs:  // bullfrog legs as they go into the pot: a skinned pair, plump thighs, webbed feet
      FoodPlate(c, s);
      for (int pass = 0; pass < 2; ++pass) {
        const RGBA meat = pass == 0 ? Hex(0xc87868) : Hex(0xf8c8b8);
        const float grow = pass == 0 ? s * 0.014f : 0;
        for (int k = 0; k < 2; ++k) {
          const float side = k == 0 ? -1.0f : 1.0f;
          const P hip{s * 0.5f + side * s * 0.07f, s * 0.24f}, knee{s * 0.5f + side * s * 0.26f, s * 0.5f},
              ankle{s * 0.5f + side * s * 0.12f, s * 0.74f};
          Leaf(c, {hip.x - side * s * 0.02f, hip.y - s * 0.04f}, {knee.x + side * s * 0.02f, knee.y + s * 0.03f},
               s * 0.1f + grow, Solid(meat));
          Taper(c, knee, ankle, s * 0.04f + grow, s * 0.022f + grow, Solid(meat));
          for (int t = -1; t <= 1; ++t) {  // the webbed foot, its toes splayed outwards
            const P toe{ankle.x + side * s * 0.05f + t * s * 0.07f, ankle.y + s * (0.13f - 0.02f * std::abs(t))};
            c.Line(ankle.x, ankle.y, toe.x, toe.y, s * 0.022f + grow * 2, Solid(meat));
            c.Circle(toe.x, toe.y, s * 0.02f + grow, Solid(meat));
          }
          c.Polygon({{ankle.x, ankle.y - grow},
                     {ankle.x + side * s * 0.05f - s * 0.07f - grow, ankle.y + s * 0.11f},
                     {ankle.x + side * s * 0.05f + s * 0.07f + grow, ankle.y + s * 0.11f}},
                    Solid(meat));
        }
        Ellipse(c, s * 0.5f, s * 0.22f, s * 0.12f + grow, s * 0.08f + grow, Solid(meat));
      }
      for (int k = 0; k < 2; ++k) {  // the shine of the raw meat
        const float side = k == 0 ? -1.0f : 1.0f;
        c.Line(s * 0.5f + side * s * 0.12f, s * 0.3f, s * 0.5f + side * s * 0.2f, s * 0.42f, s * 0.02f,
               Solid({1, 1, 1, 0.55f}));
      }
      break;
    case Look::Daikon: {  // a white radish: green shoulder and leaves, long white root
      const P shoulder{s * 0.42f, s * 0.34f}, tip{s * 0.66f, s * 0.9f};
      for (const P& l : {P{0.2f, 0.1f}, P{0.36f, 0.08f}, P{0.56f, 0.1f}})
        Leaf(c, {shoulder.x, shoulder.y + s * 0.02f}, {s * l.x, s * l.y}, s * 0.06f, Solid(Hex(0x3a8a2a)));
      Taper(c, shoulder, tip, s * 0.13f, s * 0.02f, Vertical(s * 0.22f, Hex(0xb8dc8a), s * 0.56f, Hex(0xfbfbf4)));
      for (int k = 0; k < 5; ++k) {
        const float t = 0.3f + 0.12f * k, x = shoulder.x + (tip.x - shoulder.x) * t,
                    y = shoulder.y + (tip.y - shoulder.y) * t, w = s * 0.12f * (1 - t) + s * 0.02f;
        c.Line(x - w * 0.7f, y + w * 0.2f, x - w * 0.2f, y + w * 0.1f, s * 0.008f, Solid(Hex(0xd8dcd0)));
      }
      break;
    }
    case Look::Edamame:  // edamame: closed fuzzy pods, dull green, bulging over two or three beans
      for (const auto& pod : {std::pair{P{0.18f, 0.3f}, P{0.62f, 0.22f}}, std::pair{P{0.36f, 0.5f}, P{0.84f, 0.46f}},
                              std::pair{P{0.16f, 0.7f}, P{0.6f, 0.78f}}}) {
        const P a{s * pod.first.x, s * pod.first.y}, b{s * pod.second.x, s * pod.second.y};
        for (int pass = 0; pass < 2; ++pass) {
          const float grow = pass == 0 ? s * 0.012f : 0;
          const RGBA k = pass == 0 ? Hex(0x5a8a30) : Hex(0x98c458);
          c.Line(a.x, a.y, b.x, b.y, s * 0.1f + grow * 2, Solid(k));
          for (int d = 0; d < 3; ++d) {
            const float t = 0.17f + 0.33f * d;
            c.Circle(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, s * 0.07f + grow, Solid(k));
          }
        }
        for (int d = 0; d < 3; ++d) {  // the light on each bean
          const float t = 0.17f + 0.33f * d;
          c.Circle(a.x + (b.x - a.x) * t - s * 0.02f, a.y + (b.y - a.y) * t - s * 0.02f, s * 0.03f,
                   Solid(Hex(0xc4e090)));
        }
        for (int d = 0; d < 14; ++d) {  // the fuzz along the edge
          const float t = (d + 0.5f) / 14, off = (d % 2 ? 1.0f : -1.0f) * s * 0.075f;
          c.Line(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + off, a.x + (b.x - a.x) * t + s * 0.008f,
                 a.y + (b.y - a.y) * t + off * 1.2f, s * 0.008f, Solid(Hex(0xe0eec4)));
        }
        c.Line(b.x, b.y, b.x + s * 0.05f, b.y - s * 0.015f, s * 0.025f, Solid(Hex(0x6a8a3a)));
      }
      break;
    case Look::EggDumplings:  // egg dumplings: golden omelette skins folded over the filling
      FoodPlate(c, s);
      for (const P& o : {P{0.34f, 0.6f}, P{0.64f, 0.56f}, P{0.48f, 0.74f}}) {
        const float x = s * o.x, y = s * o.y, r = s * 0.16f;
        HalfDisc(c, x, y + s * 0.015f, r, Solid({0, 0, 0, 0.15f}));
        HalfDisc(c, x, y, r, Solid(Hex(0xd89418)));
        HalfDisc(c, x, y - s * 0.012f, r - s * 0.014f,
                 Radial(x - r * 0.3f, y - r * 0.6f, r * 1.2f, Hex(0xfde478), Hex(0xf0b42a)));
        for (int d = 0; d < 3; ++d)
          c.Circle(x - r * 0.4f + d * r * 0.4f, y - r * (0.35f + 0.1f * (d % 2)), s * 0.014f, Solid(Hex(0xe0a040)));
      }
      break;
    case Look::FishCakes:  // tempura fish cake strips: fried golden-tan outside, the pale fish paste where cut
      FoodPlate(c, s);
      for (int k = 0; k < 3; ++k) {
        const float x0 = s * (0.2f + 0.05f * (k % 2)), x1 = x0 + s * 0.5f, y = s * (0.42f + 0.11f * k), hh = s * 0.055f;
        c.RoundRect(x0, y - hh + s * 0.012f, x1, y + hh + s * 0.012f, hh, Solid({0, 0, 0, 0.15f}));
        c.RoundRect(x0, y - hh, x1, y + hh, hh, Vertical(y - hh, Hex(0xe8b060), y + hh, Hex(0xa8682a)));
        c.Line(x0 + hh, y - hh * 0.45f, x1 - hh * 2, y - hh * 0.45f, s * 0.012f, Solid({1, 1, 1, 0.35f}));
        Ellipse(c, x1 - hh * 0.6f, y, hh * 0.5f, hh * 0.85f, Solid(Hex(0xfaf0d8)));  // the cut end
      }
      break;
    case Look::ShrimpDumplings: {  // shrimp dumplings in a bamboo steamer: thin white skins, pink inside
      const float cx = s * 0.5f, cy = s * 0.52f, r = s * 0.38f;
      c.Circle(cx, cy + s * 0.02f, r, Solid({0, 0, 0, 0.2f}));
      c.Circle(cx, cy, r, Solid(Hex(0xc89a58)));
      c.Circle(cx, cy, r * 0.88f, Solid(Hex(0xe4c080)));
      for (int k = -3; k <= 3; ++k)  // the woven slats
        c.Line(cx + k * r * 0.24f, cy - r * 0.8f + std::abs(k) * r * 0.08f, cx + k * r * 0.24f,
               cy + r * 0.8f - std::abs(k) * r * 0.08f, s * 0.008f, Solid(Hex(0xcfa868)));
      for (const P& o : {P{0.36f, 0.5f}, P{0.64f, 0.5f}, P{0.5f, 0.74f}}) {
        const float x = s * o.x, y = s * o.y, d = s * 0.13f;
        HalfDisc(c, x, y + s * 0.015f, d, Solid({0, 0, 0, 0.15f}));
        HalfDisc(c, x, y, d, Solid(Hex(0xf8f6f0)));
        Ellipse(c, x, y - d * 0.38f, d * 0.6f, d * 0.3f, Solid(Hex(0xf4a48e, 0.75f)));
        for (int k = -2; k <= 2; ++k) {  // pleats along the curved edge
          const float a = -kPi / 2 + k * 0.45f;
          c.Line(x + d * 0.7f * std::cos(a), y + d * 0.7f * std::sin(a), x + d * std::cos(a), y + d * std::sin(a),
                 s * 0.01f, Solid(Hex(0xd8d0c4)));
        }
      }
      break;
    }
    case Look::OrangeJuice: {  // a tall glass of orange juice, a slice on the rim and a straw
      const float x0 = s * 0.33f, x1 = s * 0.67f, y0 = s * 0.2f, y1 = s * 0.86f;
      c.Line(s * 0.56f, s * 0.6f, s * 0.7f, s * 0.1f, s * 0.035f, Solid(Hex(0xe83a3a)));
      c.Polygon({{x0, y0}, {x1, y0}, {x1 - s * 0.04f, y1}, {x0 + s * 0.04f, y1}}, Solid(Hex(0xe8f6fc, 0.85f)));
      c.Polygon({{x0 + s * 0.01f, s * 0.3f},
                 {x1 - s * 0.01f, s * 0.3f},
                 {x1 - s * 0.05f, y1 - s * 0.03f},
                 {x0 + s * 0.05f, y1 - s * 0.03f}},
                Vertical(s * 0.3f, Hex(0xffb838), y1, Hex(0xf07a10)));
      c.Line(x0 + s * 0.05f, s * 0.36f, x0 + s * 0.07f, s * 0.76f, s * 0.025f, Solid({1, 1, 1, 0.55f}));
      CitrusSlice(c, x0 + s * 0.02f, y0 + s * 0.04f, s * 0.12f, Hex(0xf08a10), Hex(0xffa830));
      break;
    }
    case Look::Lemonade: {  // a jug of lemonade with lemon slices and ice in it
      c.Ring(s * 0.7f, s * 0.52f, s * 0.14f, s * 0.04f, Solid(Hex(0xa8cce0)));
      const std::vector<P> jug{
          {s * 0.26f, s * 0.22f}, {s * 0.66f, s * 0.22f}, {s * 0.72f, s * 0.86f}, {s * 0.22f, s * 0.86f}};
      c.Polygon(jug, Solid(Hex(0xe8f6fc, 0.9f)));
      c.Polygon({{s * 0.2f, s * 0.16f}, {s * 0.3f, s * 0.22f}, {s * 0.26f, s * 0.28f}}, Solid(Hex(0xd0e8f4)));
      c.Polygon({{s * 0.275f, s * 0.34f}, {s * 0.655f, s * 0.34f}, {s * 0.7f, s * 0.83f}, {s * 0.24f, s * 0.83f}},
                Vertical(s * 0.34f, Hex(0xfaf0a0), s * 0.83f, Hex(0xeed040)));
      for (const P& o : {P{0.38f, 0.52f}, P{0.56f, 0.68f}})
        CitrusSlice(c, s * o.x, s * o.y, s * 0.09f, Hex(0xe8c810), Hex(0xfae860));
      c.RoundRect(s * 0.5f, s * 0.38f, s * 0.62f, s * 0.5f, s * 0.02f, Solid({1, 1, 1, 0.7f}));
      c.RoundRect(s * 0.3f, s * 0.66f, s * 0.4f, s * 0.76f, s * 0.02f, Solid({1, 1, 1, 0.7f}));
      c.Line(s * 0.3f, s * 0.26f, s * 0.28f, s * 0.8f, s * 0.02f, Solid({1, 1, 1, 0.6f}));
      break;
    }
    case Look::PorcelainVase: {  // a blue-and-white porcelain vase: narrow neck, round belly, blue scrolls
      const float cx = s * 0.45f, top = s * 0.16f, foot = s * 0.84f;
      auto half = [=](float y) {  // the vase's half width down its height: lip, neck, high shoulder, foot
        const P shape[] = {{0, 0.07f},   {0.07f, 0.05f}, {0.14f, 0.07f}, {0.26f, 0.17f},
                           {0.4f, 0.2f}, {0.7f, 0.16f},  {0.92f, 0.1f},  {1, 0.11f}};
        const float t = std::clamp((y - top) / (foot - top), 0.0f, 1.0f);
        std::size_t k = 1;
        while (k + 1 < std::size(shape) && shape[k].x < t) ++k;
        const float u = (t - shape[k - 1].x) / (shape[k].x - shape[k - 1].x);
        return s * (shape[k - 1].y + (shape[k].y - shape[k - 1].y) * (0.5f - 0.5f * std::cos(kPi * u)));
      };
      Ellipse(c, cx, foot, s * 0.14f, s * 0.03f, Solid({0, 0, 0, 0.2f}));
      auto body = [=](float x, float y) { return std::max({std::fabs(x - cx) - half(y), top - y, y - foot}); };
      c.FillSdf(cx - s * 0.24f, top, cx + s * 0.24f, foot, body,
                Radial(cx - s * 0.08f, s * 0.46f, s * 0.36f, Hex(0xffffff), Hex(0xd8e0ec)));
      auto band = [&](float y0, float y1) {
        c.FillSdf(
            cx - s * 0.24f, y0, cx + s * 0.24f, y1,
            [=](float x, float y) {
              return std::max({body(x, y), y0 - y, y - y1});
            },
            Solid(Hex(0x2a4aa8)));
      };
      band(top + s * 0.07f, top + s * 0.1f);
      band(s * 0.3f, s * 0.33f);
      band(foot - s * 0.08f, foot - s * 0.05f);
      c.FillSdf(  // the vine the flowers grow on
          cx - s * 0.2f, s * 0.4f, cx + s * 0.2f, s * 0.66f,
          [=](float x, float y) {
            return std::max(std::fabs(y - s * 0.53f - s * 0.05f * std::sin((x - cx) / s * 32.0f)) - s * 0.008f,
                            body(x, y));
          },
          Solid(Hex(0x3a5ab8)));
      for (int k = -1; k <= 1; ++k) {  // the flower scrolls on the belly
        const float x = cx + k * s * 0.1f, y = s * 0.53f + s * 0.05f * std::sin(k * 3.2f);
        c.Ring(x, y, s * 0.045f, s * 0.016f, Solid(Hex(0x2a4aa8)));
        c.Circle(x, y, s * 0.014f, Solid(Hex(0x2a4aa8)));
        Leaf(c, {x + s * 0.03f, y + s * 0.03f}, {x + s * 0.08f, y + s * 0.08f}, s * 0.016f, Solid(Hex(0x3a5ab8)));
      }
      c.Line(cx - s * 0.11f, s * 0.44f, cx - s * 0.13f, s * 0.6f, s * 0.02f, Solid({1, 1, 1, 0.7f}));
      BadgeAt(c, p.extra, s);
      break;
    }
    case Look::YoghurtJar: {  // a white clay jar of yoghurt, its paper top tied on, a straw in it
      const float cx = s * 0.5f;
      c.Line(cx + s * 0.04f, s * 0.3f, cx + s * 0.16f, s * 0.08f, s * 0.03f, Solid(Hex(0xf4a0b4)));
      Ellipse(c, cx, s * 0.84f, s * 0.2f, s * 0.04f, Solid({0, 0, 0, 0.2f}));
      Ellipse(c, cx, s * 0.62f, s * 0.24f, s * 0.24f,
              Radial(cx - s * 0.08f, s * 0.52f, s * 0.34f, Hex(0xffffff), Hex(0xd4d8dc)));
      c.RoundRect(cx - s * 0.12f, s * 0.3f, cx + s * 0.12f, s * 0.46f, s * 0.03f, Solid(Hex(0xf6f6f4)));
      c.Polygon({{cx - s * 0.17f, s * 0.28f},
                 {cx + s * 0.17f, s * 0.28f},
                 {cx + s * 0.15f, s * 0.4f},
                 {cx - s * 0.15f, s * 0.4f}},
                Solid(Hex(0x2a5ab8)));
      Ellipse(c, cx, s * 0.28f, s * 0.17f, s * 0.05f, Solid(Hex(0x4a7ad0)));
      c.Line(cx - s * 0.14f, s * 0.37f, cx + s * 0.14f, s * 0.37f, s * 0.022f, Solid(Hex(0xd8302a)));
      c.Text("酸奶", cx, s * 0.64f, static_cast<int>(s * 0.15f), Hex(0x2a5ab8));
      break;
    }
    default: break;
  }
}

// ---- Dipping sauces, each as it is served or sold, so no two share a dish.
void DrawSauce(Canvas& c, const Picture& p, float s) {
  switch (p.look) {
    case Look::SesameOilDip: {  // sesame paste under a ring of sesame oil, crushed garlic heaped on it
      const float cx = s * 0.5f, cy = s * 0.5f;
      const float r = TopDish(c, cx, cy, s * 0.36f, Hex(0xd8a038), Hex(0xc8302a));
      c.Circle(cx, cy, r * 0.72f, Radial(cx - r * 0.2f, cy - r * 0.2f, r, Hex(0xe8c48a), Hex(0xc89458)));
      for (const P& o : {P{-0.05f, 0.0f}, P{0.04f, -0.02f}, P{0.0f, -0.045f}, P{-0.01f, 0.035f}, P{0.055f, 0.025f},
                         P{-0.045f, -0.035f}})
        c.Circle(cx + s * o.x, cy + s * o.y, s * 0.034f, Solid(Hex(0xfaf4e0)));
      c.Circle(cx - r * 0.52f, cy - r * 0.52f, s * 0.02f, Solid({1, 1, 1, 0.6f}));  // the oil's shine
      break;
    }
    case Look::GarlicChilliOil: {  // red chilli oil in a bowl, a heap of crushed garlic in it
      const float cx = s * 0.44f, cy = s * 0.4f;
      DipBowl(c, cx, cy, s * 0.34f, Hex(0xc8281a));  // chilli sauce, soy and vinegar
      Scatter(12, cx, cy, s * 0.26f, s * 0.08f,
              [&](float x, float y, int) { c.Circle(x, y, s * 0.012f, Solid(Hex(0x5a0e06))); });
      for (const P& o : {P{-0.05f, 0.0f}, P{0.04f, -0.01f}, P{0.0f, -0.03f}, P{-0.01f, 0.02f}, P{0.07f, 0.02f}})
        c.Circle(cx + s * o.x, cy + s * o.y, s * 0.035f, Solid(Hex(0xfaf2dc)));
      c.Emoji(p.main, s * 0.72f, s * 0.7f, s * 0.32f);
      break;
    }
    case Look::GingerJuice: {  // pale ginger juice with shreds of ginger, the root beside it
      const float cx = s * 0.56f, cy = s * 0.36f;
      DipBowl(c, cx, cy, s * 0.3f, Hex(0xf4e2a0));
      for (int k = 0; k < 7; ++k) {
        const float x = cx - s * 0.18f + k * s * 0.055f, y = cy + s * (((k * 3) % 5) - 2) * 0.014f;
        c.Line(x, y, x + s * 0.05f, y - s * 0.02f, s * 0.01f, Solid(Hex(0xd8a030)));
      }
      c.Emoji(p.main, s * 0.32f, s * 0.68f, s * 0.36f);
      break;
    }
    case Look::SesamePaste: {  // thick sesame paste stirred round, chopped scallion and ginger on it
      const float cx = s * 0.5f, cy = s * 0.5f;
      const float r = TopDish(c, cx, cy, s * 0.36f, Hex(0xc89458), Hex(0x3c78c8));
      for (int k = 0; k < 90; ++k) {
        const float a = k * 0.24f, rr = r * (0.06f + 0.0095f * k);
        c.Circle(cx + rr * std::cos(a), cy + rr * std::sin(a), s * 0.011f, Solid(Hex(0x8a5628)));
      }
      Scatter(9, cx, cy, r * 0.75f, r * 0.75f, [&](float x, float y, int k) {
        c.Circle(x, y, s * 0.018f, Solid(Hex(k % 3 == 2 ? 0xf0d060 : 0x3aa040)));
      });
      break;
    }
    case Look::OysterSauce: {  // a dark bottle of oyster sauce with a red cap and a label
      const float cx = s * 0.5f;
      c.RoundRect(cx - s * 0.08f, s * 0.1f, cx + s * 0.08f, s * 0.2f, s * 0.02f, Solid(Hex(0xc8281a)));
      c.RoundRect(cx - s * 0.065f, s * 0.19f, cx + s * 0.065f, s * 0.34f, s * 0.02f, Solid(Hex(0x3a1a0c)));
      c.RoundRect(cx - s * 0.19f, s * 0.3f, cx + s * 0.19f, s * 0.88f, s * 0.1f,
                  Vertical(s * 0.3f, Hex(0x6a3416), s * 0.88f, Hex(0x2a0e04)));
      c.RoundRect(cx - s * 0.19f, s * 0.5f, cx + s * 0.19f, s * 0.76f, 0, Solid(Hex(0xf8ecd0)));
      c.RoundRectOutline(cx - s * 0.19f, s * 0.5f, cx + s * 0.19f, s * 0.76f, 0, s * 0.015f, Solid(Hex(0xc8281a)));
      c.Emoji(p.main, cx, s * 0.63f, s * 0.2f);
      c.Line(cx - s * 0.12f, s * 0.38f, cx - s * 0.12f, s * 0.46f, s * 0.025f, Solid({1, 1, 1, 0.5f}));
      break;
    }
    case Look::SpicyPaste: {  // red chilli oil over sesame paste in a deep bowl, scallion, ginger and seeds in it
      const float cx = s * 0.44f, cy = s * 0.4f, rx = s * 0.3f, ry = s * 0.19f, depth = s * 0.34f;
      Ellipse(c, cx, cy + depth, rx * 0.62f, ry * 0.3f, Solid({0, 0, 0, 0.22f}));
      auto body = [=](float x, float y) { return std::max(SdEllipse(x, y, cx, cy, rx, depth), cy - y); };
      c.FillSdf(cx - rx, cy, cx + rx, cy + depth, body,
                Radial(cx - rx * 0.4f, cy + depth * 0.4f, rx * 1.6f, Hex(0xffffff), Hex(0xc8ced8)));
      for (int k = 0; k < 2; ++k) {  // the bowl's two red bands
        const float y0 = cy + depth * (0.62f + 0.16f * k), y1 = y0 + depth * (k == 0 ? 0.08f : 0.04f);
        c.FillSdf(
            cx - rx, cy, cx + rx, cy + depth,
            [=](float x, float y) {
              return std::max({body(x, y), y0 - y, y - y1});
            },
            Solid(Hex(0xc8302a)));
      }
      Ellipse(c, cx, cy, rx, ry, Solid(Hex(0xf6f8fb)));
      Ellipse(c, cx, cy, rx * 0.9f, ry * 0.84f,
              Radial(cx - rx * 0.3f, cy - ry * 0.3f, rx, Hex(0xf0501e), Hex(0xa81a0c)));  // the chilli oil
      Ellipse(c, cx + rx * 0.12f, cy + ry * 0.05f, rx * 0.42f, ry * 0.38f,                // the sesame paste under it
              Radial(cx, cy - ry * 0.1f, rx * 0.5f, Hex(0xe0a05a), Hex(0xb86a30)));
      Ellipse(c, cx + rx * 0.12f, cy + ry * 0.05f, rx * 0.26f, ry * 0.22f, Solid(Hex(0xd8402a, 0.6f)));
      Scatter(22, cx, cy, rx * 0.78f, ry * 0.7f, [&](float x, float y, int k) {
        switch (k % 4) {
          case 0:  // chopped scallion
            c.Circle(x, y, s * 0.02f, Solid(Hex(0x3aa040)));
            c.Circle(x, y, s * 0.008f, Solid(Hex(0xc8e890)));
            break;
          case 1:  // minced ginger
            c.RoundRect(x - s * 0.012f, y - s * 0.009f, x + s * 0.012f, y + s * 0.009f, s * 0.004f,
                        Solid(Hex(0xf4d46a)));
            break;
          case 2:  // chilli seeds
            Ellipse(c, x, y, s * 0.011f, s * 0.007f, Solid(Hex(0xfbe8b0)));
            break;
          default: c.Circle(x, y, s * 0.01f, Solid(Hex(0x5a0e06))); break;  // chilli flakes
        }
      });
      c.Circle(cx - rx * 0.55f, cy - ry * 0.35f, s * 0.018f, Solid({1, 1, 1, 0.6f}));  // the oil's shine
      c.Emoji(p.main, s * 0.74f, s * 0.72f, s * 0.3f);                                 // the greens it is for
      break;
    }
    case Look::FermentedTofu: {  // red fermented bean curd cubes in their juice on a saucer
      Ellipse(c, s * 0.5f, s * 0.7f, s * 0.38f, s * 0.15f, Solid({0, 0, 0, 0.18f}));
      Ellipse(c, s * 0.5f, s * 0.67f, s * 0.38f, s * 0.15f, Solid(Hex(0xf8f8fa)));
      Ellipse(c, s * 0.5f, s * 0.67f, s * 0.3f, s * 0.1f, Solid(Hex(0xc03a28)));
      for (const P& o : {P{0.36f, 0.5f}, P{0.62f, 0.48f}, P{0.5f, 0.58f}})
        Cube(c, s * o.x, s * o.y, s * 0.11f, Hex(0xd85a40));
      break;
    }
    case Look::DryDip: {  // a dry dip: a heap of chilli powder with peppercorns on a flat saucer
      Ellipse(c, s * 0.5f, s * 0.62f, s * 0.4f, s * 0.24f, Solid({0, 0, 0, 0.18f}));
      Ellipse(c, s * 0.5f, s * 0.59f, s * 0.4f, s * 0.24f, Solid(Hex(0xf8f8fa)));
      c.FillSdf(
          s * 0.08f, s * 0.33f, s * 0.92f, s * 0.85f,
          [=](float x, float y) {
            return std::fabs(SdEllipse(x, y, s * 0.5f, s * 0.59f, s * 0.4f, s * 0.24f)) - s * 0.006f;
          },
          Solid(Hex(0x3c78c8)));
      Ellipse(c, s * 0.5f, s * 0.58f, s * 0.27f, s * 0.15f,
              Radial(s * 0.44f, s * 0.52f, s * 0.3f, Hex(0xf05a20), Hex(0xa81c0c)));
      Ellipse(c, s * 0.49f, s * 0.52f, s * 0.16f, s * 0.1f,
              Radial(s * 0.45f, s * 0.48f, s * 0.18f, Hex(0xf87a38), Hex(0xc02a10)));
      Scatter(40, s * 0.5f, s * 0.56f, s * 0.24f, s * 0.13f,
              [&](float x, float y, int k) { c.Circle(x, y, s * 0.008f, Solid(Hex(k % 2 ? 0x6a1008 : 0xffb060))); });
      for (int k = 0; k < 9; ++k) {
        const float a = k * 2 * kPi / 9;
        const float x = s * 0.5f + s * 0.33f * std::cos(a), y = s * 0.59f + s * 0.19f * std::sin(a);
        c.Circle(x, y, s * 0.022f, Solid(Hex(0x6a2010)));
        c.Circle(x - s * 0.006f, y - s * 0.006f, s * 0.007f, Solid(Hex(0xb86040)));
      }
      for (const P& o : {P{0.22f, 0.5f}, P{0.78f, 0.62f}, P{0.3f, 0.74f}})  // bird's eye chilli, scallion
        ChilliRing(c, s * o.x, s * o.y, s * 0.035f, Hex(0xe82818));
      for (const P& o : {P{0.68f, 0.76f}, P{0.26f, 0.62f}}) c.Circle(s * o.x, s * o.y, s * 0.02f, Solid(Hex(0x3aa040)));
      c.Emoji(U'🌶', s * 0.72f, s * 0.3f, s * 0.26f);
      break;
    }
    case Look::ShachaTin: {  // an opened tin of satay sauce: grainy brown sauce, a yellow and red label
      const float x0 = s * 0.26f, x1 = s * 0.74f, y0 = s * 0.34f, y1 = s * 0.82f;
      Ellipse(c, s * 0.5f, y1 + s * 0.02f, s * 0.26f, s * 0.06f, Solid({0, 0, 0, 0.2f}));
      c.RoundRect(x0, y0, x1, y1, s * 0.04f, Solid(Hex(0xf2c030)));
      c.RoundRect(x0, y0, x1, y0 + s * 0.1f, 0, Solid(Hex(0xc8281a)));
      c.RoundRect(x0, y1 - s * 0.1f, x1, y1, s * 0.04f, Solid(Hex(0xc8281a)));
      c.Emoji(p.main, s * 0.5f, s * 0.58f, s * 0.2f);
      Ellipse(c, s * 0.5f, y0, s * 0.24f, s * 0.075f, Solid(Hex(0xc8ccd0)));
      Ellipse(c, s * 0.5f, y0, s * 0.21f, s * 0.06f, Solid(Hex(0x8a4a1e)));
      Scatter(16, s * 0.5f, y0, s * 0.19f, s * 0.05f,
              [&](float x, float y, int) { c.Circle(x, y, s * 0.008f, Solid(Hex(0xc07a38))); });
      c.Line(x0 + s * 0.05f, y0 + s * 0.14f, x0 + s * 0.05f, y1 - s * 0.14f, s * 0.025f, Solid({1, 1, 1, 0.45f}));
      break;
    }
    case Look::BeefChilliJar: {  // a glass jar of dark red chilli sauce with beef in it, a red lid
      const float x0 = s * 0.27f, x1 = s * 0.73f;
      c.RoundRect(x0, s * 0.24f, x1, s * 0.86f, s * 0.1f, Solid(Hex(0xeef4f6, 0.9f)));
      c.RoundRect(x0 + s * 0.025f, s * 0.34f, x1 - s * 0.025f, s * 0.84f, s * 0.08f,
                  Vertical(s * 0.34f, Hex(0xb02a14), s * 0.84f, Hex(0x6a1008)));
      Scatter(11, s * 0.5f, s * 0.6f, s * 0.15f, s * 0.2f, [&](float x, float y, int) {
        c.RoundRect(x - s * 0.03f, y - s * 0.024f, x + s * 0.03f, y + s * 0.024f, s * 0.012f, Solid(Hex(0x4a200e)));
      });
      Scatter(14, s * 0.5f, s * 0.58f, s * 0.16f, s * 0.22f,
              [&](float x, float y, int) { c.Circle(x, y, s * 0.008f, Solid(Hex(0xf8d070))); });
      c.RoundRect(x0 - s * 0.02f, s * 0.14f, x1 + s * 0.02f, s * 0.28f, s * 0.03f,
                  Vertical(s * 0.14f, Hex(0xe84a2a), s * 0.28f, Hex(0xa81c10)));
      for (int k = 1; k < 8; ++k)
        c.Line(x0 + k * (x1 - x0) / 8, s * 0.16f, x0 + k * (x1 - x0) / 8, s * 0.26f, s * 0.008f, Solid(Hex(0x8a1408)));
      c.Line(x0 + s * 0.06f, s * 0.4f, x0 + s * 0.06f, s * 0.74f, s * 0.025f, Solid({1, 1, 1, 0.45f}));
      break;
    }
    default: break;
  }
}

// ---- A branch store's mark in its shop window: an emoji, or drawn where none shows the city.
void DrawMark(Canvas& c, const Picture& p, float cx, float cy, float h) {
  switch (p.extra) {
    case kSeal: {  // a red seal with the city's character in white
      const float e = h * 0.44f;
      c.RoundRect(cx - e, cy - e + h * 0.03f, cx + e, cy + e + h * 0.03f, h * 0.06f, Solid({0, 0, 0, 0.2f}));
      c.RoundRect(cx - e, cy - e, cx + e, cy + e, h * 0.06f, Solid(Hex(0xc42218)));
      c.RoundRectOutline(cx - e * 0.86f, cy - e * 0.86f, cx + e * 0.86f, cy + e * 0.86f, h * 0.03f, h * 0.03f,
                         Solid(Hex(0xfff4ec)));
      c.Text(p.seal, cx, cy, static_cast<int>(h * 0.6f), Hex(0xfff4ec));
      break;
    }
    case kRoundSeal: {  // a round seal: the character in red inside a red ring
      const float r = h * 0.46f;
      c.Circle(cx, cy + h * 0.03f, r, Solid({0, 0, 0, 0.2f}));
      c.Circle(cx, cy, r, Solid(Hex(0xfffaf2)));
      c.Ring(cx, cy, r, h * 0.07f, Solid(Hex(0xc42218)));
      c.Text(p.seal, cx, cy, static_cast<int>(h * 0.56f), Hex(0xc42218));
      break;
    }
    case kMoonGate: {  // a Suzhou garden: white wall under dark tiles, a round moon gate onto green
      const float x0 = cx - h * 0.5f, x1 = cx + h * 0.5f, top = cy - h * 0.3f, bottom = cy + h * 0.5f;
      c.RoundRect(x0, top, x1, bottom, 0, Solid(Hex(0xf6f4ee)));
      c.Polygon({{x0 - h * 0.06f, top + h * 0.02f},
                 {x1 + h * 0.06f, top + h * 0.02f},
                 {x1 - h * 0.02f, top - h * 0.12f},
                 {x0 + h * 0.02f, top - h * 0.12f}},
                Solid(Hex(0x3a3e48)));
      for (int k = 0; k < 11; ++k) {  // the rows of tiles
        const float x = x0 + k * (x1 - x0) / 10;
        c.Line(x, top - h * 0.1f, x, top, h * 0.015f, Solid(Hex(0x6a6e78)));
      }
      c.Line(x0 - h * 0.08f, top - h * 0.12f, x1 + h * 0.08f, top - h * 0.12f, h * 0.05f, Solid(Hex(0x24262e)));
      const float gy = cy + h * 0.12f, gr = h * 0.34f;
      c.Circle(cx, gy, gr, Vertical(gy - gr, Hex(0xcfeaf8), gy + gr, Hex(0x9ad088)));
      Ellipse(c, cx, gy + gr * 0.72f, gr * 0.95f, gr * 0.26f, Solid(Hex(0x5aa8d8)));  // a pond beyond
      {  // a pavilion across the pond: red posts under a dark roof with its eaves turned up
        const float px = cx - gr * 0.25f, base = gy + gr * 0.5f, roofY = gy - gr * 0.05f;
        for (int k = -1; k <= 1; k += 2)
          c.Line(px + k * gr * 0.22f, base, px + k * gr * 0.22f, roofY, h * 0.03f, Solid(Hex(0xb8281e)));
        c.Polygon({{px - gr * 0.45f, roofY - gr * 0.1f},
                   {px - gr * 0.32f, roofY + gr * 0.02f},
                   {px + gr * 0.32f, roofY + gr * 0.02f},
                   {px + gr * 0.45f, roofY - gr * 0.1f},
                   {px, roofY - gr * 0.38f}},
                  Solid(Hex(0x3a3e48)));
      }
      for (int k = 0; k < 2; ++k) {  // bamboo beside it
        const float x = cx + gr * (0.45f + 0.2f * k);
        c.Line(x, gy + gr, x - h * 0.02f, gy - gr, h * 0.028f, Solid(Hex(0x2e7a34)));
        for (int l = 0; l < 3; ++l)
          Leaf(c, {x, gy - gr * (0.6f - 0.4f * l)}, {x - h * 0.14f, gy - gr * (0.75f - 0.4f * l)}, h * 0.03f,
               Solid(Hex(0x3a9a40)));
      }
      c.Ring(cx, gy, gr + h * 0.04f, h * 0.05f, Solid(Hex(0x5a5e68)));
      c.FillSdf(
          cx - gr, gy, cx + gr, gy + gr + h * 0.02f,
          [=](float x, float y) { return std::max(std::hypot(x - cx, y - gy) - gr - h * 0.02f, gy + gr * 0.88f - y); },
          Solid(Hex(0xa8a498)));
      break;
    }
    case kCantonTower: {  // Guangzhou's tower: a slim lattice waisted in the middle, lit pink at night
      const float top = cy - h * 0.38f, bottom = cy + h * 0.5f, waist = top + (bottom - top) * 0.6f;
      auto half = [=](float y) {
        const float t = (y - waist) / (bottom - top);
        return std::sqrt(h * h * 0.0016f + t * t * h * h * (t < 0 ? 0.1f : 0.28f));
      };
      c.Line(cx, cy - h * 0.58f, cx, top + h * 0.02f, h * 0.035f, Solid(Hex(0x9a8ab8)));
      c.FillSdf(
          cx - h * 0.3f, top, cx + h * 0.3f, bottom,
          [=](float x, float y) {
            return std::max({std::fabs(x - cx) - half(y), top - y, y - bottom});
          },
          [=](float x, float y) {
            const RGBA body = Mix(Hex(0xf060a8), Hex(0x6a48d0), (y - top) / (bottom - top));
            const float w = half(y), u = (x - cx) / std::max(w, 1.0f);
            const float lattice = std::fabs(std::sin((u * 2.2f + (y - top) / h * 9.0f))) < 0.25f ||
                                          std::fabs(std::sin((-u * 2.2f + (y - top) / h * 9.0f))) < 0.25f
                                      ? 0.35f
                                      : 0.0f;
            return Mix(body, Hex(0xffffff), lattice);
          });
      Ellipse(c, cx, top, half(top), h * 0.03f, Solid(Hex(0xffd0ea)));
      break;
    }
    case kPearlTower: {  // Shanghai's Oriental Pearl Tower: pink spheres strung on its columns
      const float ground = cy + h * 0.5f, low = cy + h * 0.14f, up = cy - h * 0.24f;
      for (float side : {-1.0f, 0.0f, 1.0f})
        c.Line(cx, low, cx + side * h * 0.26f, ground, h * 0.05f, Solid(Hex(0xb8bccc)));
      c.Line(cx - h * 0.04f, low, cx - h * 0.04f, up, h * 0.04f, Solid(Hex(0xc8ccd8)));
      c.Line(cx + h * 0.04f, low, cx + h * 0.04f, up, h * 0.04f, Solid(Hex(0xc8ccd8)));
      c.Line(cx, up, cx, cy - h * 0.62f, h * 0.03f, Solid(Hex(0xb8bccc)));
      const struct { float y, r; } pearls[] = {{low, h * 0.17f}, {up, h * 0.11f}, {cy - h * 0.44f, h * 0.045f}};
      for (const auto& o : pearls)
        c.Circle(cx, o.y, o.r, Radial(cx - o.r * 0.35f, o.y - o.r * 0.35f, o.r * 1.4f, Hex(0xff8ac0), Hex(0xb01a5a)));
      break;
    }
    case kSprings: {  // Jinan's springs: three mounds of water surging up in a stone-edged pool
      const float py = cy + h * 0.3f;
      Ellipse(c, cx, py, h * 0.56f, h * 0.2f, Solid(Hex(0x9a968c)));
      Ellipse(c, cx, py, h * 0.5f, h * 0.15f, Radial(cx, py, h * 0.5f, Hex(0x8ad0f0), Hex(0x2a80c0)));
      for (int k : {-1, 1, 0}) {
        const float x = cx + k * h * 0.32f, r = h * (k == 0 ? 0.2f : 0.15f);
        c.FillSdf(
            x - r, py - r * 1.5f, x + r, py,
            [=](float px, float y) { return std::max(SdEllipse(px, y, x, py, r, r * 1.5f), y - py); },
            Vertical(py - r * 1.5f, Hex(0xffffff), py, Hex(0x7ac4ec)));
        for (int d = -1; d <= 1; ++d)
          c.Circle(x + d * r * 0.55f, py - r * 1.5f - h * 0.04f + std::abs(d) * r * 0.5f, h * 0.03f,
                   Solid(Hex(0xa8dcf6)));
      }
      break;
    }
    case kTiananmen: {  // Beijing's Tiananmen: a gate tower of golden roofs on a red wall with arches
      const float wallTop = cy + h * 0.08f, bottom = cy + h * 0.5f;
      c.RoundRect(cx - h * 0.5f, wallTop, cx + h * 0.5f, bottom, h * 0.02f, Solid(Hex(0xb8281e)));
      for (int k = -2; k <= 2; ++k) {  // the five arches
        const float x = cx + k * h * 0.18f, w = k == 0 ? h * 0.055f : h * 0.04f;
        c.RoundRect(x - w, bottom - h * (k == 0 ? 0.25f : 0.2f), x + w, bottom, w, Solid(Hex(0x4a120c)));
      }
      c.Line(cx - h * 0.5f, wallTop, cx + h * 0.5f, wallTop, h * 0.03f, Solid(Hex(0xf0ece4)));
      c.RoundRect(cx - h * 0.36f, cy - h * 0.1f, cx + h * 0.36f, wallTop, 0, Solid(Hex(0xc8362a)));
      for (int k = -3; k <= 3; ++k)
        c.Line(cx + k * h * 0.1f, cy - h * 0.1f, cx + k * h * 0.1f, wallTop, h * 0.02f, Solid(Hex(0x8a1a12)));
      auto roof = [&](float y, float half, float rise) {  // a golden roof with its eaves turned up
        c.Polygon({{cx - half - h * 0.06f, y - rise * 0.25f},
                   {cx - half, y},
                   {cx + half, y},
                   {cx + half + h * 0.06f, y - rise * 0.25f},
                   {cx + half * 0.7f, y - rise},
                   {cx - half * 0.7f, y - rise}},
                  Vertical(y - rise, Hex(0xf8c838), y, Hex(0xd08a10)));
      };
      roof(cy - h * 0.08f, h * 0.46f, h * 0.12f);
      c.RoundRect(cx - h * 0.26f, cy - h * 0.28f, cx + h * 0.26f, cy - h * 0.18f, 0, Solid(Hex(0xc8362a)));
      roof(cy - h * 0.26f, h * 0.36f, h * 0.14f);
      c.Line(cx - h * 0.26f, cy - h * 0.4f, cx + h * 0.26f, cy - h * 0.4f, h * 0.025f, Solid(Hex(0xb07a10)));
      break;
    }
    case kJunk: {  // a Fujian junk: a high-sterned wooden hull under red battened sails, on the sea
      const float deck = cy + h * 0.22f;
      for (int k = 0; k < 2; ++k) {  // masts and sails, the fore one smaller
        const float mx = cx + (k == 0 ? -h * 0.16f : h * 0.12f), top = deck - h * (k == 0 ? 0.5f : 0.62f);
        const float w = h * (k == 0 ? 0.2f : 0.26f);
        c.Line(mx, deck, mx, top - h * 0.04f, h * 0.025f, Solid(Hex(0x5a3418)));
        c.Polygon({{mx - w * 0.8f, top},
                   {mx + w * 0.7f, top + h * 0.02f},
                   {mx + w, deck - h * 0.08f},
                   {mx - w, deck - h * 0.08f}},
                  Vertical(top, Hex(0xe0502a), deck, Hex(0xa82a14)));
        for (int b = 1; b < 5; ++b) {  // the battens
          const float y = top + (deck - h * 0.08f - top) * b / 5;
          c.Line(mx - w * (0.8f + 0.05f * b), y, mx + w * (0.7f + 0.06f * b), y, h * 0.014f, Solid(Hex(0x6a1a0a)));
        }
      }
      c.Polygon({{cx - h * 0.5f, deck - h * 0.08f},
                 {cx - h * 0.34f, deck},
                 {cx + h * 0.3f, deck},
                 {cx + h * 0.5f, deck - h * 0.14f},
                 {cx + h * 0.44f, deck + h * 0.14f},
                 {cx - h * 0.34f, deck + h * 0.14f}},
                Vertical(deck - h * 0.14f, Hex(0xa86a34), deck + h * 0.14f, Hex(0x6a3a18)));
      c.Line(cx - h * 0.36f, deck + h * 0.05f, cx + h * 0.42f, deck + h * 0.05f, h * 0.02f, Solid(Hex(0xe8c050)));
      c.RoundRect(cx - h * 0.56f, deck + h * 0.13f, cx + h * 0.56f, deck + h * 0.24f, h * 0.05f, Solid(Hex(0x4a9ad8)));
      for (int k = 0; k < 4; ++k)
        c.Line(cx - h * 0.45f + k * h * 0.28f, deck + h * 0.18f, cx - h * 0.33f + k * h * 0.28f, deck + h * 0.18f,
               h * 0.02f, Solid(Hex(0xd8eefa)));
      break;
    }
    default: c.Emoji(p.extra, cx, cy, h); break;
  }
}

// A rounded item tile: a shadow, a glossy light gradient body, a rim and the item's picture.
void Tile(const std::string& path, RGBA base, const std::function<void(Canvas&, float)>& draw, int size = 160) {
  Canvas c(size, size);
  const float m = size * 0.06f, r = size * 0.18f;
  c.Shadow(m, m + size * 0.03f, size - m, size - m + size * 0.03f, r, size * 0.06f, {0, 0, 0, 0.35f});
  c.RoundRect(m, m, size - m, size - m, r, Vertical(m, Lighten(base, 0.45f), size - m, base));
  c.RoundRectOutline(m, m, size - m, size - m, r, size * 0.025f, Solid({1, 1, 1, 0.9f}));
  c.RoundRect(m * 1.8f, m * 1.6f, size - m * 1.8f, size * 0.42f, r * 0.8f,
              Vertical(m * 1.6f, {1, 1, 1, 0.35f}, size * 0.42f, {1, 1, 1, 0.0f}));
  draw(c, static_cast<float>(size));
  Save(c, path);
}

void ItemTiles() {
  int i = 0;
  for (const Broth& b : kBroths) {
    Tile("cai/guodi/" + std::to_string(i), TileColour(Kind::Broth, i),
         [&b](Canvas& c, float s) { DrawBroth(c, b, s); });
    ++i;
  }
  i = 0;
  Kind last = Kind::Sauce;
  for (const Picture& p : kPictures) {
    if (p.kind != last) i = 0;
    last = p.kind;
    Tile(p.path, TileColour(p.kind, i++), [&p](Canvas& c, float s) { DrawPicture(c, p, s); });
  }
  i = 0;
  for (const Sign& it : kSigns) {
    Canvas c(128, 128);
    const RGBA base = Hsv(260.0f + 30.0f * (i++ % 12), 0.45f, 0.85f);
    c.Circle(64, 66, 58, Solid({0, 0, 0, 0.25f}));
    c.Circle(64, 63, 58, Radial(50, 45, 80, Lighten(base, 0.4f), Darken(base, 0.1f)));
    c.Ring(64, 63, 58, 4, Solid({1, 1, 1, 0.9f}));
    c.Text(it.name, 64, 63, 40, {1, 1, 1, 1}, true, 0.3f);
    Save(c, std::string("xingzuo/") + it.icon);
  }
}
// Backgrounds: a warm wall with lanterns and windows over a tiled floor, full canvas size.
void Backgrounds() {
  struct Theme {
    float wallHue, floorHue;
    float sat;
  };
  const Theme themes[7] = {{28, 20, 0.35f},  {8, 30, 0.40f},   {40, 25, 0.30f}, {200, 30, 0.20f},
                           {120, 35, 0.22f}, {340, 18, 0.30f}, {18, 210, 0.28f}};
  const int W = 1080, H = 1920;
  for (int t = 0; t < 7; ++t) {
    const Theme& th = themes[t];
    Canvas c(W, H);
    const int wallBottom = 760;
    // Wall: a vertical gradient, one colour per row (compresses well).
    const RGBA wallTop = Hsv(th.wallHue, th.sat, 0.93f), wallLow = Hsv(th.wallHue, th.sat + 0.1f, 0.78f);
    for (int y = 0; y < wallBottom; ++y) {
      const RGBA row = Mix(wallTop, wallLow, y / static_cast<float>(wallBottom));
      for (int x = 0; x < W; ++x) c.Blend(x, y, row, 1);
    }
    // Windows.
    for (int k = 0; k < 3; ++k) {
      const float x0 = 90.0f + k * 330.0f;
      c.RoundRect(x0, 250, x0 + 240, 560, 18, Solid(Darken(Hsv(th.wallHue, th.sat, 0.6f), 0.1f)));
      c.RoundRect(x0 + 14, 264, x0 + 226, 546, 10, Vertical(264, Hsv(205, 0.35f, 0.98f), 546, Hsv(200, 0.25f, 0.85f)));
      c.Line(x0 + 120, 264, x0 + 120, 546, 10, Solid(Hsv(th.wallHue, th.sat, 0.6f)));
      c.Line(x0 + 14, 405, x0 + 226, 405, 10, Solid(Hsv(th.wallHue, th.sat, 0.6f)));
    }
    // Skirting board.
    c.RoundRect(0, wallBottom - 40, W, wallBottom + 6, 0, Solid(Hsv(th.wallHue, th.sat + 0.2f, 0.45f)));
    // Floor: large tiles in two tones with grout lines.
    const RGBA f1 = Hsv(th.floorHue, 0.30f, 0.80f), f2 = Hsv(th.floorHue, 0.34f, 0.72f);
    const RGBA grout = Hsv(th.floorHue, 0.25f, 0.60f);
    const int tile = 135;
    for (int y = wallBottom + 6; y < H; ++y) {
      const int ty = (y - wallBottom - 6) / tile, ry = (y - wallBottom - 6) % tile;
      for (int x = 0; x < W; ++x) {
        const int tx = x / tile, rx = x % tile;
        RGBA col = ((tx + ty) % 2 == 0) ? f1 : f2;
        if (rx < 3 || ry < 3) col = grout;
        c.Blend(x, y, col, 1);
      }
    }
    // Lanterns along the top.
    for (int k = 0; k < 4; ++k) {
      const float cx = 135.0f + k * 270.0f, cy = 120.0f;
      c.Line(cx, 0, cx, cy - 50, 4, Solid(Hex(0x5a3a1a)));
      c.RoundRect(cx - 56, cy - 44, cx + 56, cy + 44, 40, Radial(cx - 15, cy - 15, 80, Hex(0xff5a3c), Hex(0xc81e1e)));
      c.RoundRect(cx - 30, cy - 52, cx + 30, cy - 40, 4, Solid(Hex(0xe8b430)));
      c.RoundRect(cx - 30, cy + 40, cx + 30, cy + 52, 4, Solid(Hex(0xe8b430)));
      c.Line(cx, cy + 52, cx, cy + 90, 5, Solid(Hex(0xe8b430)));
    }
    char name[32];
    std::snprintf(name, sizeof name, "bg/bg%03d", t + 1);
    Save(c, name);
  }
}

// A nine-sliced rounded box: a plain body (so the stretched centre is one colour, which the
// renderer fills instead of scaling), a rim, a soft highlight along the top edge and a darker lip
// along the bottom, both inside the slice border.
void Box(const std::string& path, int size, float radius, RGBA top, RGBA body, RGBA rim, float lip, int slice) {
  Canvas c(size, size);
  if (lip > 0) c.RoundRect(1, 1 + lip, size - 1, size - 1, radius, Solid(Darken(body, 0.25f)));
  c.RoundRect(1, 1, size - 1, size - 1 - lip, radius, Solid(body));
  const float band = slice * 0.7f;
  c.FillSdf(
      1, 1, size - 1, 1 + band,
      [=](float x, float y) {
        const float hw = (size - 2) / 2.0f, hh = (size - 2 - lip) / 2.0f;
        return SdRoundBox(x, y, size / 2.0f, 1 + hh, hw, hh, radius);
      },
      [=](float, float y) {
        RGBA k = top;
        k.a *= std::max(0.0f, 1.0f - (y - 1) / band);
        return k;
      });
  if (rim.a > 0) c.RoundRectOutline(1, 1, size - 1, size - 1 - lip, radius, 2, Solid(rim));
  Save(c, path);
  Slice(path, slice, slice, slice, slice);
}

void Interface() {
  // Plain white square: blockers, overlays, bars, tinted fills.
  {
    Canvas c(8, 8);
    c.Clear({1, 1, 1, 1});
    Save(c, "ui/white");
  }
  Box("ui/panel", 96, 28, {1, 1, 1, 0}, Hex(0xfbf8f4), Hex(0xd8cfc4), 0, 34);
  Box("ui/panel_dark", 96, 28, {1, 1, 1, 0}, Hex(0x3a2c24, 0.92f), {0, 0, 0, 0}, 0, 34);
  Box("ui/cell", 96, 20, {1, 1, 1, 0}, Hex(0xffffff), Hex(0xe2d8cc), 4, 28);
  Box("ui/titlebar", 96, 24, Hex(0xff8a6a, 0.6f), Hex(0xc23a26), {0, 0, 0, 0}, 0, 30);
  Box("ui/input", 64, 14, {1, 1, 1, 0}, {1, 1, 1, 1}, Hex(0xb8ada0), 0, 20);
  Box("ui/bar_bg", 48, 22, {1, 1, 1, 0}, Hex(0x000000, 0.32f), {0, 0, 0, 0}, 0, 23);
  Box("ui/bar_fill", 48, 22, {1, 1, 1, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, 0, 23);
  struct Btn {
    const char* name;
    uint32_t rgb;
  };
  const Btn buttons[] = {{"ui/btn", 0xffffff},        {"ui/btn_red", 0xbf3a26},  {"ui/btn_green", 0x1a6b3b},
                         {"ui/btn_yellow", 0xf2b430}, {"ui/btn_blue", 0x2563c0}, {"ui/btn_orange", 0xa64e08},
                         {"ui/btn_gray", 0x555555}};
  for (const Btn& b : buttons) {
    const RGBA base = Hex(b.rgb);
    Box(b.name, 96, 30, {1, 1, 1, 0.35f}, base, Lighten(base, 0.45f), 6, 34);
  }
  // Filled circle (radial gauges, round icons) and rings.
  {
    Canvas c(128, 128);
    c.Circle(64, 64, 63, Solid({1, 1, 1, 1}));
    Save(c, "ui/circle");
  }
  {
    Canvas c(128, 128);
    c.Ring(64, 64, 63, 12, Solid({1, 1, 1, 1}));
    Save(c, "ui/ring");
  }
  // Star-rank term markers: an open ring and a ring with a solid centre (tinted by code).
  {
    Canvas c(48, 48);
    c.Ring(24, 24, 22, 5, Solid({1, 1, 1, 1}));
    Save(c, "ui/hollow-0");
  }
  // A met term: the ring with a tick inside, so it reads as done whatever colour it is tinted.
  {
    Canvas c(48, 48);
    c.Ring(24, 24, 22, 5, Solid({1, 1, 1, 1}));
    c.Line(13, 25, 21, 33, 5, Solid({1, 1, 1, 1}));
    c.Line(21, 33, 35, 16, 5, Solid({1, 1, 1, 1}));
    Save(c, "ui/hollow-1");
  }
  // Red notification dot.
  {
    Canvas c(36, 36);
    c.Circle(18, 18, 17, Solid({1, 1, 1, 1}));
    c.Circle(18, 18, 13, Radial(14, 13, 18, Hex(0xff6a5a), Hex(0xe02020)));
    Save(c, "ui/dot");
  }
  // Toggle box and check mark.
  {
    Canvas c(64, 64);
    c.RoundRect(2, 2, 62, 62, 14, Solid({1, 1, 1, 1}));
    c.RoundRectOutline(2, 2, 62, 62, 14, 4, Solid(Hex(0xb8ada0)));
    Save(c, "ui/toggle_bg");
  }
  {
    Canvas c(64, 64);
    c.Line(14, 33, 27, 47, 9, Solid(Hex(0x2e9e5a)));
    c.Line(27, 47, 51, 18, 9, Solid(Hex(0x2e9e5a)));
    Save(c, "ui/toggle_check");
  }
  {
    Canvas c(64, 64);
    c.Circle(32, 34, 28, Solid({0, 0, 0, 0.25f}));
    c.Circle(32, 32, 28, Radial(26, 24, 36, {1, 1, 1, 1}, Hex(0xe0d8d0)));
    c.Ring(32, 32, 28, 3, Solid(Hex(0xb8ada0)));
    Save(c, "ui/slider_handle");
  }
  // Round close and back buttons.
  {
    Canvas c(80, 80);
    c.Circle(40, 42, 36, Solid({0, 0, 0, 0.25f}));
    c.Circle(40, 40, 36, Radial(32, 30, 48, Hex(0xff6a5a), Hex(0xd83020)));
    c.Ring(40, 40, 36, 4, Solid({1, 1, 1, 1}));
    c.Line(27, 27, 53, 53, 8, Solid({1, 1, 1, 1}));
    c.Line(53, 27, 27, 53, 8, Solid({1, 1, 1, 1}));
    Save(c, "ui/close");
  }
  {
    Canvas c(80, 80);
    c.Circle(40, 42, 36, Solid({0, 0, 0, 0.25f}));
    c.Circle(40, 40, 36, Radial(32, 30, 48, Hex(0xffb040), Hex(0xe07a10)));
    c.Ring(40, 40, 36, 4, Solid({1, 1, 1, 1}));
    c.Line(48, 22, 30, 40, 8, Solid({1, 1, 1, 1}));
    c.Line(30, 40, 48, 58, 8, Solid({1, 1, 1, 1}));
    Save(c, "ui/back");
  }
  // Arrows for rises and falls.
  {
    Canvas c(48, 48);
    c.Polygon({{24, 4}, {44, 26}, {32, 26}, {32, 44}, {16, 44}, {16, 26}, {4, 26}}, Solid(Hex(0x2eae5a)));
    Save(c, "ui/arrow_up");
  }
  {
    Canvas c(48, 48);
    c.Polygon({{24, 44}, {44, 22}, {32, 22}, {32, 4}, {16, 4}, {16, 22}, {4, 22}}, Solid(Hex(0xe03a30)));
    Save(c, "ui/arrow_down");
  }
}

// Round icon plate with a glyph or a drawn shape.
Canvas Plate(RGBA base) {
  Canvas c(96, 96);
  c.Circle(48, 51, 44, Solid({0, 0, 0, 0.25f}));
  c.Circle(48, 48, 44, Radial(38, 34, 60, Lighten(base, 0.35f), Darken(base, 0.08f)));
  c.Ring(48, 48, 44, 4, Solid({1, 1, 1, 0.9f}));
  return c;
}

// An icon that is one emoji filling its square.
void EmojiIcon(const std::string& path, char32_t cp, int size = 96) {
  Canvas c(size, size);
  c.Emoji(cp, size / 2.0f, size / 2.0f, size * 0.9f);
  Save(c, path);
}

void Icons() {
  const RGBA white{1, 1, 1, 1};
  const struct {
    const char* path;
    char32_t cp;
  } pictures[] = {
      {"ui/icon_money", U'🪙'}, {"ui/icon_diamond", U'💎'}, {"ui/icon_star", U'⭐'},     {"ui/icon_shengwang", U'🎖'},
      {"ui/icon_score", U'👍'},    {"ui/icon_food", U'🍲'},    {"ui/icon_time", U'⏰'},     {"ui/icon_lock", U'🔒'},
      {"ui/icon_settings", U'⚙'}, {"ui/icon_task", U'📋'},    {"ui/icon_guest", U'🧑'}, {"ui/icon_report", U'📊'},
      {"ui/icon_trophy", U'🏆'},   {"ui/icon_shop", U'🏪'},    {"ui/icon_staff", U'👥'},
  };
  for (const auto& p : pictures) EmojiIcon(p.path, p.cp);
  {  // ad: a play triangle
    Canvas c = Plate(Hex(0xf08a24));
    c.Polygon({{38, 28}, {70, 48}, {38, 68}}, Solid(white));
    Save(c, "ui/icon_ad");
  }
  {  // double speed
    Canvas c = Plate(Hex(0x2eae9a));
    c.Polygon({{22, 30}, {46, 48}, {22, 66}}, Solid(white));
    c.Polygon({{48, 30}, {72, 48}, {48, 66}}, Solid(white));
    Save(c, "ui/icon_speed");
  }
}

// The dining table seen from above, by state: empty (a split hot pot waiting), guests eating
// round the steaming pot, being built, and locked.
void Tables() {
  auto draw = [](bool grey) {
    Canvas c(200, 200);
    c.Circle(100, 106, 92, Solid({0, 0, 0, 0.25f}));
    c.Circle(100, 100, 92,
             Radial(80, 80, 120, grey ? Hex(0xc8c8c8) : Hex(0xe8c090), grey ? Hex(0x9a9a9a) : Hex(0xb07840)));
    c.Ring(100, 100, 92, 6, Solid(grey ? Hex(0x8a8a8a) : Hex(0x8a5428)));
    return c;
  };
  auto pot = [](Canvas& c) {
    c.Circle(100, 100, 52, Solid(Hex(0x505050)));
    c.Circle(100, 100, 44, Solid(Hex(0xe03a20)));
    c.FillSdf(
        56, 56, 100, 144, [](float x, float y) { return std::max(std::hypot(x - 100, y - 100) - 44, x - 100); },
        Solid(Hex(0xf0d080)));
    c.Line(100, 56, 100, 144, 5, Solid(Hex(0x505050)));
  };
  {
    Canvas c = draw(false);
    pot(c);
    for (int k = 0; k < 4; ++k) {  // empty bowls round the pot
      const float a = kPi / 4 + k * kPi / 2;
      c.Circle(100 + 72 * std::cos(a), 100 + 72 * std::sin(a), 11, Solid({1, 1, 1, 1}));
    }
    Save(c, "ui/table");
  }
  {
    Canvas c = draw(false);
    c.Emoji(U'🍲', 100, 100, 96);
    const char32_t faces[] = {U'😋', U'😄', U'😋', U'🙂'};
    for (int k = 0; k < 4; ++k) {
      const float a = kPi / 4 + k * kPi / 2;
      c.Emoji(faces[k], 100 + 70 * std::cos(a), 100 + 70 * std::sin(a), 50);
    }
    Save(c, "ui/table_eat");
  }
  {
    Canvas c = draw(false);
    c.Emoji(U'🚧', 100, 112, 96);
    c.Emoji(U'🔨', 140, 62, 56);
    Save(c, "ui/table_build");
  }
  {
    Canvas c = draw(true);
    c.Emoji(U'🔒', 100, 100, 100);
    Save(c, "ui/table_lock");
  }
  {  // a guest for the queue
    Canvas c(80, 120);
    c.Emoji(U'🧍', 40, 60, 112);
    Save(c, "ui/guest");
  }
}

}  // namespace

int WriteSprites(const std::string& root) {
  g_root = root;
  ItemTiles();
  Backgrounds();
  Interface();
  Icons();
  Tables();
  std::ofstream out(fs::path(root) / "sprites" / "slices.txt");
  out << "# Nine-slice borders in pixels: path left bottom right top\n";
  for (const std::string& l : g_slices) out << l << "\n";
  return g_count;
}

}  // namespace assetgen
