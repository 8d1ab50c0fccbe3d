#pragma once
// The word display above the Cross wheel: the word being built, its wrong-word shake, and the
// flights of its letters into the board or into the bonus-words button.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class vx_xsText : public engine::Component {
    ENGINE_COMPONENT("vx_xsText", "vx_xsText")

public:
    // The display panel, shown while a word is being built.
    engine::Handle<engine::RectTransform> rect;
    // The word being built; none after a clear.
    std::optional<std::string> str;
    engine::Handle<engine::Text> text;
    // Parent of new flying letters.
    engine::Handle<engine::Object> Game;
    engine::Handle<engine::Object> BonusBtnTransform;
    // Template paths of a bonus star and of a flying letter.
    std::string BonusStarTemplate;
    std::string textpre;
    std::vector<engine::Handle<engine::Text>> now;
    int singleTextWidth = 53;

    void UpdateText();
    void cuowu();
    void Clear();
    void ShowLettersFlyToPositions(const std::vector<engine::Vec2>& targets, float size);
    void ShowLettersFlyToBonusWords();
    // Hidden panel, no word: what a release that is not judged leaves.
    bool idle() const { return !str && !(rect && rect->object().activeSelf()); }

protected:
    void start() override;

private:
    engine::Text* takeLetter();
    void setUpFlight();
    std::vector<engine::Vec2> departures(int count);
    engine::Routine flyLetter(engine::Handle<engine::Text> letter, int index, engine::Vec2 from,
                              engine::Vec2 to, float endScale);
    engine::Routine bonusStar(int index);
    void hidePanel();

    std::vector<engine::Handle<engine::Text>> _backUpTexts;
    std::vector<engine::Handle<engine::Image>> backupBonusStars;
    engine::Handle<engine::RectTransform> _displayYexyRectTransform;
    int _displayTextWidth = 0;
};
