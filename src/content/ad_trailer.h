#pragma once
#include "platform/ads/house_overlay.h"

namespace qb {

// The game's own trailer for the house ads: the hero bursts his qi on the fighters closing in.
engine::HouseAdArt adTrailer();

}  // namespace qb
