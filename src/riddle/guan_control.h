#pragma once
// The Riddle level list ("Level_Rid"): the topics of the pack chosen last as rows, the current
// topic open on its current level, scrolled so that it shows. Opening or closing a row makes
// room: the container grows or shrinks and the rows below it move.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/state/theme.h"
#include "riddle/guanbtn.h"

class GuanControl : public engine::Component {
    ENGINE_COMPONENT("GuanControl", "GuanControl")

public:
    static constexpr float kRowStep = 210;
    static constexpr float kWidth = 1080;

    // How far an open row pushes the rows below it, by theme.
    static float openLength(Theme theme);

    // --- scene data
    engine::Handle<engine::Object> zhepanl;
    engine::Handle<engine::RectTransform> scroRt;
    engine::Handle<engine::Object> grid;
    engine::Handle<engine::RectTransform> gridrec;
    // Template path of a topic row.
    std::string guanpanl;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Object> spePanl;
    engine::Handle<engine::Object> schengbtn;

    std::vector<engine::Handle<Guanbtn>> guanarr;
    int startpage = 0;
    int num = 0;

    void back();
    void OnShopBtnClick();
    // Every row's zhangk: row of topic `n` opened (`isk`) or closed.
    void zhangkai(int n, bool isk);

protected:
    void start() override;
    void update() override;
};
