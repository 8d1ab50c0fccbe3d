#pragma once
// Base of every dialog of Connect, Search, Riddle and the shared panels: a pooled scene object
// made from a "Dialog/..." template under the scene's mask panel, opened with a scale-up and a
// mask fade-in and closed the reverse way. DialogManager finds, pools and switches them.

#include "engine/core/component.h"

class Dialog : public engine::Component {
    ENGINE_COMPONENT("Dialog", "Dialog")

public:
    // Set only by Display(bool); the other forms leave it as it is, and Close skips its tweens
    // while it is set.
    bool noDoTween = false;

    // Opens with a scale from 0 to DialogManager::ratio in 0.3 s (OutBack).
    void Display();
    // The same scale-up, started after `delay` seconds; the dialog stays at scale 0 meanwhile.
    void Display(float delay);
    // Opens without touching the scale and keeps the flag for Close.
    void Display(bool noDoTween);

    // Slot order: Close, BeforClose, AfterClose. Subclasses extend these, calling or repeating
    // the base steps.
    virtual void Close();
    // Completes every running tween at once.
    virtual void BeforClose();
    // Hides the mask when no dialog is current any more, then hides this dialog.
    virtual void AfterClose();

private:
    // The steps every Display form shares, up to making this the current dialog.
    void open();
};
