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

struct Item {
  const char* icon;
  const char* name;
};

// Dishes (cai/cai/), in menu order.
const Item kDishes[] = {
    {"tudou", "土豆"}, {"jinzhengu", "金针菇"}, {"haidaijie", "海带结"}, {"guihuachang", "桂花肠"},
    {"haoeryu", "耗儿鱼"}, {"maodu", "毛肚"}, {"jiucai", "韭菜"}, {"nangua", "南瓜"}, {"oupian", "藕片"},
    {"qianyedoufu", "千叶豆腐"}, {"yaxie", "鸭血"}, {"huotui", "火腿"}, {"huanggua", "黄瓜"},
    {"xianggu", "香菇"}, {"yumi", "玉米"}, {"youtiao", "油条"}, {"douya", "豆芽"}, {"shanyao", "山药"},
    {"youyu", "鱿鱼"}, {"yudoufu", "油豆腐"}, {"baocai", "包菜"}, {"baozi", "包子"}, {"bocai", "菠菜"},
    {"danjiao", "蛋饺"}, {"donggua", "冬瓜"}, {"doupi", "豆皮"}, {"hongchang", "红肠"}, {"huluobu", "胡萝卜"},
    {"jizhao", "鸡爪"}, {"kongxincai", "空心菜"}, {"lajiao", "辣椒"}, {"luobo", "萝卜"}, {"maodou", "毛豆"},
    {"niurou", "牛排"}, {"niurouwan", "牛肉丸"}, {"niuwa", "牛蛙"}, {"qiezi", "茄子"}, {"qinglajiao", "青椒"},
    {"qiukui", "秋葵"}, {"roujuan", "肉卷"}, {"songhuadan", "松花蛋"}, {"sun", "笋"}, {"surou", "酥肉"},
    {"tianbula", "甜不辣"}, {"wandou", "豌豆"}, {"wawacai", "娃娃菜"}, {"wucanrou", "午餐肉"},
    {"wuhuarou", "五花肉"}, {"xia", "虾"}, {"xiajiao", "虾饺"}, {"xiangcai", "香菜"}, {"xiangchang", "香肠"},
    {"xiaobaicai", "小白菜"}, {"xiaoqincai", "小青菜"}, {"xiebang", "蟹棒"}, {"xihongshi", "西红柿"},
    {"xilanhua", "西兰花"}, {"yangcong", "洋葱"}, {"yangrou", "羊排"}, {"yangroujuan", "羊肉卷"},
    {"youmaicai", "油麦菜"}, {"zishu", "紫薯"}, {"anchundan", "鹌鹑蛋"},
};
// Drinks (cai/yinliao/), the closing row's icon last.
const Item kDrinks[] = {
    {"kuangquanshui", "矿泉水"}, {"xuebi", "雪碧"}, {"kele", "可乐"}, {"dounai", "豆奶"}, {"chengzhi", "橙汁"},
    {"ningmengzhi", "柠檬汁"}, {"yezhi", "椰汁"}, {"suannai", "酸奶"}, {"kafei", "咖啡"}, {"pijiu", "啤酒"},
    {"yinliao", "饮料"},
};
// Room items (jiaju/).
const Item kRoomItems[] = {
    {"canzhuoyi", "桌椅"}, {"shouyintai", "收银台"}, {"canju", "餐具"}, {"zhanliaotai", "蘸料台"},
    {"qiang", "墙面"}, {"diban", "地板"}, {"caigui", "菜柜"}, {"yinliaogui", "饮料柜"}, {"jiugui", "酒柜"},
    {"zhuangshi", "店内摆件"}, {"kongtiao", "空调"}, {"bingxiang", "冰箱"}, {"damen", "店门"},
};
// Other businesses (sheshi/).
const Item kBusinesses[] = {
    {"qipaishi", "棋牌室"}, {"huiyishi", "会议室"}, {"ktv", "KTV"}, {"jianshenfang", "健身房"},
    {"tingchechang", "停车场"}, {"wenquan", "温泉"}, {"diaoyu", "垂钓基地"}, {"zhiwuyuan", "植物园"},
    {"dongwuyuan", "动物园"}, {"gaoerfuqiu", "高尔夫俱乐部"}, {"youleyuan", "游乐园"}, {"senlin", "大型森林公园"},
    {"dianying", "影视城"},
};
// Zodiac signs (xingzuo/).
const Item kSigns[] = {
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

// The first character of a name (one UTF-8 code point), or a short Latin word whole.
std::string Mark(const std::string& name) {
  if (!name.empty() && static_cast<unsigned char>(name[0]) < 0x80) return name.substr(0, 3);
  size_t n = 1;
  while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) ++n;
  return name.substr(0, n);
}

// A rounded item tile: a shadow, a glossy gradient body, a light rim and the item's mark.
void Tile(const std::string& path, const std::string& mark, RGBA base, int size = 160) {
  Canvas c(size, size);
  const float m = size * 0.06f, r = size * 0.18f;
  c.Shadow(m, m + size * 0.03f, size - m, size - m + size * 0.03f, r, size * 0.06f, {0, 0, 0, 0.35f});
  c.RoundRect(m, m, size - m, size - m, r, Vertical(m, Lighten(base, 0.35f), size - m, Darken(base, 0.12f)));
  c.RoundRectOutline(m, m, size - m, size - m, r, size * 0.025f, Solid({1, 1, 1, 0.85f}));
  // Gloss on the upper half.
  c.RoundRect(m * 1.8f, m * 1.6f, size - m * 1.8f, size * 0.42f, r * 0.8f,
              Vertical(m * 1.6f, {1, 1, 1, 0.28f}, size * 0.42f, {1, 1, 1, 0.0f}));
  const int len = static_cast<int>(mark.size());
  const int textSize = len <= 3 && static_cast<unsigned char>(mark[0]) < 0x80 ? size * 32 / 100 : size * 54 / 100;
  c.Text(mark, size / 2.0f, size / 2.0f + size * 0.01f, textSize, {1, 1, 1, 1}, true, 0.35f);
  Save(c, path);
}

void ItemTiles() {
  int i = 0;
  const int nd = static_cast<int>(std::size(kDishes));
  for (const Item& it : kDishes) {
    // Warm reds through oranges: one family for the dishes.
    Tile(std::string("cai/cai/") + it.icon, Mark(it.name), Hsv(2.0f + 34.0f * (i++ % 7) / 6.0f, 0.72f, 0.88f));
  }
  (void)nd;
  i = 0;
  for (const Item& it : kDrinks) Tile(std::string("cai/yinliao/") + it.icon, Mark(it.name), Hsv(190.0f + 6.0f * (i++ % 5), 0.7f, 0.85f));
  i = 0;
  for (const Item& it : kRoomItems) Tile(std::string("jiaju/") + it.icon, Mark(it.name), Hsv(28.0f + 4.0f * (i++ % 4), 0.55f, 0.70f));
  i = 0;
  for (const Item& it : kBusinesses) Tile(std::string("sheshi/") + it.icon, Mark(it.name), Hsv(140.0f + 8.0f * (i++ % 5), 0.6f, 0.70f));
  i = 0;
  for (const Item& it : kSigns) {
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
                         {"ui/btn_gray", 0x767676}};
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

void Icons() {
  const RGBA white{1, 1, 1, 1};
  {  // money: a gold coin with the yuan sign
    Canvas c(96, 96);
    c.Circle(48, 51, 44, Solid({0, 0, 0, 0.25f}));
    c.Circle(48, 48, 44, Radial(36, 34, 60, Hex(0xffe27a), Hex(0xe0a020)));
    c.Ring(48, 48, 36, 4, Solid(Hex(0xc88a10)));
    c.Text("¥", 48, 48, 46, Hex(0xb06c00), true);
    Save(c, "ui/icon_money");
  }
  {  // diamond
    Canvas c(96, 96);
    const std::vector<P> gem = {{26, 14}, {70, 14}, {90, 38}, {48, 86}, {6, 38}};
    c.Polygon(gem, Vertical(14, Hex(0x9fe8ff), 86, Hex(0x2a8ae6)));
    c.Polygon({{26, 14}, {70, 14}, {60, 38}, {36, 38}}, Solid({1, 1, 1, 0.35f}));
    c.Line(6, 38, 90, 38, 2.5f, Solid({1, 1, 1, 0.7f}));
    c.Line(36, 38, 48, 86, 2.5f, Solid({1, 1, 1, 0.5f}));
    c.Line(60, 38, 48, 86, 2.5f, Solid({1, 1, 1, 0.5f}));
    Save(c, "ui/icon_diamond");
  }
  {  // star
    Canvas c(96, 96);
    std::vector<P> star;
    for (int k = 0; k < 10; ++k) {
      const float a = -kPi / 2 + k * kPi / 5, r = (k % 2 == 0) ? 44.0f : 19.0f;
      star.push_back({48 + r * std::cos(a), 51 + r * std::sin(a)});
    }
    c.Polygon(star, Vertical(8, Hex(0xffe060), 92, Hex(0xf0a000)));
    Save(c, "ui/icon_star");
  }
  {
    Canvas c = Plate(Hex(0x9a5ad8));
    c.Text("望", 48, 48, 50, white, true, 0.3f);
    Save(c, "ui/icon_shengwang");
  }
  {
    Canvas c = Plate(Hex(0x3cb371));
    c.Text("评", 48, 48, 50, white, true, 0.3f);
    Save(c, "ui/icon_score");
  }
  {
    Canvas c = Plate(Hex(0xe8503a));
    c.Text("食", 48, 48, 50, white, true, 0.3f);
    Save(c, "ui/icon_food");
  }
  {  // clock
    Canvas c = Plate(Hex(0x3c8ce6));
    c.Circle(48, 48, 30, Solid(white));
    c.Line(48, 48, 48, 28, 6, Solid(Hex(0x2a5a9a)));
    c.Line(48, 48, 62, 56, 6, Solid(Hex(0x2a5a9a)));
    Save(c, "ui/icon_time");
  }
  {  // padlock
    Canvas c(96, 96);
    c.Ring(48, 38, 22, 8, Solid(Hex(0x8a8a8a)));
    c.RoundRect(20, 40, 76, 88, 10, Vertical(40, Hex(0xf2c040), 88, Hex(0xd89a10)));
    c.Circle(48, 60, 7, Solid(Hex(0x6a4a00)));
    c.RoundRect(45, 60, 51, 76, 3, Solid(Hex(0x6a4a00)));
    Save(c, "ui/icon_lock");
  }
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
  {  // settings gear
    Canvas c = Plate(Hex(0x8a8a9a));
    for (int k = 0; k < 8; ++k) {
      const float a = k * kPi / 4;
      c.Line(48 + 18 * std::cos(a), 48 + 18 * std::sin(a), 48 + 30 * std::cos(a), 48 + 30 * std::sin(a), 11, Solid(white));
    }
    c.Circle(48, 48, 22, Solid(white));
    c.Circle(48, 48, 9, Solid(Hex(0x8a8a9a)));
    Save(c, "ui/icon_settings");
  }
  {  // task clipboard
    Canvas c = Plate(Hex(0x5a78d8));
    c.RoundRect(28, 22, 68, 76, 6, Solid(white));
    c.RoundRect(38, 17, 58, 27, 4, Solid(Hex(0x2a4aa8)));
    c.Line(35, 50, 45, 60, 6, Solid(Hex(0x2eae5a)));
    c.Line(45, 60, 62, 38, 6, Solid(Hex(0x2eae5a)));
    Save(c, "ui/icon_task");
  }
  {  // guest: head and shoulders
    Canvas c = Plate(Hex(0xe07a50));
    c.Circle(48, 36, 14, Solid(white));
    c.RoundRect(26, 54, 70, 80, 14, Solid(white));
    Save(c, "ui/icon_guest");
  }
  {  // report: bars
    Canvas c = Plate(Hex(0x4aa0c8));
    c.RoundRect(26, 52, 36, 72, 2, Solid(white));
    c.RoundRect(43, 38, 53, 72, 2, Solid(white));
    c.RoundRect(60, 26, 70, 72, 2, Solid(white));
    Save(c, "ui/icon_report");
  }
  {  // trophy for achievements
    Canvas c = Plate(Hex(0xd8a020));
    c.RoundRect(32, 22, 64, 52, 12, Solid(white));
    c.Ring(30, 36, 10, 4, Solid(white));
    c.Ring(66, 36, 10, 4, Solid(white));
    c.RoundRect(44, 50, 52, 66, 2, Solid(white));
    c.RoundRect(34, 64, 62, 74, 3, Solid(white));
    Save(c, "ui/icon_trophy");
  }
  {  // shop front for branch stores
    Canvas c = Plate(Hex(0xc85a8a));
    c.Polygon({{22, 40}, {30, 24}, {66, 24}, {74, 40}}, Solid(white));
    c.RoundRect(26, 42, 70, 74, 3, Solid(white));
    c.RoundRect(42, 54, 54, 74, 2, Solid(Hex(0xc85a8a)));
    Save(c, "ui/icon_shop");
  }
  {  // staff: two heads
    Canvas c = Plate(Hex(0x6a9a3a));
    c.Circle(36, 38, 11, Solid(white));
    c.Circle(60, 38, 11, Solid(white));
    c.RoundRect(20, 54, 50, 74, 10, Solid(white));
    c.RoundRect(46, 54, 76, 74, 10, Solid(white));
    Save(c, "ui/icon_staff");
  }
}

// The dining table seen from above: a round table with a split hot pot.
void Tables() {
  auto draw = [](bool locked) {
    Canvas c(200, 200);
    c.Circle(100, 106, 92, Solid({0, 0, 0, 0.25f}));
    c.Circle(100, 100, 92, Radial(80, 80, 120, locked ? Hex(0xc8c8c8) : Hex(0xe8c090),
                                  locked ? Hex(0x9a9a9a) : Hex(0xb07840)));
    c.Ring(100, 100, 92, 6, Solid(locked ? Hex(0x8a8a8a) : Hex(0x8a5428)));
    c.Circle(100, 100, 52, Solid(locked ? Hex(0x7a7a7a) : Hex(0x505050)));
    c.Circle(100, 100, 44, Solid(locked ? Hex(0xb0b0b0) : Hex(0xe03a20)));
    c.FillSdf(56, 56, 100, 144, [](float x, float y) { return std::max(std::hypot(x - 100, y - 100) - 44, x - 100); },
              Solid(locked ? Hex(0xd0d0d0) : Hex(0xf0d080)));
    c.Line(100, 56, 100, 144, 5, Solid(locked ? Hex(0x7a7a7a) : Hex(0x505050)));
    // Bowls around the pot.
    for (int k = 0; k < 4; ++k) {
      const float a = kPi / 4 + k * kPi / 2;
      c.Circle(100 + 72 * std::cos(a), 100 + 72 * std::sin(a), 11, Solid({1, 1, 1, 1}));
    }
    return c;
  };
  Save(draw(false), "ui/table");
  Canvas l = draw(true);
  l.RoundRect(76, 96, 124, 136, 8, Solid(Hex(0xf2c040)));
  l.Ring(100, 92, 17, 6, Solid(Hex(0x8a8a8a)));
  Save(l, "ui/table_lock");
  {  // a seated guest for the queue
    Canvas c(80, 120);
    const RGBA coat = Hex(0x3c78c8);
    c.Circle(40, 28, 22, Radial(34, 20, 30, Hex(0xffe0c0), Hex(0xf0b890)));
    c.RoundRect(8, 54, 72, 118, 24, Vertical(54, Lighten(coat, 0.2f), 118, coat));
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
