#pragma once

// Identifiers of the advertising services, fixed when the game is built: the build settings
// QB_ADS_APP_ID, QB_ADS_INSER_UNIT, QB_ADS_VIDEO_UNIT and QB_VIDEO_NET_ID (CMakeLists.txt).
#if !defined(QB_ADS_APP_ID) || !defined(QB_ADS_INSER_UNIT) || !defined(QB_ADS_VIDEO_UNIT) || \
    !defined(QB_VIDEO_NET_ID)
#error "the ad identifiers are build settings: configure with CMake"
#endif

namespace qb::ad_settings {

inline constexpr const char* app_id = QB_ADS_APP_ID;
inline constexpr const char* inser_unit = QB_ADS_INSER_UNIT;
inline constexpr const char* video_unit = QB_ADS_VIDEO_UNIT;
inline constexpr const char* video_net_id = QB_VIDEO_NET_ID;

}  // namespace qb::ad_settings
