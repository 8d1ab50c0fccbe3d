#pragma once
// The word-meaning screens of the Cross level screen: the definition dialog (a fresh copy of its
// template for every display) and the dictionary of the level's found words.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "frame/dialogs/vx_dialog.h"

class PuzzleItem;

class vx_WordDefinationDialog : public engine::Component {
    ENGINE_COMPONENT("vx_WordDefinationDialog", "vx_WordDefinationDialog")

public:
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> meaningText;
    engine::Handle<engine::Object> content;

    // Closes the open word-definition dialog; false when none is open.
    static bool CloseShowing();
    // The open one, if any.
    static vx_WordDefinationDialog* showing() { return _showing.get(); }

    // `title` heads the meanings of `word`; a word with no meaning says so.
    void Show(const std::string& word, const std::string& title);
    void Close();

private:
    static inline engine::Handle<vx_WordDefinationDialog> _showing;
};

class vx_WordDictionaryDialog : public quillMoor::UI::dialog::vx_Dialog {
    ENGINE_COMPONENT("vx_WordDictionaryDialog", "vx_WordDictionaryDialog")

public:
    using vx_Dialog::Show;
    // Where the word rows go, one button each, made from `rowTemplate`.
    engine::Handle<engine::Object> list;
    std::string rowTemplate;
    engine::Handle<engine::Object> content;

    void Show(const std::vector<PuzzleItem*>& wordList,
              std::function<void(PuzzleItem*)> clickAction);
    void OnWordClick(std::size_t index);
    void Close() override;

    std::size_t wordCount() const { return _words.size(); }

private:
    std::vector<PuzzleItem*> _words;
    std::function<void(PuzzleItem*)> _clickAction;
    bool _closed = false;
};
