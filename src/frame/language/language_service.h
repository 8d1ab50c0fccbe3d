#pragma once
// The text service of the localized text components shared by the games: the folders
// "Localization/<language>/Language", switched by the Cross language setter, Thai included.

#include <memory>

#include "frame/language/language_info.h"
#include "frame/language/language_service_base.h"

namespace Language {

class LanguageService final : public LanguageServiceBase<LanguageInfo> {
public:
    static LanguageService& Instance();
    static void DropInstance();
    static bool HasInstance() { return _instance != nullptr; }

private:
    LanguageService();

    static std::unique_ptr<LanguageService> _instance;
};

}  // namespace Language
