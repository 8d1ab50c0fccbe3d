#pragma once
// The Connect leaf counter and tree: the leaf total of the current language follows from the
// finished levels and lifts the tree through 19 stages; the stage-progress panel shows how far
// the present stage has come; a tree picture wobbles when tapped.

#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

class suye : public engine::Component {
    ENGINE_COMPONENT("suye", "suye")

public:
    static constexpr int kStages = 19;
    static constexpr std::array<int, kStages> levelnum{0,    2,    8,     18,    41,   80,   139,
                                                       235,  355,  595,   1005,  1605, 2695, 4295,
                                                       6295, 9285, 12785, 16785, 31785};

    static inline int num = -1;
    static inline int Grownum = 1;
    static inline engine::Handle<suye> single;

    int _num = 0;
    engine::Handle<engine::Text> suyenum;
    engine::Handle<engine::Image> su, suying;
    // A hidden leaf with an arc mover, copied for every flying leaf.
    engine::Handle<engine::Object> yeArc;
    engine::Handle<engine::Object> yeimage;

    // The leaf total of `finished` levels.
    static int leavesFor(int finished);
    static int Grow();
    static bool Growchange();
    static engine::SpritePtr Growsprite();
    // The present stage's size and the leaves gathered within it; at the last stage, which has
    // no next threshold, the bar is full.
    static int lznum();
    static int lnum();
    static int nextlznum();

    void ReSetTree();
    // ReSetTree's part that needs no counter on screen: the stored language made current, the
    // finished count caught up with the level reached, and the total computed when num is -1.
    static void recount();
    void addsuye(int n, engine::Object* parent, float delay);

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::Routine leaf(float delay, engine::Handle<engine::Object> from);
    void showCount();
    void showTree();
    // After a language switch: the new language's total and tree, once they are computed.
    void languageChanged();
};

class jindu : public engine::Component {
    ENGINE_COMPONENT("jindu", "jindu")

public:
    static inline engine::Handle<jindu> single;

    engine::Handle<engine::Object> su;
    engine::Handle<engine::Image> sujdimg;
    engine::Handle<engine::Text> sujdText;
    engine::Handle<engine::CanvasGroup> grop;
    int yznum = 0;
    int ynum = 0;
    int t = 5;

    void add(int n);
    void added();
    void jindubtn();

protected:
    void start() override;
    void onDestroy() override;

private:
    void refresh();
    engine::Routine count(int n);
    engine::Routine hideLater();
};

class sudonghua : public engine::Component {
    ENGINE_COMPONENT("sudonghua", "sudonghua")

public:
    engine::Handle<engine::Object> su;
    void donghua();
};
