#pragma once
// The Cross purchase dialog, a template dialog: a price with a coin icon (or a video icon and no
// price), a title and a message. OK closes it and runs the purchase when the balance covers the
// price, else the way to more coins; No only closes it. It acts once: a second tap on a closing
// dialog does nothing, so a purchase is never paid twice.

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "frame/dialogs/vx_dialog.h"

class vx_PurchaseDialog : public quillMoor::UI::dialog::vx_Dialog {
    ENGINE_COMPONENT("vx_PurchaseDialog", "vx_PurchaseDialog")

public:
    using vx_Dialog::Show;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Object> coinIcon;
    engine::Handle<engine::Object> videoIcon;
    // The body that scales in and out.
    engine::Handle<engine::Object> content;

    // With no `coinLessThanPriceAction` a short balance opens the shop.
    void Show(int coinNum, const std::string& title, const std::string& message,
              std::function<void()> okAction, std::function<void()> coinLessThanPriceAction);
    void ShowByWatchingVideo(const std::string& title, const std::string& message,
                             std::function<void()> okAction);
    void OnOkClick();
    void OnNoClick();
    void Close() override;

    int coinNum() const { return _coinNum; }

private:
    void open(const std::string& title, const std::string& message, bool video);

    int _coinNum = 0;
    bool _closed = false;
    std::function<void()> _okAction;
    std::function<void()> _coinLessThanPriceAction;
};
