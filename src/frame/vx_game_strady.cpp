/*
 * Chooses between two sets of user settings from a JSON-mapped strategy. Init stores the network
 * country once; GetUser asks IsWillingPayUser on each call, which weighs purchases, country, level
 * and days since the first run in that order, so the answer can change while the game runs.
 */
#include "frame/vx_game_strady.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/io/dates.h"
#include "frame/vx_common_util.h"
#include "frame/vx_game_data_manager.h"

namespace Model {
namespace Data {

void mapJson(engine::json::Fields& f, StrategyBean::PayOrNopayBean& v) {
    f("no_pay_days", v.no_pay_days)("no_pay_levels", v.no_pay_levels)("pay_country", v.pay_country);
}

void mapJson(engine::json::Fields& f, StrategyBean::UserBean& v) {
    f("super_hint_price", v.super_hint_price);
}

void mapJson(engine::json::Fields& f, StrategyBean& v) {
    f("pay_or_nopay", v.pay_or_nopay)("pay_user", v.pay_user)("nopay_user", v.nopay_user);
}

}  // namespace Data

void vx_GameStrady::Init() {
    _isoCountryCode = kxUtil::vx_CommonUtil::GetISOCountryCode();
}

bool vx_GameStrady::IsWillingPayCountry() const {
    std::string code = _isoCountryCode;
    // The listed countries must be in lower case, as only the device's code is folded. The
    // unsigned char keeps tolower's argument in its valid range.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto& countries = strategy.pay_or_nopay.pay_country;
    return std::find(countries.begin(), countries.end(), code) != countries.end();
}

bool vx_GameStrady::IsWillingPayUser() const {
    vx_GameDataManager* data = vx_GameDataManager::Instance();
    if (data->HasInAppPurchased()) return true;
    if (!IsWillingPayCountry()) return false;
    if (data->GetLatestLevel() >= strategy.pay_or_nopay.no_pay_levels) return false;
    // Dropping the time of day makes the count one of calendar days: with no_pay_days at 3, a
    // first run two dates back gives 2 < 3, true, and three dates back gives false.
    engine::DateTime today = world().clock().nowLocal().date();
    // A first-run date that does not read counts as today.
    std::optional<engine::DateTime> first =
        engine::culture::parseDateTime(data->GetFirstIn(), today);
    int days = first ? static_cast<int>(today.daysSince(first->date())) : 0;
    return days < strategy.pay_or_nopay.no_pay_days;
}

const Data::StrategyBean::UserBean& vx_GameStrady::GetUser() const {
    return IsWillingPayUser() ? strategy.pay_user : strategy.nopay_user;
}

}  // namespace Model
