#pragma once
#include <cstdint>

// The eight department kinds; `count` closes the list and selects the catalogue's sentinel row.
enum class DepType : int32_t {
  qianting = 0,
  kefang = 1,
  renliziyuan = 2,
  baoan = 3,
  gongcheng = 4,
  yingxiao = 5,
  canyin = 6,
  kangle = 7,
  count = 8,
};

// One row of the department catalogue (DepartmentManager::GetDepTempInfo).
struct DepConfigInfo {
  DepConfigInfo() = default;
  // The kind is not stored: the catalogue knows its rows by position.
  DepConfigInfo(DepType type, int32_t _nameid, int32_t _desid, int32_t _basewages, int32_t _upwages, float _ability,
                int32_t _baseweihucost, float _weihucostfactor, int32_t _unlocklvl, int32_t _unlockcost)
      : nameid(_nameid),
        desid(_desid),
        basewages(_basewages),
        upwages(_upwages),
        abilityfactor(_ability),
        baseweihucost(_baseweihucost),
        weihucostfactor(_weihucostfactor),
        unlocklvl(_unlocklvl),
        unlockcost(_unlockcost) {
    (void)type;
  }

  int32_t nameid = 0;            // text id of the name
  int32_t desid = 0;             // text id of the description
  int32_t basewages = 0;         // base wage of a recruit
  int32_t upwages = 0;           // wage rise per training
  float abilityfactor = 0.0f;    // workload factor (busyness = factor / total ability)
  int32_t baseweihucost = 0;     // base of the monthly upkeep
  float weihucostfactor = 0.0f;  // upkeep growth per level
  int32_t unlocklvl = 0;         // star rank needed to unlock
  int32_t unlockcost = 0;        // money paid to unlock
};
