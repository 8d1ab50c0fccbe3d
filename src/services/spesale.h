#pragma once
// The Connect mega deal "Connect/Sales_Con": the special pack of 1000 coins (store product 10,
// the shop's pack 0). Its purchase flag names the analytics events of the crediting after the
// deal rather than the shop.

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class Spesale : public Dialog {
    ENGINE_COMPONENT("Spesale", "Spesale")

public:
    static constexpr int kProduct = 10;
    static constexpr int kCoins = 1000;

    // The purchase in progress comes from this dialog (true) or from the shop (false).
    static inline bool speflag = false;

    engine::Handle<engine::Object> ADobj;
    engine::Handle<engine::Text> SpesaleTitle, SpesaleSubTitle, GETText, more;

    void buy();
    void OnCloseBtnClick();
    // Opens it outside the dialog pool, over the mask.
    void open();

protected:
    void onEnable() override;
};
