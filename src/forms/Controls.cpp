// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Controls.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "forms/Language.h"
#include "forms/Onlooker.h"
#include "forms/Widgets.h"

namespace qtt {

// Puts the program's controls over Qt widgets: the widget holds the live state, such as enabled,
// checked or typed text, while the control keeps the design, the untranslated wording and the
// handlers. Most setters change the widget first and then call TellOnlooker, so whoever is told
// can read the new state back. Label and accessibility texts pass through Shown with the window's
// name, which is read once here, so the widget must already be inside its named window. User
// actions return through the Raise methods, which call a handler if one is set.
Control::Control(const ControlSpec& design, QWidget* widget)
    : caption_(design.caption), widget_(widget),
      where_(widget->window()->objectName().toStdString()), name_(design.name),
      laidOut_(design.caption), kind_(design.kind), left_(design.left), top_(design.top),
      width_(design.width), height_(design.height) {}

Control::~Control() = default;

// Qt also counts the parents: inside a disabled parent this is false even after SetEnabled(true).
bool Control::Enabled() const { return widget_->isEnabled(); }
void Control::SetEnabled(bool on) {
    widget_->setEnabled(on);
    TellOnlooker(*this, Seen::Enabled);
}
// Asks for the control's own setting. isVisible() would be false for every control of a window not
// yet shown.
bool Control::Visible() const { return !widget_->isHidden(); }
void Control::SetVisible(bool on) {
    widget_->setVisible(on);
    TellOnlooker(*this, Seen::Visible);
}

bool Control::ShownInWindow() const { return qtt::ShownInWindow(*widget_); }

void Control::Press() {
    // click() lets Qt turn an option or check box and emit clicked, which MakeControl has
    // connected to RaiseClick. Raising it here as well would run the handler twice. Other widgets
    // have no such signal, so the event is raised directly.
    if (auto* button = dynamic_cast<QAbstractButton*>(widget_))
        button->click();
    else
        RaiseClick();
}

void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void Control::RaiseClick() const {
    if (Click) Click();
}
void Control::RaiseMouseMove() const {
    if (MouseMove) MouseMove();
}
void Control::RaiseKeyPress(int keyAscii) const {
    if (KeyPress) KeyPress(keyAscii);
}

void Control::SetAccessibleName(const std::string& name) { SetAccessibleName(Phrase{name}); }
void Control::SetAccessibleName(const Phrase& name) {
    // The phrase is kept as given and only the widget gets the translated text. AccessibleName()
    // reads the widget, so it returns the translation.
    accessibleName_ = name;
    widget_->setAccessibleName(QString::fromStdString(Shown(where_.c_str(), name)));
    TellOnlooker(*this, Seen::AccessibleName);
}
void Control::SetAccessibleDescription(const std::string& text) {
    accessibleDescription_ = text;
    widget_->setAccessibleDescription(QString::fromStdString(Shown(where_.c_str(), text)));
    TellOnlooker(*this, Seen::AccessibleDescription);
}

namespace {
// Asks through Qt's accessibility interface, so the answer is what a screen reader would get,
// including a name Qt takes from the widget's own text when none was set. Without an interface it
// is empty.
std::string Read(QWidget* widget, QAccessible::Text what) {
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(widget);
    return reading ? reading->text(what).toStdString() : std::string();
}
} // namespace

std::string Control::AccessibleName() const { return Read(widget_, QAccessible::Name); }
std::string Control::AccessibleDescription() const {
    return Read(widget_, QAccessible::Description);
}

void Control::SetAccessibleHidden(bool hidden) {
    // Only labels can be left out; every other control is something to act on.
    if (auto* label = dynamic_cast<LabelWidget*>(widget_)) {
        label->SetAccessibleHidden(hidden);
        TellOnlooker(*this, Seen::AccessibleHidden);
    }
}
bool Control::AccessibleHidden() const {
    auto* label = dynamic_cast<LabelWidget*>(widget_);
    return label && label->AccessibleHidden();
}

void Label::SetCaption(const std::string& text) { SetCaption(Phrase{text}); }
void Label::SetCaption(const Phrase& text) { Show(text, true); }
void Label::SetCaptionQuietly(const std::string& text) { Show(Phrase{text}, false); }
void Label::SetCaptionQuietly(const Phrase& text) { Show(text, false); }

void Label::Show(const Phrase& text, bool announce) {
    // Set before the onlooker is told, because Description() works from caption_ and would
    // otherwise describe the old caption.
    caption_ = English(text);
    phrase_ = text;
    // Another seat reads the description that goes with the caption before hearing it.
    if (describe_) TellOnlooker(*this, Seen::Description);
    static_cast<LabelWidget*>(widget_)->ShowCaption(
        QString::fromStdString(Shown(Where().c_str(), text)), announce);
    TellOnlooker(*this, announce ? Seen::LabelCaption : Seen::QuietCaption);
}

// Built from the English caption and left untranslated; the function given to the widget in
// DescribeBy translates its own result.
std::string Label::Description() const { return describe_ ? describe_(caption_) : std::string(); }

void Label::DescribeBy(std::function<std::string(const std::string&)> describe) {
    auto* label = static_cast<LabelWidget*>(widget_);
    // Copied, not moved, since the lambda below still needs the function. It is stored before the
    // onlooker is told, so Description() already uses it.
    describe_ = describe;
    TellOnlooker(*this, Seen::Description);
    // An empty function takes the description away. Wrapped in the lambda below it would no longer
    // look empty, and would throw when called.
    if (!describe) {
        label->DescribeBy(nullptr);
        return;
    }
    // The lambda has its own copies of the function and the window's name, so it does not depend
    // on this control.
    label->DescribeBy([describe = std::move(describe), where = Where()](const QString& caption) {
        return QString::fromStdString(Shown(where.c_str(), describe(caption.toStdString())));
    });
}
void Label::SetLive(bool live) {
    static_cast<LabelWidget*>(widget_)->SetLive(live);
    TellOnlooker(*this, Seen::Live);
}
bool Label::Live() const { return static_cast<LabelWidget*>(widget_)->Live(); }

void CommandButton::SetCaption(const std::string& text) {
    caption_ = text;
    static_cast<QPushButton*>(widget_)->setText(QString::fromStdString(text));
}

bool OptionButton::Value() const { return static_cast<QRadioButton*>(widget_)->isChecked(); }
void OptionButton::SetValue(bool on) {
    auto* button = static_cast<QRadioButton*>(widget_);
    // Setting the value it already has raises no Click, so a handler that sets it again does not
    // call itself without end.
    if (button->isChecked() == on) return;
    if (on) {
        // setChecked emits toggled but not clicked: the onlooker is told through TellToggles, and
        // Click has to be raised by hand. An option this one clears tells its new value too, but
        // gets no Click.
        button->setChecked(true);
        RaiseClick();
    } else {
        // A lone option of a group can only be cleared with its group's exclusivity lifted.
        button->setAutoExclusive(false);
        // Clearing raises no Click; only the toggled signal tells of it.
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

bool CheckBox::Value() const { return static_cast<QCheckBox*>(widget_)->isChecked(); }
void CheckBox::SetValue(bool on) {
    auto* box = static_cast<QCheckBox*>(widget_);
    if (box->isChecked() == on) return;
    // Unlike an option button, a check box raises Click both when set and when cleared.
    box->setChecked(on);
    RaiseClick();
}

std::string TextBox::Text() const { return static_cast<QLineEdit*>(widget_)->text().toStdString(); }
void TextBox::SetText(const std::string& text) {
    static_cast<QLineEdit*>(widget_)->setText(QString::fromStdString(text));
    TellOnlooker(*this, Seen::Text);
}

} // namespace qtt
