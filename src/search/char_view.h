#pragma once
// One letter cell of the Search grid: shows its letter in the still, selected or found look,
// hands a press and a finger entering its collider to the play presenter, and bounces its letter
// when touched.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/collider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class GamePrsenter;

class CharView : public engine::Component, public engine::ColliderHandler {
    ENGINE_COMPONENT("CharView", "CharView")

public:
    // The receiver of cell touches; the game screen sets it, the presenter clears it when it ends.
    static inline GamePrsenter* Gamp = nullptr;
    // A touch is down on the board (its pointer-down sets it, its release clears it).
    static inline bool downf = false;
    // The cell side in canvas units, set per level before the cells start.
    static inline float size = 1000.f / 11;

    // The letter's label; the cell's first label when the scene leaves it unset.
    engine::Handle<engine::Text> text;
    int PointX = 0;
    int PointY = 0;
    // Belongs to a found word, for good.
    bool isAnswerState = false;
    bool isSelectLetter = false;
    bool isMoving = false;
    // The label's rectangle, which the bounce moves.
    engine::Handle<engine::RectTransform> trec;

    void init(int x, int y);
    // A found cell keeps its found look.
    void restoreStillState();
    void showSelectedState();
    void setAnswerChar();
    std::string getChar() const;
    engine::Vec3 GetPosition() const;
    // The letter bounces once; a touch during the bounce does not restart it.
    void move();

    void onMouseDown() override;
    void onMouseEnter() override;

protected:
    void awake() override;
    void start() override;

private:
    void setLetterColor(engine::Color color);
    // An advert cover or the shop mask is up: the grid takes no touches.
    static bool touchesBlocked();
};
