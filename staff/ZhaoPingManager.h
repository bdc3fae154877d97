#pragma once
// Recruiting: the three channels with their names, descriptions and costs, the share of women
// per department kind, and the draw of a new candidate. Holds no state; its slot section is
// always empty, so no "zhaopingmanager" element is ever written.
#include <cstdint>
#include <memory>
#include <string>

#include "core/common/IDataManager.h"
#include "staff/DepType.h"

class PeopleInfo;

enum class ZhaoPinType : int32_t {
  zp_chuandan = 0,    // leaflets at the market
  zp_wangluo = 1,     // online posting
  zp_zhaopinhui = 2,  // large job fair
  zp_count = 3,
};

class ZhaoPingManager : public IDataManager {
 public:
  ZhaoPingManager();
  ~ZhaoPingManager() override;

  static std::string GetZhaoPinName(ZhaoPinType type);
  static std::string GetZhaoPinDes(ZhaoPinType type);
  // The channel's base cost scaled by the company's star rank (x1 at rank 0, x11 at rank 66).
  static int32_t GetZhaoPingCost(ZhaoPinType type);
  // The same at a given star rank.
  static int32_t GetZhaoPingCost(ZhaoPinType type, int32_t starRank);

  // Draws, registers (inactive) and returns one candidate for an unlocked department, or
  // nullptr without any side effect when the department is locked or missing.
  std::shared_ptr<PeopleInfo> RandomZhaoPinPeo(ZhaoPinType zptype, DepType deptype);

  void Init() override;
  std::string FileKey() const override;
  std::string Save() const override;
  void Open(const XmlElement& dateElm) override;

 private:
  static int32_t GetSexRate(DepType type);
};
