#pragma once
// The Connect chapter screen ("Page_Con"): every chapter of the current language in groups of up
// to four, the finished ones marked, the current one framed with its progress and a sweeping
// highlight; a chapter opens its level list.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

// A sweeping highlight over the current entry: from `offset` back to its place in 2 s, every 3 s.
engine::Routine sweep(engine::Handle<engine::Object> highlight, float offset);

class pagelevel : public engine::Component {
    ENGINE_COMPONENT("pagelevel", "pagelevel")

public:
    static constexpr float kSweepOffset = -513;

    // --- scene data
    engine::Handle<engine::Text> title, guige, Tf;
    engine::Handle<engine::Image> imtitle, kuang, finishim;
    engine::Handle<engine::Object> saog;
    engine::Handle<engine::CanvasGroup> group;
    engine::SpritePtr gou, k;
    int _page = 0;

    // The picture number of chapter `page`: 1 to 75, then 75 to 78 in turn.
    static int pictureNumber(int page);
    // ShareClass::Pack = the chapter that holds level `guan`; -1 takes the finished-level count.
    static void packNow(int guan);

    void init(int page);
    void selectPage();

protected:
    // A group scrolled back into view resumes its sweep.
    void onEnable() override;

private:
    bool sweeping_ = false;
};

class pangePanl : public engine::Component {
    ENGINE_COMPONENT("pangePanl", "pangePanl")

public:
    engine::Handle<engine::Text> titleT;
    std::array<engine::Handle<pagelevel>, 4> pagel;
    std::array<engine::Handle<engine::Image>, 3> szx;
    std::array<engine::SpritePtr, 3> szxSp;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    void setNum(int num);
};

class space_PageControl : public engine::Component {
    ENGINE_COMPONENT("space_PageControl", "space_PageControl")

public:
    // --- scene data
    engine::Handle<engine::Object> zhepanl;
    engine::Handle<engine::RectTransform> rectS, cont;
    // The chapter-group panel's template path.
    std::string page;
    engine::Handle<engine::Text> pageTitle;

    // The list's height for `chapters` chapters, and its group count.
    static float contentHeight(int chapters);
    static int groupCount(int chapters);

    void back();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    // Only the groups near the viewport stay active: the list is 26 groups long and a finger
    // drags it every frame, so the others would be laid out and hit-tested for nothing.
    void cull();
    struct Group {
        engine::Handle<engine::Object> panel;
        float top = 0, bottom = 0;  // below the content's top edge
    };
    std::vector<Group> groups_;
    float culledAt_ = -1;
};
