/*
 * Builds the text service on first use and keeps it until DropInstance, which invalidates
 * references handed out before; the next Instance call loads afresh.
 */
#include "frame/language/language_service.h"

namespace Language {

std::unique_ptr<LanguageService> LanguageService::_instance;

LanguageService::LanguageService()
    : LanguageServiceBase({"LocalizationConfig", "Localization/", "/Language", true, true}) {}

LanguageService& LanguageService::Instance() {
    if (!_instance) {
        // Stored before loading, so a call to Instance during LoadContent finds this object.
        _instance.reset(new LanguageService());
        _instance->LoadContent();
    }
    return *_instance;
}

void LanguageService::DropInstance() {
    _instance.reset();
}

}  // namespace Language
