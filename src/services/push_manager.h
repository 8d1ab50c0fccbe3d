#pragma once
// The cross-promotion of the maker's other apps on level-complete screens. Until the promotion
// configuration and its tiles are fetched there is nothing to promote: Push() shows no panel and
// answers -1, which tells the caller to keep its advert banner.

namespace PushUtil {

class PushManager {
public:
    static PushManager* Instance();

    // Offers the promotion panel; the number of tiles shown, or -1 when none is shown.
    int Push();
    // Withdraws the panel Push() showed.
    void Pull();

    bool panelShowing() const { return showing_; }

private:
    bool showing_ = false;
};

}  // namespace PushUtil
