#pragma once
// The app harness on the fixture resources, the advert service on an object that outlives scenes,
// and a tally of the advert hub events.

#include <map>
#include <memory>
#include <string>

#include "app_harness.h"
#include "cross/model/vx_share_class.h"
#include "engine/core/component.h"
#include "engine/device/device_services.h"
#include "frame/events/event_manager.h"
#include "frame/startup/game_data.h"
#include "frame/state/device_link.h"
#include "frame/state/share_class.h"
#include "services/ad.h"

namespace adtest {

inline std::map<std::string, int>& heard() {
    static std::map<std::string, int> counts;
    return counts;
}
inline void onFinish() {
    ++heard()["RewardFinish"];
}
inline void onLoad() {
    ++heard()["RewardLoadSuccess"];
}
inline void onShow() {
    ++heard()["RewardShow"];
}

struct AdFixture {
    AdFixture() {
        heard().clear();
        EventManager::StartListening("RewardFinish", EventCallback(&onFinish));
        EventManager::StartListening("RewardLoadSuccess", EventCallback(&onLoad));
        EventManager::StartListening("RewardShow", EventCallback(&onShow));
        harness.world().registerTemplate(AD::kCoverTemplate,
                                         [this](engine::World& w, engine::Object* p) {
                                             ++coversMade;
                                             engine::Object* o = w.createObject("ADCover");
                                             if (p) o->setParent(p);
                                             return o;
                                         });
    }
    ~AdFixture() {
        // The service tears its client down against the phone services, which go first here.
        for (AD* ad : harness.world().findObjectsOfType<AD>())
            harness.world().destroy(&ad->object());
        harness.frame();
        EventManager::StopListening("RewardFinish", EventCallback(&onFinish));
        EventManager::StopListening("RewardLoadSuccess", EventCallback(&onLoad));
        EventManager::StopListening("RewardShow", EventCallback(&onShow));
    }

    void setRemoveAds(int state) { harness.engine().prefs().setInt("remove_ads", state); }

    // Makes the service and runs frames until its client has called back.
    AD* start() {
        AD* ad = harness.world().createObject("AD")->addComponent<AD>();
        for (int i = 0; i < 10 && !ready(); ++i) settle();
        return ad;
    }
    bool ready() const {
        return device->journal().count("ads", "onCreate") > 0 && heard()["RewardLoadSuccess"] > 0;
    }

    // Lets the UI and library threads finish what they were given, then runs one frame.
    void settle() {
        drain();
        harness.frame();
        drain();
    }
    void drain() {
        for (int i = 0; i < 3; ++i) {
            device->android().uiThread().flush();
            device->ads().flush();
        }
    }

    int pref(const char* key, int fallback = 0) {
        return harness.engine().prefs().getInt(key, fallback);
    }

    int coversMade = 0;
    // The app on the fixture resources, its statics fresh.
    enginetest::AppHarness harness{enginetest::fixtureResources()};
    // The name these tests used before the harness held the services.
    enginetest::Held<engine::DeviceServices, &enginetest::Harness::device> device{&harness};
};

}  // namespace adtest
