#include "frame/language/sp_language_service.h"

namespace Language {

std::unique_ptr<sp_LanguageService> sp_LanguageService::_instance;

// The engine keeps no resource contents in memory, so there is nothing to release after a
// switch; the folder path is not logged.
sp_LanguageService::sp_LanguageService()
    : LanguageServiceBase({"sp_LocalizationConfig", "sp_Localization/", "/", false, true}) {}

sp_LanguageService& sp_LanguageService::Instance() {
    if (!_instance) {
        _instance.reset(new sp_LanguageService());
        _instance->LoadContent();
    }
    return *_instance;
}

void sp_LanguageService::DropInstance() {
    _instance.reset();
}

void sp_LanguageService::afterConfigLoaded() {
    engine::log::info("load sp_LocalizationConfig");
}

}  // namespace Language
