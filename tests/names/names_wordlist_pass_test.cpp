// Ordinary words pass the built-in list unchanged: every text of the game's own tables and
// the words players put in restaurant names, while the words the list is for still mask.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/text/LgManager.h"
#include "names/GirlName.h"
#include "names/NameCleaning.h"
#include "names/PeopleName.h"
#include "sim/FenDianManager.h"
#include "sim/ProduceCatalog.h"

namespace {

// The table name labels a failure; the texts are copies, so lists of different types can go
// through one loop.
struct Source {
  std::string table;
  std::vector<std::string> texts;
};

// A template because the name arrays differ in length; each view is copied into a string of its
// own.
template <typename Array>
void AddAll(std::vector<std::string>& out, const Array& arr) {
  for (std::string_view t : arr) out.emplace_back(t);
}

std::vector<Source> GameTables() {
  // Has to run before the first push_back, which copies LgManager::simsnameLg as it stands at that
  // moment.
  LgManager::InitAllLg();
  std::vector<Source> s;
  s.push_back({"restaurant names", LgManager::simsnameLg});
  // Broth bases, sauces, dishes and drinks, closing rows included.
  const struct {
    const char* table;
    int32_t from, end;
  } menus[] = {{"broths", 0, 39}, {"sauces", 1000, 1011}, {"dishes", 2000, 2064}, {"drinks", 3000, 3011}};
  // The end is exclusive: 0 to 38, 1000 to 1010, 2000 to 2063 and 3000 to 3010, 125 names
  // together. The bounds are written by hand, so a dish added past them is not checked until they
  // are moved.
  for (const auto& m : menus) {
    Source src{m.table, {}};
    for (int32_t v = m.from; v < m.end; ++v) src.texts.push_back(ProduceCatalog::GetCaiName(static_cast<CaiType>(v)));
    s.push_back(std::move(src));
  }
  Source deco{"decorations", {}};
  // Running to the enum's count brings a type added before it into the check without an edit here.
  for (int32_t v = 0; v < static_cast<int32_t>(ProductItemType::count); ++v)
    deco.texts.push_back(ProduceCatalog::GetRoomItemName(static_cast<ProductItemType>(v)));
  s.push_back(std::move(deco));
  Source business{"businesses", {}};
  for (int32_t v = 0; v < static_cast<int32_t>(OtherProductType::type_count); ++v)
    business.texts.push_back(ProduceCatalog::GetOtherProductName(static_cast<OtherProductType>(v)));
  // Two enums share one table name, so a failure message shows the text but not which of them it
  // came from.
  for (int32_t v = 0; v < static_cast<int32_t>(ZSProductType::type_count); ++v)
    business.texts.push_back(ProduceCatalog::GetZSProductConfigInfo(static_cast<ZSProductType>(v)).namestr);
  s.push_back(std::move(business));
  Source stores{"branch stores", {}};
  for (int32_t v = 0; v < static_cast<int32_t>(FenDianType::count); ++v)
    stores.texts.push_back(FenDianManager::GetFenDianTempInfo(static_cast<FenDianType>(v)).namestr);
  s.push_back(std::move(stores));
  Source surnames{"surnames", {}};
  AddAll(surnames.texts, PeopleName::surnameArr_cn_0);
  AddAll(surnames.texts, PeopleName::surnameArr_cn_1);
  s.push_back(std::move(surnames));
  Source given{"given names", {}};
  AddAll(given.texts, PeopleName::boyNameArr_cn_0);
  AddAll(given.texts, PeopleName::boyNameArr_cn_1);
  AddAll(given.texts, PeopleName::boyNameArr_cn_2);
  s.push_back(std::move(given));
  Source girls{"female given names", {}};
  AddAll(girls.texts, GirlName::girlNameArr_cn_0);
  AddAll(girls.texts, GirlName::girlNameArr_cn_1);
  AddAll(girls.texts, GirlName::girlNameArr_cn_2);
  AddAll(girls.texts, GirlName::girlNameArr_cn_3);
  AddAll(girls.texts, GirlName::girlNameArr_cn_4);
  s.push_back(std::move(girls));
  return s;
}

// Words of restaurant names and menus, several of which share a character or two with a
// listed word.
const char* const kRestaurantWords[] = {
    "奶茶火锅", "老奶奶的店", "孙子兵法",   "牛奶",     "酸奶",     "奶油",     "奶酪",     "奶黄包",   "豆奶",
    "椰奶",     "杂粮",       "杂酱面",     "羊杂汤",   "牛杂",     "杂烩",     "毛肚",     "鸭血",     "鸭肠",
    "鸡蛋",     "鸡翅",       "鸡爪",       "乳鸽",     "腐乳",     "烤乳猪",   "炼乳",     "撒尿牛丸", "鱼卵",
    "蟹黄",     "龙虾",       "花甲",       "消毒餐具", "山阴小馆", "树阴下",   "光阴似箭", "龙穴",     "操作间",
    "贼好吃",   "赌神",       "麻辣烫",     "串串香",   "冒菜",     "烤肉",     "烧烤",     "干锅",     "酸菜鱼",
    "毛血旺",   "水煮鱼",     "麻婆豆腐",   "回锅肉",   "担担面",   "老字号",   "老店",     "小馆",     "食府",
    "酒楼",     "饭庄",       "大排档",     "私房菜",   "农家乐",   "土菜馆",   "鱼庄",     "海鲜",     "涮肉",
    "羊蝎子",   "鸳鸯锅",     "清汤",       "红汤",     "牛油",     "骨汤",     "菌汤",     "番茄锅",   "冰粉",
    "酸梅汤",   "凉茶",       "啤酒",       "白酒",     "夜宵",     "早茶",     "下午茶",   "家常菜",   "私厨",
    "吃货",     "好吃不贵",   "北京烤鸭店", "卤猪头肉", "白菜粉丝", "肥肠",     "老鸭汤",   "猪蹄",     "王老吉",
    "老王火锅", "八宝粥",     "大麻花",     "麻花",     "兄弟火锅", "姐妹小厨", "妈妈菜馆", "外婆家",   "老爸烤肉",
    "大嫂饺子", "川味",       "湘菜",       "粤菜",     "东北菜",   "重庆火锅", "成都串串", "潮汕牛肉", "鲜切羊肉",
    "手工面",   "小龙虾",
};

TEST(WordFilterBuiltIn, GameTextsAndRestaurantWordsPassUnchanged) {
  std::vector<Source> sources = GameTables();
  sources.push_back(
      {"restaurant words", std::vector<std::string>(std::begin(kRestaurantWords), std::end(kRestaurantWords))});
  // Counts the texts over all sources. Surnames, male and female names give 496 + 2306 + 4159 =
  // 6961, so the bound of 7000 is out of reach without the other tables; the 125 menu names alone
  // bring it to 7086.
  int checked = 0;
  for (const Source& src : sources) {
    ASSERT_FALSE(src.texts.empty()) << src.table;
    for (const std::string& t : src.texts) {
      // The text has to come back exactly: a masked character, a replaced symbol or a trimmed
      // space would each differ. That holds for the female names stored with a space at one end
      // too.
      EXPECT_EQ(names::CleanName(t), t) << src.table << ": " << t;
      ++checked;
    }
  }
  // The game's tables hold thousands of texts; an empty table would pass for nothing.
  EXPECT_GT(checked, 7000);
}

// Each character of a listed word becomes one asterisk and the rest of the name stays, so the
// first row turns three characters into three asterisks before the untouched ending. Latin letters
// are masked one for one too. In the row with angle brackets each bracket becomes a hyphen, and
// the word between them is still found.
TEST(WordFilterBuiltIn, ListedWordsStillMask) {
  const struct {
    const char* name;
    const char* cleaned;
  } rows[] = {
      {"操你妈火锅", "***火锅"},  {"傻逼老店", "**老店"}, {"SB老店", "**老店"},
      {"老<傻逼>店", "老-**-店"}, {"屌丝火锅", "**火锅"}, {"婊子店", "**店"},
  };
  for (const auto& r : rows) EXPECT_EQ(names::CleanName(r.name), r.cleaned) << r.name;
}

}  // namespace
