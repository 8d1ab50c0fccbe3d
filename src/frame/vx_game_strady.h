#pragma once
// The Cross strategy holder, as far as the player state needs it: the paying-user class and the
// price of the super hint of each class.

#include <string>
#include <vector>

#include "engine/io/json.h"
#include "frame/singleton.h"

namespace Model {
namespace Data {

struct StrategyBean {
    struct PayOrNopayBean {
        int no_pay_days = 0;
        int no_pay_levels = 0;
        std::vector<std::string> pay_country;  // lower-case country codes
    };
    struct UserBean {
        int super_hint_price = 0;
    };
    PayOrNopayBean pay_or_nopay;
    UserBean pay_user;
    UserBean nopay_user;
};

void mapJson(engine::json::Fields& f, StrategyBean::PayOrNopayBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::UserBean& v);
void mapJson(engine::json::Fields& f, StrategyBean& v);

}  // namespace Data

class vx_GameStrady : public kxUtil::vx_Singleton<vx_GameStrady> {
    ENGINE_COMPONENT("vx_GameStrady", "Model.vx_GameStrady")

public:
    // The Cross coin balance before anything was stored.
    static constexpr int COIN_INIT_COUNT = 200;

    const Data::StrategyBean& _strategy() const { return strategy; }
    void _strategy(Data::StrategyBean value) { strategy = std::move(value); }

    bool IsWillingPayCountry() const;
    // A buyer, or a player of a paying country still below the free levels and days.
    bool IsWillingPayUser() const;
    const Data::StrategyBean::UserBean& GetUser() const;

protected:
    // Takes the network country code once.
    void Init() override;

private:
    Data::StrategyBean strategy;
    std::string _isoCountryCode;
};

}  // namespace Model
