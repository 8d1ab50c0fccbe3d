/*
 * Creates the Search text service and loads its content on the first Instance() call, then returns
 * the same object. A reference obtained here is valid only until DropInstance().
 */
#include "frame/language/language_service_sea.h"

namespace Language {

std::unique_ptr<LanguageService_Sea> LanguageService_Sea::_instance;

LanguageService_Sea::LanguageService_Sea()
    : LanguageServiceBase({"Localization_Sea", "Localization_Sea/", "/Language", true, true}) {}

LanguageService_Sea& LanguageService_Sea::Instance() {
    if (!_instance) {
        _instance.reset(new LanguageService_Sea());
        _instance->LoadContent();
    }
    return *_instance;
}

void LanguageService_Sea::DropInstance() {
    _instance.reset();
}

}  // namespace Language
