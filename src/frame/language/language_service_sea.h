#pragma once
// The text service of the Search game: the folders "Localization_Sea/<language>/Language",
// switched by the Search puzzle language.

#include <memory>

#include "frame/language/language_info.h"
#include "frame/language/language_service_base.h"

namespace Language {

class LanguageService_Sea final : public LanguageServiceBase<LanguageInfo_Sea> {
public:
    static LanguageService_Sea& Instance();
    static void DropInstance();

private:
    LanguageService_Sea();

    static std::unique_ptr<LanguageService_Sea> _instance;
};

}  // namespace Language
