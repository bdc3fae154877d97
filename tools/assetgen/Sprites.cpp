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
enum class Look { One, Badge, Pair, Trio, Sauce, Can, Bottle, Shop, Lotus, Bun, Peas, Floor, Cabinet, Fridge, AirCon };
// A colour change applied to the main emoji: a darker egg, a golden fried cube, a white root, a
// green pod, a dark green knot of kelp, a brown mushroom cap (red parts only).
enum class Recolour { None, Dark, Golden, Pale, Green, Kelp, BrownCap };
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
  uint32_t fill = 0;  // the sauce in a dish, a can's paint
};

// Every item's picture. Broth bases, sauces, diamond items and branch stores are numbered by
// their place in the catalogue (from 0).
const Picture kPictures[] = {
    // Broth bases: a hot pot with what makes it its own.
    {Kind::Broth, "cai/guodi/0", "老北京涮羊肉火锅", Look::Badge, U'🍲', U'🐑'},
    {Kind::Broth, "cai/guodi/1", "内蒙肥羊火锅", Look::Badge, U'🍲', U'🐏'},
    {Kind::Broth, "cai/guodi/2", "东北白肉火锅", Look::Badge, U'🍲', U'🥓'},
    {Kind::Broth, "cai/guodi/3", "山东肥牛火锅", Look::Badge, U'🍲', U'🐂'},
    {Kind::Broth, "cai/guodi/4", "羊蝎子火锅", Look::Badge, U'🍲', U'🦂'},
    {Kind::Broth, "cai/guodi/5", "四川火锅", Look::Badge, U'🍲', U'🌶'},
    {Kind::Broth, "cai/guodi/6", "鱼头火锅", Look::Badge, U'🍲', U'🐟'},
    {Kind::Broth, "cai/guodi/7", "串串香火锅", Look::Badge, U'🍢', U'🌶'},
    {Kind::Broth, "cai/guodi/8", "重庆火锅", Look::Badge, U'🍲', U'🔥'},
    {Kind::Broth, "cai/guodi/9", "海鲜火锅", Look::Badge, U'🍲', U'🦞'},
    {Kind::Broth, "cai/guodi/10", "粥底火锅", Look::Badge, U'🍲', U'🍚'},
    {Kind::Broth, "cai/guodi/11", "豆捞火锅", Look::Badge, U'🍲', U'🍥'},
    {Kind::Broth, "cai/guodi/12", "潮汕牛肉火锅", Look::Badge, U'🍲', U'🥩'},
    {Kind::Broth, "cai/guodi/13", "猪肚鸡火锅", Look::Badge, U'🍲', U'🐔'},
    {Kind::Broth, "cai/guodi/14", "钙骨打边炉火锅", Look::Badge, U'🍲', U'🦴'},
    {Kind::Broth, "cai/guodi/15", "菌菇火锅", Look::Badge, U'🍲', U'🍄'},
    {Kind::Broth, "cai/guodi/16", "腊排骨火锅", Look::Badge, U'🍲', U'🍖'},
    {Kind::Broth, "cai/guodi/17", "黑山羊火锅", Look::Badge, U'🍲', U'🐐'},
    {Kind::Broth, "cai/guodi/18", "滇味火锅", Look::Badge, U'🍲', U'🌺'},
    {Kind::Broth, "cai/guodi/19", "酸汤鱼火锅", Look::Badge, U'🍲', U'🐠'},
    {Kind::Broth, "cai/guodi/20", "菊花火锅", Look::Badge, U'🍲', U'🌼'},
    {Kind::Broth, "cai/guodi/21", "一品锅火锅", Look::Badge, U'🍲', U'🏅'},
    {Kind::Broth, "cai/guodi/22", "本地鸡窝火锅", Look::Badge, U'🍲', U'🐣'},
    {Kind::Broth, "cai/guodi/23", "什锦暖锅火锅", Look::Badge, U'🥘', U'🍢'},
    {Kind::Broth, "cai/guodi/24", "八生火锅", Look::Badge, U'🍲', U'🥬'},
    {Kind::Broth, "cai/guodi/25", "三鲜火锅", Look::Badge, U'🍲', U'🦐'},
    {Kind::Broth, "cai/guodi/26", "湘西狗肉火锅", Look::Badge, U'🍲', U'🐕'},
    {Kind::Broth, "cai/guodi/27", "湖北野味火锅", Look::Badge, U'🍲', U'🦌'},
    {Kind::Broth, "cai/guodi/28", "椰子鸡火锅", Look::Badge, U'🍲', U'🥥'},
    {Kind::Broth, "cai/guodi/29", "韩国石头火锅", Look::Badge, U'🍲', U'🪨'},
    {Kind::Broth, "cai/guodi/30", "日本锄禾火锅", Look::Badge, U'🍲', U'🍱'},
    {Kind::Broth, "cai/guodi/31", "日本纸火锅", Look::Badge, U'🍲', U'📜'},
    {Kind::Broth, "cai/guodi/32", "印度咖喱火锅", Look::Badge, U'🍛', U'🍲'},
    {Kind::Broth, "cai/guodi/33", "意大利火锅", Look::Badge, U'🍲', U'🍝'},
    {Kind::Broth, "cai/guodi/34", "瑞士巧克力火锅", Look::Badge, U'🫕', U'🍫'},
    {Kind::Broth, "cai/guodi/35", "瑞士奶酪火锅", Look::Badge, U'🫕', U'🧀'},
    {Kind::Broth, "cai/guodi/36", "泰国冰炭火锅", Look::Badge, U'🍲', U'🧊'},
    {Kind::Broth, "cai/guodi/37", "韩国部队火锅", Look::Badge, U'🍲', U'🌭'},
    // Dipping sauces: a dish of the sauce, in its colour, with what flavours it.
    {Kind::Sauce, "cai/zhanliao/0", "传统原味料", Look::Sauce, 0, U'🥢', Recolour::None, 0xc89a5a},
    {Kind::Sauce, "cai/zhanliao/1", "红油蒜泥料", Look::Sauce, 0, U'🧄', Recolour::None, 0xd8401c},
    {Kind::Sauce, "cai/zhanliao/2", "姜汁保鲜酱", Look::Sauce, 0, U'🫚', Recolour::None, 0xe8c050},
    {Kind::Sauce, "cai/zhanliao/3", "经典麻酱料", Look::Sauce, 0, U'🥜', Recolour::None, 0xb07a3a},
    {Kind::Sauce, "cai/zhanliao/4", "蒜香蚝油料", Look::Sauce, 0, U'🦪', Recolour::None, 0x6a3a1a},
    {Kind::Sauce, "cai/zhanliao/5", "辣味素菜酱", Look::Sauce, 0, U'🌶', Recolour::None, 0xc83a10},
    {Kind::Sauce, "cai/zhanliao/6", "咸香腐乳汁料", Look::Sauce, 0, U'🧂', Recolour::None, 0xc0503a},
    {Kind::Sauce, "cai/zhanliao/7", "超麻辣蘸料", Look::Sauce, 0, U'🔥', Recolour::None, 0xa01808},
    {Kind::Sauce, "cai/zhanliao/8", "沙茶酱", Look::Sauce, 0, U'🦐', Recolour::None, 0xa0521e},
    {Kind::Sauce, "cai/zhanliao/9", "麻辣牛肉酱", Look::Sauce, 0, U'🐂', Recolour::None, 0x7a2010},
    // Dishes, in menu order.
    {Kind::Dish, "cai/cai/tudou", "土豆", Look::One, U'🥔'},
    {Kind::Dish, "cai/cai/jinzhengu", "金针菇", Look::Trio, U'🍄', 0, Recolour::Pale},
    {Kind::Dish, "cai/cai/haidaijie", "海带结", Look::Badge, U'🪢', U'🌊', Recolour::Kelp},
    {Kind::Dish, "cai/cai/guihuachang", "桂花肠", Look::Badge, U'🌭', U'🌼'},
    {Kind::Dish, "cai/cai/haoeryu", "耗儿鱼", Look::One, U'🐟'},
    {Kind::Dish, "cai/cai/maodu", "毛肚", Look::Badge, U'🥩', U'🐮'},
    {Kind::Dish, "cai/cai/jiucai", "韭菜", Look::Pair, U'🌿', U'🌿'},
    {Kind::Dish, "cai/cai/nangua", "南瓜", Look::One, U'🎃'},
    {Kind::Dish, "cai/cai/oupian", "藕片", Look::Lotus, 0},
    {Kind::Dish, "cai/cai/qianyedoufu", "千叶豆腐", Look::One, U'🧈'},
    {Kind::Dish, "cai/cai/yaxie", "鸭血", Look::Badge, U'🦆', U'🩸'},
    {Kind::Dish, "cai/cai/huotui", "火腿", Look::One, U'🍖'},
    {Kind::Dish, "cai/cai/huanggua", "黄瓜", Look::One, U'🥒'},
    {Kind::Dish, "cai/cai/xianggu", "香菇", Look::One, U'🍄', 0, Recolour::BrownCap},
    {Kind::Dish, "cai/cai/yumi", "玉米", Look::One, U'🌽'},
    {Kind::Dish, "cai/cai/youtiao", "油条", Look::Pair, U'🥖', U'🥖'},
    {Kind::Dish, "cai/cai/douya", "豆芽", Look::Pair, U'🌱', U'🌱'},
    {Kind::Dish, "cai/cai/shanyao", "山药", Look::One, U'🪵', 0, Recolour::Pale},
    {Kind::Dish, "cai/cai/youyu", "鱿鱼", Look::One, U'🦑'},
    {Kind::Dish, "cai/cai/yudoufu", "油豆腐", Look::Pair, U'🧈', U'🧈', Recolour::Golden},
    {Kind::Dish, "cai/cai/baocai", "包菜", Look::One, U'🥬'},
    {Kind::Dish, "cai/cai/baozi", "包子", Look::Bun, 0},
    {Kind::Dish, "cai/cai/bocai", "菠菜", Look::One, U'🍃'},
    {Kind::Dish, "cai/cai/danjiao", "蛋饺", Look::Badge, U'🥟', U'🥚'},
    {Kind::Dish, "cai/cai/donggua", "冬瓜", Look::One, U'🍈'},
    {Kind::Dish, "cai/cai/doupi", "豆皮", Look::One, U'🫓'},
    {Kind::Dish, "cai/cai/hongchang", "红肠", Look::Pair, U'🌭', U'🌭'},
    {Kind::Dish, "cai/cai/huluobu", "胡萝卜", Look::One, U'🥕'},
    {Kind::Dish, "cai/cai/jizhao", "鸡爪", Look::Badge, U'🐾', U'🐔'},
    {Kind::Dish, "cai/cai/kongxincai", "空心菜", Look::One, U'🎋', 0, Recolour::Kelp},
    {Kind::Dish, "cai/cai/lajiao", "辣椒", Look::One, U'🌶'},
    {Kind::Dish, "cai/cai/luobo", "萝卜", Look::One, U'🥕', 0, Recolour::Pale},
    {Kind::Dish, "cai/cai/maodou", "毛豆", Look::Pair, U'🫛', U'🫛'},
    {Kind::Dish, "cai/cai/niurou", "牛排", Look::One, U'🥩'},
    {Kind::Dish, "cai/cai/niurouwan", "牛肉丸", Look::One, U'🧆'},
    {Kind::Dish, "cai/cai/niuwa", "牛蛙", Look::One, U'🐸'},
    {Kind::Dish, "cai/cai/qiezi", "茄子", Look::One, U'🍆'},
    {Kind::Dish, "cai/cai/qinglajiao", "青椒", Look::One, U'🫑'},
    {Kind::Dish, "cai/cai/qiukui", "秋葵", Look::Pair, U'🌶', U'🌶', Recolour::Green},
    {Kind::Dish, "cai/cai/roujuan", "肉卷", Look::Badge, U'🥓', U'🐂'},
    {Kind::Dish, "cai/cai/songhuadan", "松花蛋", Look::One, U'🥚', 0, Recolour::Dark},
    {Kind::Dish, "cai/cai/sun", "笋", Look::One, U'🎍'},
    {Kind::Dish, "cai/cai/surou", "酥肉", Look::One, U'🍗'},
    {Kind::Dish, "cai/cai/tianbula", "甜不辣", Look::One, U'🍤'},
    {Kind::Dish, "cai/cai/wandou", "豌豆", Look::Peas, U'🫛'},
    {Kind::Dish, "cai/cai/wawacai", "娃娃菜", Look::Badge, U'🥬', U'👶'},
    {Kind::Dish, "cai/cai/wucanrou", "午餐肉", Look::One, U'🥫'},
    {Kind::Dish, "cai/cai/wuhuarou", "五花肉", Look::Badge, U'🥓', U'🐷'},
    {Kind::Dish, "cai/cai/xia", "虾", Look::One, U'🦐'},
    {Kind::Dish, "cai/cai/xiajiao", "虾饺", Look::Badge, U'🥟', U'🦐'},
    {Kind::Dish, "cai/cai/xiangcai", "香菜", Look::One, U'☘'},
    {Kind::Dish, "cai/cai/xiangchang", "香肠", Look::One, U'🌭'},
    {Kind::Dish, "cai/cai/xiaobaicai", "小白菜", Look::Pair, U'🥬', U'🥬'},
    {Kind::Dish, "cai/cai/xiaoqincai", "小青菜", Look::Badge, U'🥬', U'🌱'},
    {Kind::Dish, "cai/cai/xiebang", "蟹棒", Look::One, U'🦀'},
    {Kind::Dish, "cai/cai/xihongshi", "西红柿", Look::One, U'🍅'},
    {Kind::Dish, "cai/cai/xilanhua", "西兰花", Look::One, U'🥦'},
    {Kind::Dish, "cai/cai/yangcong", "洋葱", Look::One, U'🧅'},
    {Kind::Dish, "cai/cai/yangrou", "羊排", Look::Badge, U'🍖', U'🐑'},
    {Kind::Dish, "cai/cai/yangroujuan", "羊肉卷", Look::Badge, U'🥓', U'🐑'},
    {Kind::Dish, "cai/cai/youmaicai", "油麦菜", Look::Pair, U'🍃', U'🥬'},
    {Kind::Dish, "cai/cai/zishu", "紫薯", Look::One, U'🍠'},
    {Kind::Dish, "cai/cai/anchundan", "鹌鹑蛋", Look::Trio, U'🥚'},
    // Drinks; the last one is the icon of the closing row.
    {Kind::Drink, "cai/yinliao/kuangquanshui", "矿泉水", Look::Bottle, 0, U'💧'},
    {Kind::Drink, "cai/yinliao/xuebi", "雪碧", Look::Can, 0, U'🍋', Recolour::None, 0x2aa84a},
    {Kind::Drink, "cai/yinliao/kele", "可乐", Look::Can, 0, U'🧊', Recolour::None, 0xd82020},
    {Kind::Drink, "cai/yinliao/dounai", "豆奶", Look::Badge, U'🥛', U'🫘'},
    {Kind::Drink, "cai/yinliao/chengzhi", "橙汁", Look::Badge, U'🧃', U'🍊'},
    {Kind::Drink, "cai/yinliao/ningmengzhi", "柠檬汁", Look::Badge, U'🧃', U'🍋'},
    {Kind::Drink, "cai/yinliao/yezhi", "椰汁", Look::One, U'🥥'},
    {Kind::Drink, "cai/yinliao/suannai", "酸奶", Look::Badge, U'🥛', U'🍓'},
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
    {Kind::Room, "jiaju/zhuangshi", "店内摆件", Look::Badge, U'🏺', U'🏮'},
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
    // Branch stores: our shop front with what its city is known for.
    {Kind::Branch, "fendian/0", "济南分店", Look::Shop, 0, U'⛲'},
    {Kind::Branch, "fendian/1", "泉州分店", Look::Shop, 0, U'⛵'},
    {Kind::Branch, "fendian/2", "南通分店", Look::Shop, 0, U'🌉'},
    {Kind::Branch, "fendian/3", "佛山分店", Look::Shop, 0, U'🥋'},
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
    {Kind::Branch, "fendian/14", "苏州分店", Look::Shop, 0, U'🏯'},
    {Kind::Branch, "fendian/15", "广州分店", Look::Shop, 0, U'🗼'},
    {Kind::Branch, "fendian/16", "重庆分店", Look::Shop, 0, U'🍲'},
    {Kind::Branch, "fendian/17", "深圳分店", Look::Shop, 0, U'🏙'},
    {Kind::Branch, "fendian/18", "上海分店", Look::Shop, 0, U'🌃'},
    {Kind::Branch, "fendian/19", "北京分店", Look::Shop, 0, U'🏮'},
    // Diamond items.
    {Kind::Diamond, "zs/0", "自助结算机器人", Look::Badge, U'🤖', U'🧾'},
    {Kind::Diamond, "zs/1", "发布宣传单", Look::Badge, U'📄', U'📣'},
    {Kind::Diamond, "zs/2", "发布公交车广告", Look::Badge, U'🚌', U'📣'},
    {Kind::Diamond, "zs/3", "发布地铁广告", Look::Badge, U'🚇', U'📣'},
    {Kind::Diamond, "zs/4", "发布电视广告", Look::Badge, U'📺', U'📣'},
    {Kind::Diamond, "zs/5", "请十八线星代言", Look::Badge, U'🙋', U'⭐'},
    {Kind::Diamond, "zs/6", "请三线明星代言", Look::Badge, U'🎤', U'⭐'},
    {Kind::Diamond, "zs/7", "请二线明星代言", Look::Badge, U'🎬', U'🌟'},
    {Kind::Diamond, "zs/8", "请一线明星代言", Look::Badge, U'🌟', U'🎖'},
    {Kind::Diamond, "zs/9", "请国际巨星代言3", Look::Badge, U'🌍', U'🌟'},
    {Kind::Diamond, "zs/10", "请国际巨星代言2", Look::Badge, U'🌎', U'🌟'},
    {Kind::Diamond, "zs/11", "请国际巨星代言1", Look::Badge, U'🌏', U'🌟'},
    {Kind::Diamond, "zs/12", "请Zorvik代言", Look::Badge, U'👑', U'💎'},
};

// Zodiac signs (xingzuo/).
struct Sign {
  const char* icon;
  const char* name;
};
const Sign kSigns[] = {
    {"shuipingzuo", "水瓶"}, {"shuangyuzuo", "双鱼"}, {"baiyangzuo", "白羊"}, {"jinniuzuo", "金牛"},
    {"shuangzizuo", "双子"}, {"juxiezuo", "巨蟹"}, {"shizizuo", "狮子"}, {"chunvzuo", "处女"},
    {"tianpingzuo", "天秤"}, {"tianxiezuo", "天蝎"}, {"sheshouzuo", "射手"}, {"mojiezuo", "摩羯"},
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
    case Recolour::Dark:  // a century egg: dark amber and grey
      return Mix(Darken(c, 0.55f), Hex(0x4a3a20), 0.35f);
    case Recolour::Golden:  // fried: golden brown
      return Mix(c, Hex(0xd89030), 0.55f);
    case Recolour::Pale:  // a white root
      return Lighten(c, 0.62f);
    case Recolour::Green:  // red pod turned green
      return {c.g * 0.6f, std::max(c.r, c.g) * 0.85f, c.b * 0.6f, c.a};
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
    case Recolour::None:
      break;
  }
  return c;
}

RGBA TileColour(Kind k, int i) {
  switch (k) {
    case Kind::Broth:
      return Hsv(8.0f + 4.0f * (i % 4), 0.55f, 0.95f);
    case Kind::Sauce:
      return Hsv(36.0f + 4.0f * (i % 3), 0.55f, 0.95f);
    case Kind::Dish:
      return Hsv(20.0f + 24.0f * (i % 4), 0.40f, 0.97f);  // warm peach to light green
    case Kind::Drink:
      return Hsv(192.0f + 6.0f * (i % 4), 0.42f, 0.95f);
    case Kind::Room:
      return Hsv(30.0f + 4.0f * (i % 3), 0.38f, 0.88f);
    case Kind::Business:
      return Hsv(140.0f + 8.0f * (i % 4), 0.40f, 0.88f);
    case Kind::Branch:
      return Hsv(330.0f + 6.0f * (i % 3), 0.35f, 0.95f);
    case Kind::Diamond:
      return Hsv(265.0f + 8.0f * (i % 3), 0.38f, 0.95f);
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
  c.RoundRect(s * 0.22f, s * 0.14f, s * 0.78f, s * 0.88f, s * 0.05f, Vertical(s * 0.14f, Hex(0xa86a3a), s * 0.88f, Hex(0x7a4520)));
  c.RoundRect(s * 0.27f, s * 0.19f, s * 0.73f, s * 0.83f, s * 0.03f, Solid(Hex(0xdff2f8)));
  c.Line(s * 0.27f, s * 0.51f, s * 0.73f, s * 0.51f, s * 0.03f, Solid(Hex(0x7a4520)));
  c.Emoji(a, s * 0.39f, s * 0.36f, s * 0.22f);
  c.Emoji(b, s * 0.61f, s * 0.36f, s * 0.22f);
  c.Emoji(b, s * 0.39f, s * 0.68f, s * 0.22f);
  c.Emoji(a, s * 0.61f, s * 0.68f, s * 0.22f);
  c.Polygon({{s * 0.29f, s * 0.80f}, {s * 0.29f, s * 0.62f}, {s * 0.40f, s * 0.21f}, {s * 0.48f, s * 0.21f}},
            Solid({1, 1, 1, 0.35f}));  // a glint on the glass
}

void DrawPicture(Canvas& c, const Picture& p, float s) {
  auto tint = [&p](RGBA k) { return Recoloured(p.recolour, k); };
  const std::function<RGBA(RGBA)> recolour = p.recolour == Recolour::None ? std::function<RGBA(RGBA)>() : tint;
  switch (p.look) {
    case Look::One:
      c.Emoji(p.main, s / 2, s / 2, s * 0.62f, recolour);
      break;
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
    case Look::Sauce: {  // a round dish seen from above, the sauce inside
      const float cx = s * 0.45f, cy = s * 0.47f, r = s * 0.3f;
      c.Circle(cx, cy + s * 0.02f, r, Solid({0, 0, 0, 0.2f}));
      c.Circle(cx, cy, r, Radial(cx - r * 0.4f, cy - r * 0.4f, r * 1.6f, Hex(0xffffff), Hex(0xd8dde6)));
      c.Ring(cx, cy, r, s * 0.012f, Solid(Hex(0x3c78c8)));
      const RGBA sauce = Hex(p.fill);
      c.Circle(cx, cy, r * 0.74f, Radial(cx - r * 0.3f, cy - r * 0.3f, r, Lighten(sauce, 0.25f), Darken(sauce, 0.15f)));
      c.Circle(cx - r * 0.3f, cy - r * 0.3f, r * 0.12f, Solid({1, 1, 1, 0.45f}));  // shine
      BadgeAt(c, p.extra, s);
      break;
    }
    case Look::Can: {  // a drink can in its colours
      const RGBA paint = Hex(p.fill);
      const float x0 = s * 0.31f, x1 = s * 0.63f, y0 = s * 0.2f, y1 = s * 0.82f;
      c.RoundRect(x0, y0, x1, y1, s * 0.05f, Solid(paint));
      c.FillSdf(x0, y0, x1, y1, [=](float x, float y) { return SdRoundBox(x, y, (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, s * 0.05f); },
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
      c.RoundRect(cx - s * 0.15f, s * 0.27f, cx + s * 0.15f, s * 0.86f, s * 0.08f, Vertical(s * 0.27f, Hex(0xe6f4ff), s * 0.86f, Hex(0x9ccff2)));
      c.RoundRectOutline(cx - s * 0.15f, s * 0.27f, cx + s * 0.15f, s * 0.86f, s * 0.08f, s * 0.012f, Solid(Hex(0x6aa8dc)));
      c.RoundRect(cx - s * 0.15f, s * 0.48f, cx + s * 0.15f, s * 0.62f, 0, Solid(Hex(0x2a8ae6)));
      c.Line(cx - s * 0.08f, s * 0.34f, cx - s * 0.08f, s * 0.44f, s * 0.025f, Solid({1, 1, 1, 0.8f}));
      BadgeAt(c, p.extra, s);
      break;
    }
    case Look::Shop: {  // our shop front: a striped awning, a door, a hot pot in the window
      const float x0 = s * 0.17f, x1 = s * 0.75f;
      c.RoundRect(x0, s * 0.36f, x1, s * 0.84f, s * 0.02f, Vertical(s * 0.36f, Hex(0xfff4e4), s * 0.84f, Hex(0xe8d4b8)));
      c.RoundRect(x0 - s * 0.03f, s * 0.16f, x1 + s * 0.03f, s * 0.26f, s * 0.02f, Solid(Hex(0xc8321e)));
      for (int k = 0; k < 6; ++k) {  // the awning's scallops, red and white
        const float w = (x1 - x0 + s * 0.06f) / 6, a = x0 - s * 0.03f + k * w;
        c.RoundRect(a, s * 0.25f, a + w, s * 0.37f, w * 0.45f, Solid(k % 2 == 0 ? Hex(0xe8402a) : Hex(0xffffff)));
      }
      c.RoundRect(x0 + s * 0.04f, s * 0.45f, x0 + s * 0.30f, s * 0.71f, s * 0.02f, Solid(Hex(0xbfe4f4)));
      c.Emoji(U'🍲', x0 + s * 0.17f, s * 0.59f, s * 0.2f);
      c.RoundRect(x0 + s * 0.36f, s * 0.47f, x1 - s * 0.06f, s * 0.84f, s * 0.02f, Solid(Hex(0x9a5a2a)));
      c.Circle(x1 - s * 0.1f, s * 0.66f, s * 0.012f, Solid(Hex(0xf2c040)));
      BadgeAt(c, p.extra, s);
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
      c.FillSdf(cx - r, cy - r, cx + r, cy + r * 0.8f,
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
    case Look::Cabinet:
      DrawCabinet(c, s, p.main, p.extra);
      break;
    case Look::Fridge:  // a tall white fridge with two doors
      c.RoundRect(s * 0.28f, s * 0.12f, s * 0.72f, s * 0.9f, s * 0.06f, Vertical(s * 0.12f, Hex(0xffffff), s * 0.9f, Hex(0xd6dde4)));
      c.RoundRectOutline(s * 0.28f, s * 0.12f, s * 0.72f, s * 0.9f, s * 0.06f, s * 0.015f, Solid(Hex(0x9aa6b2)));
      c.Line(s * 0.28f, s * 0.40f, s * 0.72f, s * 0.40f, s * 0.015f, Solid(Hex(0x9aa6b2)));
      c.Line(s * 0.64f, s * 0.20f, s * 0.64f, s * 0.33f, s * 0.025f, Solid(Hex(0x7a8692)));
      c.Line(s * 0.64f, s * 0.47f, s * 0.64f, s * 0.62f, s * 0.025f, Solid(Hex(0x7a8692)));
      BadgeAt(c, p.main, s);
      break;
    case Look::AirCon:  // a wall unit blowing cold air
      c.RoundRect(s * 0.14f, s * 0.24f, s * 0.86f, s * 0.52f, s * 0.06f, Vertical(s * 0.24f, Hex(0xffffff), s * 0.52f, Hex(0xdde3ea)));
      c.RoundRectOutline(s * 0.14f, s * 0.24f, s * 0.86f, s * 0.52f, s * 0.06f, s * 0.014f, Solid(Hex(0x9aa6b2)));
      c.Line(s * 0.2f, s * 0.46f, s * 0.8f, s * 0.46f, s * 0.02f, Solid(Hex(0x9aa6b2)));
      c.Circle(s * 0.78f, s * 0.32f, s * 0.018f, Solid(Hex(0x2eae5a)));
      for (int k = 0; k < 3; ++k) c.Emoji(p.main, s * (0.3f + 0.2f * k), s * 0.68f + (k % 2) * s * 0.06f, s * 0.18f);
      break;
  }
}

// A rounded item tile: a shadow, a glossy light gradient body, a rim and the item's picture.
void Tile(const Picture& p, RGBA base, int size = 160) {
  Canvas c(size, size);
  const float m = size * 0.06f, r = size * 0.18f;
  c.Shadow(m, m + size * 0.03f, size - m, size - m + size * 0.03f, r, size * 0.06f, {0, 0, 0, 0.35f});
  c.RoundRect(m, m, size - m, size - m, r, Vertical(m, Lighten(base, 0.45f), size - m, base));
  c.RoundRectOutline(m, m, size - m, size - m, r, size * 0.025f, Solid({1, 1, 1, 0.9f}));
  c.RoundRect(m * 1.8f, m * 1.6f, size - m * 1.8f, size * 0.42f, r * 0.8f,
              Vertical(m * 1.6f, {1, 1, 1, 0.35f}, size * 0.42f, {1, 1, 1, 0.0f}));
  DrawPicture(c, p, static_cast<float>(size));
  Save(c, p.path);
}

void ItemTiles() {
  int i = 0;
  Kind last = Kind::Broth;
  for (const Picture& p : kPictures) {
    if (p.kind != last) i = 0;
    last = p.kind;
    Tile(p, TileColour(p.kind, i++));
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
  const Theme themes[7] = {{28, 20, 0.35f}, {8, 30, 0.40f}, {40, 25, 0.30f}, {200, 30, 0.20f},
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
  c.FillSdf(1, 1, size - 1, 1 + band,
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
  const Btn buttons[] = {{"ui/btn", 0xffffff}, {"ui/btn_red", 0xbf3a26}, {"ui/btn_green", 0x1a6b3b},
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
      {"ui/icon_money", U'🪙'},   {"ui/icon_diamond", U'💎'}, {"ui/icon_star", U'⭐'},
      {"ui/icon_shengwang", U'🎖'}, {"ui/icon_score", U'👍'},   {"ui/icon_food", U'🍲'},
      {"ui/icon_time", U'⏰'},    {"ui/icon_lock", U'🔒'},    {"ui/icon_settings", U'⚙'},
      {"ui/icon_task", U'📋'},    {"ui/icon_guest", U'🧑'},   {"ui/icon_report", U'📊'},
      {"ui/icon_trophy", U'🏆'},  {"ui/icon_shop", U'🏪'},    {"ui/icon_staff", U'👥'},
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
    c.Circle(100, 100, 92, Radial(80, 80, 120, grey ? Hex(0xc8c8c8) : Hex(0xe8c090),
                                  grey ? Hex(0x9a9a9a) : Hex(0xb07840)));
    c.Ring(100, 100, 92, 6, Solid(grey ? Hex(0x8a8a8a) : Hex(0x8a5428)));
    return c;
  };
  auto pot = [](Canvas& c) {
    c.Circle(100, 100, 52, Solid(Hex(0x505050)));
    c.Circle(100, 100, 44, Solid(Hex(0xe03a20)));
    c.FillSdf(56, 56, 100, 144, [](float x, float y) { return std::max(std::hypot(x - 100, y - 100) - 44, x - 100); },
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
