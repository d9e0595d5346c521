/*
 * Picks the ad provider by name and installs it in the engine. The house ad's texts and picture
 * are set before the provider is made, and the log line then reads the name back from the
 * installed provider.
 */
#include "ads/AdsRegistry.h"
#include "BuildConfig.h"
#include "platform/Ads.h"
#include "platform/AdsHouseProvider.h"
#include "platform/Log.h"

#include <cstdlib>
#include <string>

namespace rw {

// An empty RW_ADS counts as unset.
std::string AdProviderName() {
    // The build decides the provider; RW_ADS=house|none overrides it for a run.
    if (const char* env = std::getenv("RW_ADS"); env && *env) return env;
    return build::kAdProvider;
}

void RegisterAds() {
    const std::string provider = AdProviderName();
    ads::HouseAdContent content;
    content.title = build::kProductName;
    content.taglineEn = "Slash your way through 25 stages and 5 quests!";
    content.taglineJa = "斬って進め、25のステージと5つのクエスト！";
    content.pictureSprite = "UI/TitlePicture";
    ads::HouseAdProvider::SetContent(content);
    ads::SetProvider(ads::MakeProvider(provider));
    Log::Info("Ads: provider \"" + ads::Provider().name() + "\"");
}

} // namespace rw
