#pragma once
// The text service of the Connect game, the shared panels and widgets: the folders
// "sp_Localization/<language>/", switched by the Connect language (ShareClass::languageNow).

#include <memory>

#include "frame/language/language_info.h"
#include "frame/language/language_service_base.h"

namespace Language {

class sp_LanguageService final : public LanguageServiceBase<sp_LanguageInfo> {
public:
    // Created, with its configuration and start language loaded, on first use.
    static sp_LanguageService& Instance();
    // Forgets the service, so the next Instance() loads afresh from the current engine.
    static void DropInstance();

private:
    sp_LanguageService();
    void afterConfigLoaded() override;

    static std::unique_ptr<sp_LanguageService> _instance;
};

}  // namespace Language
