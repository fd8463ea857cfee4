/*
 * Maps a field or command to its widget.
 */
#include "ui/form1_controls.h"

#include <algorithm>

namespace ui {

QLineEdit* Form1Controls::textBox(calc::Field field) const
{
    switch (field) {
    case calc::Field::Text1: return Text1;
    case calc::Field::Text2: return Text2;
    case calc::Field::Text3: return Text3;
    case calc::Field::Text4: return Text4;
    case calc::Field::Text5: return Text5;
    }
    return nullptr;
}

QPushButton* Form1Controls::button(calc::Command command) const
{
    // The command must have an entry in commandButtons, since the iterator found is dereferenced
    // without an end check.
    return std::ranges::find(commandButtons, command, &CommandButton::command)->button;
}

} // namespace ui
