// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/KeyMapping.h"

#include <QKeyEvent>

#include "forms/Form.h"

namespace qtt {
namespace {

// The keypad's keys as they come with Num Lock off, by the digit printed on them.
struct KeypadKey {
    Qt::Key key;
    char digit;
};
constexpr KeypadKey kKeypadDigits[] = {
    {Qt::Key_Insert, '0'}, {Qt::Key_End, '1'},    {Qt::Key_Down, '2'},  {Qt::Key_PageDown, '3'},
    {Qt::Key_Left, '4'},   {Qt::Key_Clear, '5'},  {Qt::Key_Right, '6'}, {Qt::Key_Home, '7'},
    {Qt::Key_Up, '8'},     {Qt::Key_PageUp, '9'},
};

// What a key stands for in a KeyStroke. Qt names a digit typed with Shift (a French keyboard's
// top row) by the digit, but one of another script (the Arabic-Indic digits) only in the text.
int KeyCharacter(const QKeyEvent& event) {
    const int key = event.key();
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        for (const KeypadKey& place : kKeypadDigits)
            if (place.key == key) return place.digit;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    const QString text = event.text();
    if (text.size() == 1 && text[0].isDigit()) return '0' + text[0].digitValue();
    return 0;
}

} // namespace

KeyStroke StrokeOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    return KeyStroke{.key = KeyCharacter(event),
                     .shift = held.testFlag(Qt::ShiftModifier),
                     .control = held.testFlag(Qt::ControlModifier),
                     .alt = held.testFlag(Qt::AltModifier),
                     .keypad = held.testFlag(Qt::KeypadModifier),
                     .repeat = event.isAutoRepeat()};
}

} // namespace qtt
