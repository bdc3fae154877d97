/*
 * Answers for one marketing item from its catalogue row and carries it to and from the save file.
 * The object holds just its type and the owned flag; price, name, bonus and the one-off mark are
 * looked up by type on each call, so setting the type changes them all.
 */
#include "sim/ZSProductcellinfo.h"

#include "core/common/NumConv.h"
#include "core/text/Format.h"
#include "platform/sys/Log.h"
#include "sim/ProduceCatalog.h"

void ZSProductcellinfo::Init() { IsUnLock = false; }

void ZSProductcellinfo::UnLockEvent() { IsUnLock = true; }

int64_t ZSProductcellinfo::UnLockCost() const { return GetConfiginfo().unlockzs; }

bool ZSProductcellinfo::IsTempEffect() const { return GetConfiginfo().istempeffect; }

int32_t ZSProductcellinfo::GetAddRate() const { return GetConfiginfo().addrate; }

ZSProductConfiginfo ZSProductcellinfo::GetConfiginfo() const {
  return ProduceCatalog::GetZSProductConfigInfo(ZSProductType);
}

void ZSProductcellinfo::DailySettlement(float /*dt*/) {}

std::string ZSProductcellinfo::GetName() const { return GetConfiginfo().namestr; }

std::string ZSProductcellinfo::Save() const {
  // The owned flag is not written; being in the file already means owned, and Open sets it on that
  // ground.
  return FormatText("<{0} productype=\"{1}\" >\n</{0}>", FileKey(), EnumInt(ZSProductType));
}

bool ZSProductcellinfo::Open(const XmlElement& dateElm) {
  IsUnLock = true;
  if (ReadAttributes(dateElm)) return true;
  // An unusable item carries no item type, so no owner can key it by one.
  ZSProductType = ::ZSProductType::type_count;
  return false;
}

bool ZSProductcellinfo::ReadAttributes(const XmlElement& dateElm) {
  using platform::sys::Log;
  bool haveType = false;
  for (const auto [name, value] : dateElm.AttributeViews()) {
    if (name == "productype") {
      const auto v = ParseInt32(value.c_str());
      // Tested before the cast, so type_count itself is refused along with larger and negative
      // numbers.
      if (!v || *v < 0 || *v >= EnumInt(::ZSProductType::type_count)) {
        Log(FormatText("zsproduct数据无效，已跳过：productype=\"{0}\"", value));
        return false;
      }
      ZSProductType = static_cast<::ZSProductType>(*v);
      haveType = true;
    } else {
      Log("有未读取的zsproduct属性：" + std::string(name));
    }
  }
  // Without this test an item lacking the attribute would pass as type_0, the member's default.
  if (!haveType) {
    Log("zsproduct数据无效，已跳过：缺少productype");
    return false;
  }
  // Has to follow the loop, because the catalogue lookup needs the type just read.
  if (IsTempEffect()) {
    // One-off items pay out at purchase and are never held.
    Log(FormatText("zsproduct数据无效，已跳过：一次性道具productype=\"{0}\"", EnumInt(ZSProductType)));
    return false;
  }
  return true;
}

void ZSProductcellinfo::LogDuplicate(::ZSProductType type) {
  platform::sys::Log(FormatText("zsproduct重复，已跳过：productype=\"{0}\"", EnumInt(type)));
}
