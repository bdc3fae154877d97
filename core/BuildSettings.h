#pragma once
// Settings of the build: names, version, links and ad identifiers.
// Nothing here is a secret.

namespace BuildSettings {

// Product title shown in the window and by the ad SDK.
extern const char* const kTitle;
// Short name that prefixes every stored file ("mavelo_0.xml") and names the data folder.
extern const char* const kShortName;
// Version text shown on the main screen.
extern const char* const kVersion;
// The player contact group number shown in the settings and about texts.
extern const char* const kContactGroup;
// The title of our other product, named in a few texts.
extern const char* const kOtherProductTitle;

// Rewarded-video ad identifiers.
extern const char* const kAdAppId;
extern const char* const kAdRewardSlotId;

// The four pages whose Date header gives the network time.
extern const char* const kTimeUrls[4];

// Links opened in the system browser.
extern const char* const kPrivacyPolicyUrl;
extern const char* const kUserAgreementUrl;
extern const char* const kOtherProductUrl;

}  // namespace BuildSettings
