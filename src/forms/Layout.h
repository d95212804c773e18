// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace qtt {

// How windows and controls are described: in twips, with the designer's names, so that each
// window's layout reads as a table.

enum class Kind : std::uint8_t {
    Label,
    CommandButton,
    OptionButton,
    CheckBox,
    Frame,
    Shape,
    Image,
    TextBox
};
enum class Align : std::uint8_t { Left, Right, Centre };

struct FontSpec {
    std::string name = "MS Sans Serif";
    double points = 8;
    bool bold = false;
};

struct Props {
    Align align = Align::Left;
    std::optional<FontSpec> font;
    bool transparent = false;  // labels: no background of their own
    bool singleBorder = false; // labels: a thin sunken border
    bool wordWrap = true;
    bool enabled = true;
    bool visible = true;
    bool value = false;     // option selected / box checked
    bool isDefault = false; // the button Enter presses
    bool whiteText = false; // labels drawn over a picture
    std::string picture;    // images: file in the program's folder
};

struct ControlSpec {
    const char* name;
    Kind kind;
    const char* parent; // "" for the window itself, else the frame's name
    double left, top, width, height;
    const char* caption = "";
    Props props = {};
};

enum class Border : std::uint8_t { None, FixedSingle };

struct FormSpec {
    const char* name;
    std::string caption;
    Border border = Border::FixedSingle;
    double clientWidth = 0, clientHeight = 0; // twips, as designed
    bool closeBox = true;
    bool minButton = false;
    bool showInTaskbar = true;
    bool blackBackground = false;
};

// A window as designed: what a seat needs to build it without its code.
struct WindowDesign {
    const FormSpec& form;
    std::span<const ControlSpec> controls;
};

} // namespace qtt
