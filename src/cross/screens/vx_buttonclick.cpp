/*
 * Feeds the shared button base from vx_ShareClass: the dim layer object and the tutorial flag.
 */
#include "cross/screens/vx_buttonclick.h"

#include "cross/model/vx_share_class.h"

engine::Object* vx_Buttonclick::mask() const {
    return vx_ShareClass::dialogBackground();
}

// vx_Epanl::Show sets the same flag, so an open bonus-words panel counts here too.
bool vx_Buttonclick::tutorialUp() const {
    return vx_ShareClass::Epanlf;
}
