#pragma once
// The bonus-word panel of the Connect level screen: which traced words are new bonus words of
// the frontier level, their list (saved per language), and the panel that opens from the bonus
// button. It opens and closes by itself, not through the dialog manager.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/events.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class Etextps : public engine::Component {
    ENGINE_COMPONENT("Etextps", "Etextps")

public:
    engine::Handle<engine::Text> text;
};

class Epanl : public Dialog {
    ENGINE_COMPONENT("Epanl", "Epanl")

public:
    static inline int Ewnum = 0;

    engine::Handle<engine::Object> valuePanl;
    std::string Etextp;
    std::vector<engine::Handle<Etextps>> dangq, yubei;
    bool flag = false;
    engine::Handle<engine::Text> Ewordnum;
    std::vector<std::string> Ew, EwF;
    std::string Ewkey, EwnumKey;
    engine::Handle<engine::Object> ebtn;
    engine::Handle<engine::Text> title, title1;

    void init();
    // 0 not a bonus word, 1 a new one (recorded and saved), 2 found before.
    int containtype(const std::string& word);
    void dianji(bool btn);
    void addT(const std::string& word);
    void clear();
};

// The list area: a touch that began on it does not close the panel.
class Evaluepanl : public engine::Component, public engine::PointerDownHandler {
    ENGINE_COMPONENT("Evaluepanl", "Evaluepanl")

public:
    bool press = false;
    engine::Handle<Epanl> e;

    void onPointerDown(engine::PointerEvent& event) override;

protected:
    void update() override;
};
