// The app's own text tables: every configured language of each service loads at least one file.

#include <gtest/gtest.h>

#include "frame_state_reset.h"

namespace {

// Points the harness at the app's real resources instead of the small fixtures, since the shipped
// tables are what is being tested.
enginetest::HarnessOptions appResources() {
    enginetest::HarnessOptions options;
    options.resourceRoot = enginetest::appResourceDir();
    return options;
}

// Service must offer LanguageNames, Language and Files, and Info must be constructible from a
// name; the services share no base type here.
template <class Service, class Info>
void expectEveryLanguageLoads(enginetest::Harness& h, Service& service) {
    std::vector<std::string> names = service.LanguageNames();
    // Without this check an empty configuration would skip the loop and pass.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // Cleared for each language, so that an error found below belongs to the name in the
        // failure message.
        h.log().clear();
        service.Language(Info(name));
        EXPECT_FALSE(service.Files().empty()) << name;
        EXPECT_FALSE(h.log().contains(engine::LogLevel::Error, "Localization")) << name;
    }
}

TEST(GeneratedLocalization, EveryConfiguredLanguageHasTexts) {
    // Declared before the harness and therefore destroyed after it.
    FrameStateGuard guard;
    enginetest::Harness h{appResources()};
    expectEveryLanguageLoads<Language::sp_LanguageService, Language::sp_LanguageInfo>(
        h, Language::sp_LanguageService::Instance());
    expectEveryLanguageLoads<Language::LanguageService_Sea, Language::LanguageInfo_Sea>(
        h, Language::LanguageService_Sea::Instance());
    expectEveryLanguageLoads<Language::LanguageService, Language::LanguageInfo>(
        h, Language::LanguageService::Instance());
    // The Cross service has no Thai texts of its own: Thai shows English.
    auto& vx = Language::vx_LanguageService::Instance();
    // Goes through the type numbers 0 to 16 and their mapping rather than LanguageNames, so each
    // number must lead to a folder with texts.
    for (int type = 0; type <= 16; ++type) {
        h.log().clear();
        vx.Language(Language::vx_LanguageService::LanguageTypeToLanguageInfo(
            static_cast<vx_LanguageType>(type)));
        EXPECT_FALSE(vx.Files().empty()) << type;
        EXPECT_FALSE(h.log().contains(engine::LogLevel::Error, "Localization")) << type;
    }
}

}  // namespace
