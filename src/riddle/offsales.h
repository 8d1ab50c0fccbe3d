#pragma once
// The lottery wheel's sale offer: a hint pack at a reduced price, drawn afresh at every offer and
// kept apart from the special offer's deal. It shares the template "Riddle/Sales_Rid" with the
// special offer's Sales and takes it over while it shows; closing it resumes the level.

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class Offsales : public Dialog {
    ENGINE_COMPONENT("Offsales", "Offsales")

public:
    static constexpr const char* kName = "Riddle/Sales_Rid";

    // The deal, 1 to 4, of the tables Sales keeps.
    int num = 1;
    engine::Handle<engine::Text> hint, more, MoneyNow, MoneyLast;

    // Shows the sale template with this offer enabled and the special offer's Sales disabled, and
    // draws its deal; none (logged) when the template has no offer.
    static Offsales* Show();

    void action();
    void buy();
    void OnCloseBtnClick();
    void AfterClose() override;
};
