/*
 * Lets a tester see the request wait and override the region or level by typing. Both setters
 * ignore an empty field, and their values go to the shared state and the preferences.
 */
#include "frame/widgets/test_hooks.h"

#include <algorithm>
#include <iterator>

#include "engine/engine.h"
#include "engine/io/format.h"
#include "engine/io/text.h"
#include "frame/state/share_class.h"

namespace {

constexpr const char* kPurchaseTypeKey = "PurchaseType";

}  // namespace

void TestObjs::awake() {
    object().setActive(ShareClass::isTestMode);
}

void timeoutTest::start() {
    if (engine::Text* label = t.get())
        label->setText(engine::culture::format("{0}", ShareClass::testtime));
}

std::string SimareaTest::typed() const {
    const engine::InputField* field = areaText.get();
    return field ? field->text() : std::string();
}

void SimareaTest::changeSimArea() {
    std::string text = typed();
    if (text.empty()) return;
    ShareClass::SimRegionStr = text;
    // Only the comparison uses upper case: "us" counts as paying, giving type 1 and reward 20, yet
    // the stored region stays "us". An unlisted region gives 2 and 40.
    std::string upper = engine::culture::toUpper(text);
    bool paying = std::find(std::begin(kPayingRegions), std::end(kPayingRegions), upper) !=
                  std::end(kPayingRegions);
    engine::Engine::current()->prefs().setInt(kPurchaseTypeKey, paying ? 1 : 2);
    ShareClass::EncourageVedioReward = paying ? 20 : 40;
}

void SimareaTest::setFinishGuan() {
    std::string text = typed();
    if (text.empty()) return;
    // "12" sets the level; "US" doesn't parse and goes on to the region setter.
    std::optional<int> level = engine::culture::parseInt(text);
    if (!level) {
        changeSimArea();
        return;
    }
    engine::Preferences& prefs = engine::Engine::current()->prefs();
    prefs.setInt(ShareClass::FINISHNUM(), *level);
    prefs.setInt(ShareClass::NOWL(), *level);
    ShareClass::guan = *level;
}
