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
#include "forms/Widgets.h"

namespace qtt {

Control::Control(const ControlSpec& design, QWidget* widget)
    : caption_(design.caption), widget_(widget),
      where_(widget->window()->objectName().toStdString()), name_(design.name),
      laidOut_(design.caption), kind_(design.kind), left_(design.left), top_(design.top),
      width_(design.width), height_(design.height) {}

Control::~Control() = default;

bool Control::Enabled() const { return widget_->isEnabled(); }
void Control::SetEnabled(bool on) { widget_->setEnabled(on); }
bool Control::Visible() const { return !widget_->isHidden(); }
void Control::SetVisible(bool on) { widget_->setVisible(on); }

void Control::RaiseClick() const {
    if (Click) Click();
}
void Control::RaiseMouseMove() const {
    if (MouseMove) MouseMove();
}
void Control::RaiseKeyPress(int keyAscii) const {
    if (KeyPress) KeyPress(keyAscii);
}

void Control::SetAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(Shown(where_.c_str(), name)));
}
void Control::SetAccessibleName(const Phrase& name) {
    widget_->setAccessibleName(QString::fromStdString(Shown(where_.c_str(), name)));
}
void Control::SetAccessibleDescription(const std::string& text) {
    widget_->setAccessibleDescription(QString::fromStdString(Shown(where_.c_str(), text)));
}

namespace {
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
    if (auto* label = dynamic_cast<LabelWidget*>(widget_)) label->SetAccessibleHidden(hidden);
}

void Label::SetCaption(const std::string& text) {
    caption_ = text;
    static_cast<LabelWidget*>(widget_)->ShowCaption(
        QString::fromStdString(Shown(Where().c_str(), text)), true);
}
void Label::SetCaption(const Phrase& text) {
    caption_ = English(text);
    static_cast<LabelWidget*>(widget_)->ShowCaption(
        QString::fromStdString(Shown(Where().c_str(), text)), true);
}
void Label::SetCaptionQuietly(const std::string& text) {
    caption_ = text;
    static_cast<LabelWidget*>(widget_)->ShowCaption(
        QString::fromStdString(Shown(Where().c_str(), text)), false);
}
void Label::DescribeBy(std::function<std::string(const std::string&)> describe) {
    auto* label = static_cast<LabelWidget*>(widget_);
    if (!describe) {
        label->DescribeBy(nullptr);
        return;
    }
    label->DescribeBy([describe = std::move(describe), where = Where()](const QString& caption) {
        return QString::fromStdString(Shown(where.c_str(), describe(caption.toStdString())));
    });
}
void Label::SetLive(bool live) { static_cast<LabelWidget*>(widget_)->SetLive(live); }

bool OptionButton::Value() const { return static_cast<QRadioButton*>(widget_)->isChecked(); }
void OptionButton::SetValue(bool on) {
    auto* button = static_cast<QRadioButton*>(widget_);
    if (button->isChecked() == on) return;
    if (on) {
        button->setChecked(true);
        RaiseClick();
    } else {
        // A lone option of a group can only be cleared with its group's exclusivity lifted.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

bool CheckBox::Value() const { return static_cast<QCheckBox*>(widget_)->isChecked(); }
void CheckBox::SetValue(bool on) {
    auto* box = static_cast<QCheckBox*>(widget_);
    if (box->isChecked() == on) return;
    box->setChecked(on);
    RaiseClick();
}

std::string TextBox::Text() const { return static_cast<QLineEdit*>(widget_)->text().toStdString(); }
void TextBox::SetText(const std::string& text) {
    static_cast<QLineEdit*>(widget_)->setText(QString::fromStdString(text));
}

} // namespace qtt
