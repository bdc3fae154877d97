/*
 * Defines the fixed texts, ad identifiers and links that the rest of the program reads.
 */
#include "core/BuildSettings.h"

namespace BuildSettings {

const char* const kTitle = "Korsavin";
// Part of the save file names and of the gamename checked on load: after a change, existing saves
// are no longer found.
const char* const kShortName = "mavelo";
const char* const kVersion = "0.4";
const char* const kContactGroup = "738219046";
const char* const kOtherProductTitle = "餐厅物语";

const char* const kAdAppId = "5338104";
const char* const kAdRewardSlotId = "951220773";

const char* const kTimeUrls[4] = {
    "https://www.baidu.com",
    "https://www.qq.com",
    "https://www.taobao.com",
    "https://www.163.com",
};

const char* const kPrivacyPolicyUrl = "https://korsavin.example.cn/privacy.html";
const char* const kUserAgreementUrl = "https://korsavin.example.cn/agreement.html";
const char* const kOtherProductUrl = "https://korsavin.example.cn/games.html";

}  // namespace BuildSettings
