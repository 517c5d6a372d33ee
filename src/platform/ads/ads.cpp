#include "platform/ads/ad_service.h"

namespace engine {

namespace {
std::unique_ptr<AdProvider>& current() {
    static std::unique_ptr<AdProvider> provider = makeStubAdProvider();
    return provider;
}
}  // namespace

AdProvider& Ads::provider() {
    return *current();
}

void Ads::install(std::unique_ptr<AdProvider> provider) {
    current() = provider ? std::move(provider) : makeStubAdProvider();
}

void Ads::reset() {
    install(nullptr);
}

}  // namespace engine
