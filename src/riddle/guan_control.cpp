/*
 * Builds the rows of one pack's topics and keeps their layout in step as they open and close.
 * start works out which topics the pack holds, creates and subscribes the rows, and only then
 * fills them; the row with the current level opens itself while being filled and reports through
 * zhangk. zhangkai answers that report, and later header taps, by resizing the container and
 * shifting the rows below. guanarr is indexed by topic minus startpage, which both steps depend
 * on.
 */
#include "riddle/guan_control.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"
#include "riddle/level_page_control.h"
#include "riddle/menu_screen.h"
#include "riddle/pagebtn.h"
#include "riddle/read_puzzle_rid.h"

float GuanControl::openLength(Theme theme) {
    return theme == Theme::Space ? 600.f : 760.f;
}

void GuanControl::start() {
    DialogManager::MaskPanel(zhepanl.get());
    DialogAnimationTool::zhepanl = zhepanl;
    ShareClass::scen = "Theme";
    ReadPuzzle_Rid::Init();
    int pack = Pagebtn::pnum;
    if (pack < 0 || pack >= LevelPageControl::kPacks) {
        // Every pack row writes its own number; anything else did not come from a row.
        engine::log::warning("Riddle level list: pack " + std::to_string(pack) +
                             " does not exist; showing the nearest one");
        pack = std::clamp(pack, 0, LevelPageControl::kPacks - 1);
    }
    if (engine::Text* label = title.get())
        label->setText(LevelPageControl::pagestr[static_cast<std::size_t>(pack)]);

    // Pack 0 has topics 0 and 1, and each later pack has four: pack 1 starts at 4 * 1 - 2 = 2,
    // pack 2 at 6.
    num = pack == 0 ? 2 : 4;
    startpage = pack == 0 ? 0 : 4 * pack - 2;
    if (engine::RectTransform* rect = gridrec.get())
        rect->setSizeDelta({kWidth, pack == 0 ? 440.f : 860.f});

    engine::Object* parent = grid.get();
    for (int i = 0; i < num; ++i) {
        engine::Object* row = world().instantiate(guanpanl, parent);
        row->setLocalScale({1, 1, 1});
        engine::RectTransform::of(*row).setAnchoredPosition(
            {0, -(kRowStep * static_cast<float>(i) + 20)});
        Guanbtn* topic = row->getComponent<Guanbtn>();
        // Subscribed before set runs, or the current row's opening would go unheard.
        if (topic) topic->zhangk.add(Guanbtn::zkHandler(this, &GuanControl::zhangkai));
        guanarr.emplace_back(topic);
    }
    // All rows exist before any is filled, so that the current one's opening pushes those below.
    for (int j = 0; j < num; ++j)
        if (Guanbtn* topic = guanarr[static_cast<std::size_t>(j)].get()) topic->set(startpage + j);

    const int t = engine::Engine::current()->prefs().getInt("finishnum", 0) / 5;
    int current = t - startpage;
    // Progress is past this pack, so no row opened itself in set; the last one is opened as if
    // tapped.
    if (t >= startpage + num) {
        if (Guanbtn* last = guanarr.back().get()) last->zhankbtn();
        current = num - 1;
    }
    const float viewport = scroRt ? scroRt->rect().height : 0;
    // The scroll stops at the content's end: with 4 rows and a viewport of 1000 the range is 265,
    // so row 1 scrolls to 210 but row 3 to 265 rather than 630.
    const float range = kRowStep * static_cast<float>(num) + 425 - viewport;
    if (range > 0)
        if (engine::RectTransform* rect = gridrec.get())
            rect->setAnchoredPosition({rect->anchoredPosition().x,
                                       std::min(range, kRowStep * static_cast<float>(current))});
    TimeCheck::TimeStop("Level");
}

void GuanControl::zhangkai(int n, bool isk) {
    const float length = openLength(ShareClass::theme);
    const float d = isk ? length : -length;
    if (engine::RectTransform* rect = gridrec.get())
        rect->setSizeDelta({rect->sizeDelta().x, rect->sizeDelta().y + d});
    // Starts at the row after topic n: with startpage 2 and n = 3, from index 2. Y grows upwards,
    // so opening passes a negative length to move the rows down.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, n - startpage + 1));
         i < guanarr.size(); ++i)
        if (Guanbtn* row = guanarr[i].get()) row->setposition(-d);
}

void GuanControl::update() {
    if (riddle::backPressed()) back();
    riddle::showShopWhenNoOffer(schengbtn, spePanl);
}

void GuanControl::back() {
    TimeCheck::TimeStart("Level");
    riddle::click();
    SceneLoader::LoadScene("Page_Rid");
}

void GuanControl::OnShopBtnClick() {
    riddle::openShop();
}
