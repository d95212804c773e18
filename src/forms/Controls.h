// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <string>
#include <utility>

#include "forms/Layout.h"
#include "words/Phrase.h"

class QWidget;

namespace qtt {

// A control of a window: a Qt widget placed in twips, with the events the game listens to.
class Control {
public:
    Control(const ControlSpec& design, QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Kind ControlKind() const { return kind_; }
    // The name the game's code knows the control by ("status"), bound beside its window's layout;
    // empty for a control no code reads. Tests address controls by it.
    const std::string& Role() const { return role_; }
    void SetRole(std::string role) { role_ = std::move(role); }
    // The English caption the layout gives the control.
    const std::string& LaidOutCaption() const { return laidOut_; }
    // The designer name of the window the control stands in: where its texts are translated.
    const std::string& Where() const { return where_; }

    bool Enabled() const;
    void SetEnabled(bool on);
    bool Visible() const;
    void SetVisible(bool on);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }

    std::function<void()> Click;
    std::function<void()> MouseMove;
    std::function<void(int keyAscii)> KeyPress;

    QWidget* Widget() const { return widget_; }

    // What assistive technology reads of the control, beside its caption, which stays as it is:
    // a name of its own (an empty one: the caption is the name) and a description, both in the
    // player's language. Read back as a screen reader reads them.
    void SetAccessibleName(const std::string& name);
    void SetAccessibleName(const Phrase& name);
    void SetAccessibleDescription(const std::string& text);
    // As they were set, in English, for a player who reads another language.
    const Phrase& AccessibleNameSet() const { return accessibleName_; }
    const std::string& AccessibleDescriptionSet() const { return accessibleDescription_; }
    std::string AccessibleName() const;
    std::string AccessibleDescription() const;
    // Left out of what a screen reader presents: a second, caption-less click target over a
    // control that is read already.
    void SetAccessibleHidden(bool hidden);
    bool AccessibleHidden() const;

    // Whether some of the control shows inside its window, where a mouse could reach it.
    bool ShownInWindow() const;
    // Acts on the control as a click of the mouse on it would: a button is pushed, an option
    // selected, a box checked or cleared, a label clicked.
    void Press();
    // Gives the control the keyboard focus in its window.
    void SetFocus();

    // Raised by the widget glue when the user acts on the control.
    void RaiseClick() const;
    void RaiseMouseMove() const;
    void RaiseKeyPress(int keyAscii) const;

protected:
    // The English caption, which the game reads and writes; the widget shows its translation.
    std::string caption_;
    QWidget* widget_;

private:
    std::string where_;
    std::string name_;
    std::string role_;
    std::string laidOut_;
    Phrase accessibleName_;
    std::string accessibleDescription_;
    Kind kind_;
    double left_, top_, width_, height_;
};

class Label : public Control {
public:
    using Control::Control;
    // The English caption; the player reads its translation.
    const std::string& Caption() const { return caption_; }
    // A change of caption is announced to assistive technology: the text removed and inserted,
    // the name where the caption is the name, the description that follows the caption, and a
    // live label's announcement.
    void SetCaption(const std::string& text);
    void SetCaption(const Phrase& text);
    // Only shown, not announced: the frames of an animation, whose last caption is announced.
    void SetCaptionQuietly(const std::string& text);
    void SetCaptionQuietly(const Phrase& text);
    // The caption as it was set, for a player who reads another language.
    const Phrase& CaptionPhrase() const { return phrase_; }
    // The description follows the caption as shown: describe(caption) from now on, translated.
    void DescribeBy(std::function<std::string(const std::string& caption)> describe);
    bool Described() const { return static_cast<bool>(describe_); }
    // What the description reads for the caption now, in English.
    std::string Description() const;
    // A live region: a status line whose every announced change a screen reader speaks as it
    // happens, whatever has the keyboard focus.
    void SetLive(bool live);
    bool Live() const;

private:
    void Show(const Phrase& text, bool announce);
    Phrase phrase_{caption_};
    std::function<std::string(const std::string&)> describe_;
};

class CommandButton : public Control {
public:
    using Control::Control;
    const std::string& Caption() const { return caption_; }
    // A caption the code makes, shown as it is: not a text of the game's, so not translated.
    void SetCaption(const std::string& text);
};

class Frame : public Control {
public:
    using Control::Control;
    const std::string& Caption() const { return caption_; }
};

// Option buttons and check boxes: setting the value from code runs the Click action when the
// state changes, exactly as a user's click would.
class OptionButton : public Control {
public:
    using Control::Control;
    const std::string& Caption() const { return caption_; }
    bool Value() const;
    void SetValue(bool on);
};

class CheckBox : public Control {
public:
    using Control::Control;
    const std::string& Caption() const { return caption_; }
    bool Value() const;
    void SetValue(bool on);
};

class TextBox : public Control {
public:
    using Control::Control;
    std::string Text() const;
    void SetText(const std::string& text);
};

class Shape : public Control {
public:
    using Control::Control;
};

class Image : public Control {
public:
    using Control::Control;
};

} // namespace qtt
