#pragma once
// The maker's other products: a built-in table of six rows, listed by the other-products panel,
// and the opening of a product's game-store page in the system browser.
#include <string>
#include <vector>

#include "core/common/CellDataInfo.h"
#include "ui/ScroViewList.h"

struct OtherGameConfig {
  OtherGameConfig(std::string appid_, std::string tapid_, std::string name_, std::string typedes_, std::string des_)
      : appid(std::move(appid_)),
        tapid(std::move(tapid_)),
        name(std::move(name_)),
        typedes(std::move(typedes_)),
        des(std::move(des_)) {}
  std::string appid;    // app-store id; names the icon
  std::string tapid;    // game-store page id
  std::string name;     // title
  std::string typedes;  // genre words joined by "·"
  std::string des;      // one-line tagline
};

class OtherGameInfo : public CellDataInfo {
 public:
  int Rank = 0;  // place from 1
  std::string AppId;
  std::string TapId;
  std::string AppName;
  std::string TypeDes;
  std::string Des;
};

class OtherGameManager {
 public:
  // Stores itself as the instance (and clears it when it goes away).
  OtherGameManager();
  ~OtherGameManager();
  OtherGameManager(const OtherGameManager&) = delete;
  OtherGameManager& operator=(const OtherGameManager&) = delete;

  static OtherGameManager* Instance;

  static const std::vector<OtherGameConfig>& Table();
  // The game-store page address before the page id.
  static const char* StorePagePrefix();

  // Appends one OtherGameInfo per table row, ranked from 1.
  void GetGameList(CellItemList& datelist) const;
  // Opens the product's store page in the system browser.
  void OpenGame(const OtherGameInfo& info) const;
};
