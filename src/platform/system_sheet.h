#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/scene/game_object.h"

class Button;
class Label;

enum class SheetButtonLook { Plain, Accent };

/// A card over a dimmed screen that stands in for a dialog of the operating system. It is above every canvas
/// of the game, works at any time scale and grows with what is added, from the top down.
class SystemSheet final : public Component {
public:
    static constexpr int kSortingOrder = 30000;
    /// What the card leaves for its content, in canvas units.
    static constexpr float kContentWidth = 500;

    /// Shows a new, empty sheet whose object has that name.
    static SystemSheet& Open(std::string name);

    // Texts may carry rich-text tags, and wrap.
    Label& AddTitle(std::string text);
    Label& AddText(std::string text);
    /// Small and pale.
    Label& AddNote(std::string text);
    /// An empty rectangle of the content's width, for the caller to fill.
    GameObject& AddArea(std::string name, float height);

    /// Adds a button beside the one added just before, or else in a new row. It does nothing by itself.
    Button& AddButton(std::string name, std::string caption, SheetButtonLook look = SheetButtonLook::Plain);
    /// The same for a button that dismisses the sheet with that answer.
    Button& AddChoice(int answer, std::string name, std::string caption,
                      SheetButtonLook look = SheetButtonLook::Plain);

    /// Takes the sheet off the screen at once and gives the answer; the first answer stands.
    void Dismiss(int answer);
    /// The answer, once the sheet has been dismissed.
    Task<int> Answer() const { return answer_.GetTask(); }

private:
    void Build();
    Label& AddParagraph(std::string name, std::string text, float fontSize);
    GameObject& ButtonRow();

    Ref<GameObject> card_;
    Ref<GameObject> buttonRow_;
    CompletionSource<int> answer_;
};
