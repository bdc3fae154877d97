// Every sprite and sound path the game asks for exists in assets/ and loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/res/Resources.h"

namespace {

// The prefix is joined as it stands, with no separator added, so it has to bring its own slash or
// leading digits: "bg/bg00" and "1" give "bg/bg001".
std::vector<std::string> Prefixed(const std::string& prefix, std::initializer_list<const char*> names) {
  std::vector<std::string> out;
  for (const char* n : names) out.push_back(prefix + n);
  return out;
}

// Paths are relative to the asset root's sprite folder and carry no extension, the form LoadSprite
// takes. The list is kept by hand, so a sprite added to the game is covered only once it is named
// here.
std::vector<std::string> GameSpritePaths() {
  std::vector<std::string> all;
  auto add = [&all](const std::vector<std::string>& v) { all.insert(all.end(), v.begin(), v.end()); };
  // Main-screen backgrounds "bg/bg00{0}" with 1..7.
  add(Prefixed("bg/bg00", {"1", "2", "3", "4", "5", "6", "7"}));
  add(Prefixed(
      "cai/cai/",
      {"tudou",      "jinzhengu",   "haidaijie", "guihuachang", "haoeryu",    "maodu",      "jiucai",   "nangua",
       "oupian",     "qianyedoufu", "yaxie",     "huotui",      "huanggua",   "xianggu",    "yumi",     "youtiao",
       "douya",      "shanyao",     "youyu",     "yudoufu",     "baocai",     "baozi",      "bocai",    "danjiao",
       "donggua",    "doupi",       "hongchang", "huluobu",     "jizhao",     "kongxincai", "lajiao",   "luobo",
       "maodou",     "niurou",      "niurouwan", "niuwa",       "qiezi",      "qinglajiao", "qiukui",   "roujuan",
       "songhuadan", "sun",         "surou",     "tianbula",    "wandou",     "wawacai",    "wucanrou", "wuhuarou",
       "xia",        "xiajiao",     "xiangcai",  "xiangchang",  "xiaobaicai", "xiaoqincai", "xiebang",  "xihongshi",
       "xilanhua",   "yangcong",    "yangrou",   "yangroujuan", "youmaicai",  "zishu",      "anchundan"}));
  add(Prefixed("cai/yinliao/", {"kuangquanshui", "xuebi", "kele", "dounai", "chengzhi", "ningmengzhi", "yezhi",
                                "suannai", "kafei", "pijiu", "yinliao"}));
  add(Prefixed("jiaju/", {"canzhuoyi", "shouyintai", "canju", "zhanliaotai", "qiang", "diban", "caigui", "yinliaogui",
                          "jiugui", "zhuangshi", "kongtiao", "bingxiang", "damen"}));
  add(Prefixed("sheshi/", {"qipaishi", "huiyishi", "ktv", "jianshenfang", "tingchechang", "wenquan", "diaoyu",
                           "zhiwuyuan", "dongwuyuan", "gaoerfuqiu", "youleyuan", "senlin", "dianying"}));
  add(Prefixed("xingzuo/", {"shuipingzuo", "shuangyuzuo", "baiyangzuo", "jinniuzuo", "shuangzizuo", "juxiezuo",
                            "shizizuo", "chunvzuo", "tianpingzuo", "tianxiezuo", "sheshouzuo", "mojiezuo"}));
  // Full paths, so nothing is prefixed; the braces build a two-element vector for add.
  add({"ui/hollow-0", "ui/hollow-1"});
  return all;
}

}  // namespace

TEST(RenderAssets, EverySpritePathOfTheGameExistsAndLoads) {
  // The asset root is shared by the whole process, so each test here sets it before loading and
  // does not depend on which tests ran earlier.
  platform::res::SetAssetRoot(std::string(KV_SOURCE_DIR) + "/assets");
  for (const std::string& path : GameSpritePaths()) {
    const auto* s = platform::res::LoadSprite(path);
    // ASSERT because the next line dereferences the sprite. It ends the test at the first missing
    // path, so later ones show up only in another run.
    ASSERT_NE(s, nullptr) << path;
    EXPECT_GT(s->width, 0) << path;
  }
  // Backgrounds are sized to their own picture, so they cover the whole canvas.
  const auto* bg = platform::res::LoadSprite("bg/bg001");
  // No null check is needed: "bg/bg001" is in the list above, and the loop would have ended the
  // test had it failed to load.
  EXPECT_EQ(bg->width, 1080);
  EXPECT_EQ(bg->height, 1920);
}

TEST(RenderAssets, EverySoundOfTheGameExists) {
  platform::res::SetAssetRoot(std::string(KV_SOURCE_DIR) + "/assets");
  for (const char* path : {"sound/Button-Low", "sound/Button-High", "sound/Button", "sound/finish_saizi", "sound/Coins",
                           "sound/Close", "sound/bgm_1", "sound/bgm_2"}) {
    // The clip is only compared with null, so EXPECT is enough and one run reports every missing
    // sound.
    EXPECT_NE(platform::res::LoadClip(path), nullptr) << path;
  }
}

TEST(RenderAssets, NineSlicedInterfacePiecesCarryTheirBorders) {
  platform::res::SetAssetRoot(std::string(KV_SOURCE_DIR) + "/assets");
  for (const char* path : {"ui/panel", "ui/cell", "ui/btn", "ui/btn_red", "ui/bar_fill"}) {
    const auto* s = platform::res::LoadSprite(path);
    ASSERT_NE(s, nullptr) << path;
    EXPECT_TRUE(s->HasBorder()) << path;
    // In whole pixels this means left plus right may equal the width but not exceed it: at width
    // 40, 20 + 20 passes and 21 + 20 fails. The middle may shrink to nothing, but the side slices
    // may not overlap.
    EXPECT_LT(s->borderLeft + s->borderRight, s->width + 1) << path;
  }
}

// Layouts name their sprites by path; a misspelt or never generated one would silently draw
// nothing.
TEST(RenderAssets, EverySpriteNamedInALayoutFileExists) {
  namespace fs = std::filesystem;
  platform::res::SetAssetRoot(std::string(KV_SOURCE_DIR) + "/assets");
  const fs::path ui = fs::path(KV_SOURCE_DIR) / "assets" / "ui";
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(ui)) {
    if (entry.path().extension() != ".xml") continue;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(entry.path().c_str())) << entry.path();
    // A std::function rather than auto, because the lambda calls itself by name for the child
    // nodes.
    std::function<void(const pugi::xml_node&)> walk = [&](const pugi::xml_node& n) {
      for (const pugi::xml_attribute& a : n.attributes()) {
        const std::string value = a.value();
        // Paths built from repeat variables ("{i}") are checked where they are expanded.
        if (std::string(a.name()) != "sprite" || value.empty() || value.find('{') != std::string::npos) continue;
        EXPECT_NE(platform::res::LoadSprite(value), nullptr) << entry.path().filename() << ": " << value;
        // Counts the paths tried, including those that failed to load.
        ++checked;
      }
      for (const pugi::xml_node& c : n.children()) walk(c);
    };
    walk(doc);
  }
  // Without this the test would pass having checked nothing, for instance if no .xml file were
  // found or the attribute were renamed.
  EXPECT_GT(checked, 0);
}
