#pragma once
// The Connect how-to-play dialog ("Connect/Help_Con"): two pages swiped sideways. Page 1 shows a
// four-letter wheel on which an animated hand traces the help word, a dashed line following it;
// page 2 a filled example grid. Each theme has its own subclass: the Space one drops the traced
// letters into answer slots, the Ocean one gathers them in a word bubble.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

// A letter button of the help wheel: normal and lit sprites, and a glow when it lights.
class helpbtn : public engine::Component {
    ENGINE_COMPONENT("helpbtn", "helpbtn")

public:
    std::array<engine::SpritePtr, 2> im;
    engine::Handle<engine::Image> yin;
    engine::Handle<engine::Image> btn;

    void set();
    void clear();
};

// A segment between two letter buttons.
class helpxian : public engine::Component {
    ENGINE_COMPONENT("helpxian", "helpxian")

public:
    engine::Handle<engine::Image> yin;

    void set();
    void clear();
};

// The dashed trace line: stretched from its anchor to the hand, its dashes creeping along.
class Hxuxian : public engine::Component {
    ENGINE_COMPONENT("Hxuxian", "Hxuxian")

public:
    static constexpr float kStripLength = 700;
    static constexpr float kScrollSeconds = 10;

    std::vector<engine::Handle<engine::RectTransform>> rtran;
    engine::Handle<engine::RectTransform> cancao;
    engine::Handle<engine::RectTransform> mRec;

    void setPoint(engine::Vec2 v);
    void xiuzhen();

private:
    engine::Routine scroll();
};

class space_Help : public Dialog {
    ENGINE_COMPONENT("space_Help", "space_Help")

public:
    static constexpr const char* kName = "Connect/Help_Con";
    static constexpr const char* kDefaultWord = "MEATMETAL";

    // --- scene data (each may be absent)
    engine::Handle<engine::RectTransform> shou;
    std::array<engine::Handle<helpbtn>, 4> Hbtn;
    std::array<engine::Handle<helpxian>, 3> Hsx;
    engine::Handle<Hxuxian> hx;
    std::array<engine::Handle<engine::Object>, 2> btn;
    std::array<engine::Handle<engine::Image>, 2> dian;
    std::array<engine::SpritePtr, 2> im;
    engine::Handle<engine::Text> title, helpContant1, helpContant2, subTitle1, subTitle2;
    engine::Handle<engine::RectTransform> rect;
    std::vector<engine::Handle<engine::Text>> Help1Letters;

    float sposx = 0, jposx = 0;
    std::u32string chars;
    // The page shown: 0 or 1.
    int type = 0;

    // The help word in code points: the Connect text "HelpWord", or the default when the text
    // has fewer letters than `minimum`.
    static std::u32string helpWord(std::size_t minimum);

    void indexchange(int n);
    // Shows and hides a copy of the help outside the dialog pool.
    void Helpbtn();
    void skip();

protected:
    void onEnable() override;
    void update() override;

    // The page-1 animation; the base waits one frame.
    virtual engine::Routine Actor();
    // The fewest letters this theme's pages show.
    virtual std::size_t wordMinimum() const { return 4; }

    // The character i of the help word as text.
    std::string letter(std::size_t i) const;
    // The pass of page 1 both themes share: the hand visits the four letters again and again.
    engine::Routine tracePass();
    // The page-1 scene back at its start.
    virtual void resetPage();
    // What the theme shows when the hand reaches letter i (0 to 3).
    virtual void reached(int /*i*/) {}
    void clearWheel();

private:
    void light(int i);
};

// The Space theme: the traced letters drop into the answer slots; page 2 spells all nine.
class space_Help_0 : public space_Help {
    ENGINE_COMPONENT("space_Help_0", "space_Help_0")

public:
    std::array<engine::Handle<engine::Text>, 9> Help2Letters;
    std::array<engine::Handle<engine::Text>, 4> TextGO;

    void GuiedReset();

protected:
    void onEnable() override;
    engine::Routine Actor() override;
    std::size_t wordMinimum() const override { return 9; }
    void resetPage() override { GuiedReset(); }
    void reached(int i) override;
};

// The Ocean theme: the traced letters gather in a word bubble.
class space_Help_1 : public space_Help {
    ENGINE_COMPONENT("space_Help_1", "space_Help_1")

public:
    engine::Handle<engine::RectTransform> Word;
    engine::Handle<engine::Text> wordText;

    void ResetGuide();

protected:
    engine::Routine Actor() override;
    void resetPage() override { ResetGuide(); }
    void reached(int i) override;

private:
    // The bubble with the first `count` letters, three blanks apart.
    void bubble(int count);
};
