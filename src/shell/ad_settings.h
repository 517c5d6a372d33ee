#pragma once

// Identifiers of the advertising services, fixed when the game is built. A release build passes
// its own with -DQB_ADS_APP_ID=... and friends; these are the development build's.
#ifndef QB_ADS_APP_ID
#define QB_ADS_APP_ID "qiburst-app-7f3a21"
#endif
#ifndef QB_ADS_INSER_UNIT
#define QB_ADS_INSER_UNIT "qiburst-interstitial-0418"
#endif
#ifndef QB_ADS_VIDEO_UNIT
#define QB_ADS_VIDEO_UNIT "qiburst-rewarded-0952"
#endif
#ifndef QB_VIDEO_NET_ID
#define QB_VIDEO_NET_ID "3126584"
#endif

namespace qb::ad_settings {

inline constexpr const char* app_id = QB_ADS_APP_ID;
inline constexpr const char* inser_unit = QB_ADS_INSER_UNIT;
inline constexpr const char* video_unit = QB_ADS_VIDEO_UNIT;
inline constexpr const char* video_net_id = QB_VIDEO_NET_ID;

}  // namespace qb::ad_settings
