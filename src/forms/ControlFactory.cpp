// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/ControlFactory.h"

#include <QFileInfo>
#include <stdexcept>

#include "forms/Controls.h"
#include "forms/FormGeometry.h"
#include "forms/Language.h"
#include "forms/Layout.h"
#include "forms/Onlooker.h"
#include "forms/Pictures.h"
#include "forms/Widgets.h"

namespace qtt {
namespace {

// "MS Sans Serif" and "Arial" become an installed font with the same metrics.
std::string MapFontFamily(const std::string& family) {
    if (family == "MS Sans Serif" || family == "Arial") return "Liberation Sans";
    return family;
}

} // namespace

QFont MakeFont(const FontSpec& design) {
    QFont font(QString::fromStdString(MapFontFamily(design.name)));
    font.setPixelSize(FontPixels(design.points));
    font.setBold(design.bold);
    return font;
}

namespace {

// Each alignment keeps to the top, so a caption shorter than its label starts at the first line.
// Left leaves the switch for the last return.
Qt::Alignment ToQt(Align align) {
    switch (align) {
    case Align::Right: return Qt::AlignRight | Qt::AlignTop;
    case Align::Centre: return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// Changes a copy of the widget's own palette, so its other colours stay as they were.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A designed caption as the player reads it, in the language of the window that shows it.
QString ShownOn(const QWidget* parent, const char* caption) {
    // The window's object name chooses the language, so the window must be named, and the parent
    // already inside it, before controls are made.
    const std::string where = parent->window()->objectName().toStdString();
    return QString::fromStdString(Shown(where.c_str(), std::string(caption)));
}

// Labels and images share one widget class and differ in the control put over it. The parent owns
// the widget, the caller the control.
std::unique_ptr<Control> MakeLabel(const ControlSpec& c, QWidget* parent) {
    auto* widget = new LabelWidget(parent);
    std::unique_ptr<Control> control;
    if (c.kind == Kind::Image) {
        control = std::make_unique<Image>(c, widget);
        widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (!c.props.picture.empty()) {
            widget->setPixmap(ProgramPicture(c.props.picture));
            // A screen reader names a picture by its file: "splash", "sniper", "target".
            widget->setAccessibleName(
                QFileInfo(QString::fromStdString(c.props.picture)).completeBaseName());
        }
    } else {
        control = std::make_unique<Label>(c, widget);
        // Left to itself QLabel guesses the format, and a caption that looks like HTML would be
        // drawn as markup.
        widget->setTextFormat(Qt::PlainText);
        widget->SetFirstCaption(ShownOn(parent, c.caption));
        widget->setAlignment(ToQt(c.props.align));
        widget->setWordWrap(c.props.wordWrap);
        widget->setAutoFillBackground(!c.props.transparent);
        if (c.props.singleBorder) widget->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (c.props.whiteText) SetTextColour(widget, Qt::white);
    }
    // Comes last because the control is built from the widget and so cannot exist before it.
    widget->Attach(control.get());
    return control;
}

// Qt turns option buttons and check boxes itself (a click, the arrows in a group, the option a
// selected one clears), so their value is told from the widget, whoever turned it.
void TellToggles(QAbstractButton* widget, const Control* control) {
    // The lambda keeps a bare pointer and the connection lasts as long as the widget, so the
    // control must be alive whenever the widget can still be toggled.
    QObject::connect(widget, &QAbstractButton::toggled,
                     [control] { TellOnlooker(*control, Seen::Value); });
}

} // namespace

// Each case makes the widget inside the parent, then the control over it, then connects the
// widget's signals to the control. The lambdas hold the raw pointer, which stays good when the
// unique_ptr is returned.
std::unique_ptr<Control> MakeControl(const ControlSpec& c, QWidget* parent) {
    switch (c.kind) {
    case Kind::Label:
    case Kind::Image: return MakeLabel(c, parent);
    case Kind::CommandButton: {
        auto* widget = new QPushButton(ShownOn(parent, c.caption), parent);
        // In a QDialog push buttons are auto-default, and Enter pressed elsewhere in the dialog
        // could click one.
        widget->setAutoDefault(false);
        auto control = std::make_unique<CommandButton>(c, widget);
        QObject::connect(widget, &QPushButton::clicked,
                         [raw = control.get()] { raw->RaiseClick(); });
        return control;
    }
    case Kind::OptionButton: {
        auto* widget = new OptionWidget(parent);
        widget->setText(ShownOn(parent, c.caption));
        // Set before any signal is connected, so the designed value raises no Click and tells the
        // onlooker nothing.
        widget->setChecked(c.props.value);
        auto control = std::make_unique<OptionButton>(c, widget);
        widget->Attach(control.get());
        // Qt emits clicked for the user's action and for click(), but not for setChecked(), so a
        // value set by the program does not come through here.
        QObject::connect(widget, &QRadioButton::clicked,
                         [raw = control.get()] { raw->RaiseClick(); });
        // Qt emits toggled ahead of clicked, so the onlooker hears the new value before the Click
        // handler runs.
        TellToggles(widget, control.get());
        return control;
    }
    case Kind::CheckBox: {
        auto* widget = new CheckWidget(parent);
        widget->setText(ShownOn(parent, c.caption));
        // As with the option button, the first value goes in before the connections.
        widget->setChecked(c.props.value);
        auto control = std::make_unique<CheckBox>(c, widget);
        QObject::connect(widget, &QCheckBox::clicked, [raw = control.get()] { raw->RaiseClick(); });
        TellToggles(widget, control.get());
        return control;
    }
    case Kind::Frame: {
        auto* widget = new QGroupBox(ShownOn(parent, c.caption), parent);
        return std::make_unique<Frame>(c, widget);
    }
    case Kind::Shape: return std::make_unique<Shape>(c, new ShapeWidget(parent));
    case Kind::TextBox: {
        // The designed caption is the box's starting content, so it goes in as it stands, not
        // through ShownOn.
        auto* widget = new QLineEdit(QString::fromUtf8(c.caption), parent);
        return std::make_unique<TextBox>(c, widget);
    }
    }
    // Each case returns, so only a kind without a case gets here. With no default label, a
    // compiler can warn when a new kind is left out of the switch.
    throw std::logic_error("unknown control kind");
}

} // namespace qtt
