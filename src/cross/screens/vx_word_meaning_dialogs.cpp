/*
 * Shows a word's numbered meanings and a list of words to choose from. The definition dialog keeps
 * one shared handle to the open copy, so opening another closes the first. The dictionary builds a
 * button row per word and passes the tapped item to its click action.
 */
#include "cross/screens/vx_word_meaning_dialogs.h"

#include "cross/model/puzzle_item.h"
#include "cross/model/vx_share_class.h"
#include "cross/model/vx_word_meaning_model.h"
#include "cross/screens/dialog_close.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "frame/dialogs/vx_animation_util.h"
#include "frame/dialogs/vx_dialog_manager.h"

using quillMoor::UI::dialog::vx_DialogManager;

namespace {

// Scales the body out, then destroys the dialog's object.
void dismissAndDestroy(engine::Object& object, engine::Object* body) {
    // The animation ends later, so the callback checks a handle instead of keeping a plain
    // reference to the object.
    engine::Handle<engine::Object> self(&object);
    vx_AnimationUtil::GetDialogDimissingAnimation(body ? *body : object).onComplete([self] {
        if (engine::Object* o = self.get()) o->world().destroy(o);
    });
}

// Puts each part of speech on its own line with its senses numbered below, as in "noun", "1. a
// fruit", "2. a tree". Numbering restarts at 1 for the next meaning. The result is empty when
// there is no model or no meaning.
std::string meaningsText(const std::string& word) {
    vx_WordMeaningModel* model = vx_WordMeaningModel::Instance();
    if (!model) return {};
    std::string text;
    for (const vx_WordMeaningModel::Meaning& m : model->GetMeanings(word)) {
        if (!text.empty()) text += "\n";
        text += m.partOfSpeech;
        int n = 0;
        for (const std::string& sense : m.senses) text += "\n" + std::to_string(++n) + ". " + sense;
    }
    return text;
}

}  // namespace

// --- the definition

bool vx_WordDefinationDialog::CloseShowing() {
    vx_WordDefinationDialog* open = _showing.get();
    if (!open) return false;
    open->Close();
    return true;
}

void vx_WordDefinationDialog::Show(const std::string& word, const std::string& title) {
    // The earlier dialog must close first, because its Close() clears dialogIsShow and this method
    // sets it again further down.
    if (vx_WordDefinationDialog* other = _showing.get(); other && other != this) other->Close();
    if (engine::Text* t = titleText.get()) t->setText(title);
    std::string meanings = meaningsText(word);
    if (meanings.empty()) meanings = "No meaning is known for this word.";
    if (engine::Text* m = meaningText.get()) m->setText(meanings);
    object().setActive(true);
    vx_AnimationUtil::GetDialogShowingAnimation(content ? *content : object());
    vx_DialogManager::dialogIsShow = true;
    _showing = this;
}

void vx_WordDefinationDialog::Close() {
    // A dialog that has been replaced must not clear the handle of its successor.
    if (_showing.get() == this) _showing = nullptr;
    cross::screens::playClick();
    vx_DialogManager::dialogIsShow = false;
    dismissAndDestroy(object(), content.get());
}

// --- the dictionary

void vx_WordDictionaryDialog::Show(const std::vector<PuzzleItem*>& wordList,
                                   std::function<void(PuzzleItem*)> clickAction) {
    // Only the pointers are copied, so the items must stay alive for as long as rows can be
    // tapped.
    _words = wordList;
    _clickAction = std::move(clickAction);
    engine::Object* rows = list ? list.get() : &object();
    engine::Handle<vx_WordDictionaryDialog> self(this);
    for (std::size_t i = 0; i < _words.size(); ++i) {
        engine::Object* row =
            rowTemplate.empty() ? nullptr : world().instantiate(rowTemplate, rows);
        // An empty template name or a failed copy ends the filling, but the dialog still opens
        // with the rows made so far.
        if (!row) break;
        // The dialog is still hidden: its rows are filled before it shows.
        if (auto* label = row->getComponentInChildren<engine::Text>(true))
            label->setText(_words[i]->GetText());
        // The listener keeps the row's index and a handle to the dialog, so a click after the
        // dialog is gone does nothing.
        if (auto* button = row->getComponent<engine::Button>())
            button->onClick.addPersistentListener([self, i] {
                if (vx_WordDictionaryDialog* d = self.get()) d->OnWordClick(i);
            });
    }
    vx_Dialog::Show();
    object().setActive(true);
    vx_ShareClass::OnDialogShow();
    vx_AnimationUtil::GetDialogShowingAnimation(content ? *content : object());
}

void vx_WordDictionaryDialog::OnWordClick(std::size_t index) {
    if (_closed || index >= _words.size()) return;
    cross::screens::playClick();
    // The dialog stays open after a choice, so closing it is left to the action or another caller.
    if (_clickAction) _clickAction(_words[index]);
}

void vx_WordDictionaryDialog::Close() {
    if (_closed) return;
    _closed = true;
    cross::screens::closeAndDestroy(*this, content.get());
}
