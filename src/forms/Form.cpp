// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Form.h"

#include <QApplication>
#include <QPushButton>
#include <stdexcept>

#include "forms/ControlFactory.h"
#include "forms/FormGeometry.h"
#include "forms/FormWindow.h"
#include "forms/Language.h"
#include "forms/Onlooker.h"
#include "forms/Runtime.h"
#include "forms/Widgets.h"

namespace qtt {
namespace {

// Builds a window and its controls from a design and a layout, then takes it through loading,
// showing and unloading. Show runs the Load handler through EnsureLoaded before the window
// appears; Close runs the Unload handler and then FinishUnload, which hides the window and tells
// the owner. The count below is shared by all forms and moves in step with each form's loaded
// flag. Changes of state are stored first and then passed to the onlooker.
int loadedForms = 0;

} // namespace

Form::Form(const FormSpec& design, std::span<const ControlSpec> layout)
    : name_(design.name), caption_(design.caption), captionPhrase_{design.caption},
      border_(design.border) {
    EnsureRuntime();
    // Has to come before the window is made: Qt may ask for a widget's reading while it is still
    // being built.
    InstallFormAccessibility();
    // Message boxes and anything else left to the program's font use the forms' own, so no
    // second typeface is ever loaded.
    [[maybe_unused]] static const bool font = (QApplication::setFont(MakeFont(FontSpec{})), true);
    window_ = std::make_unique<FormWindow>(this, design);
    window_->setObjectName(QString::fromUtf8(design.name));
    window_->setWindowTitle(QString::fromStdString(Shown(design.name, design.caption)));
    window_->setFont(MakeFont(FontSpec{}));
    if (design.blackBackground) {
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, Qt::black);
        window_->setPalette(palette);
        window_->setAutoFillBackground(true);
    }
    const FrameSize frame = FrameOf(border_);
    // The outer size is the client area plus the fixed frame, which ApplySize takes off again. A
    // fixed single border around 3000 by 3000 twips gives 200 + 4 + 4 = 208 pixels across and 200
    // + 23 + 4 = 227 down.
    widthPx_ = ToPixels(design.clientWidth) + frame.left + frame.right;
    heightPx_ = ToPixels(design.clientHeight) + frame.top + frame.bottom;

    for (const ControlSpec& c : layout) {
        // An empty parent name means the window itself. Any other must name a control made earlier
        // in this loop, so a container stands before its contents in the layout; otherwise Get
        // throws.
        QWidget* parent = *c.parent ? Get(c.parent).Widget() : window_.get();
        auto control = MakeControl(c, parent);
        QWidget* widget = control->Widget();
        widget->installEventFilter(window_.get());
        widget->setObjectName(QString::fromUtf8(c.name));
        widget->setGeometry(ToPixels(c.left), ToPixels(c.top), ToPixels(c.width),
                            ToPixels(c.height));
        if (c.props.font) widget->setFont(MakeFont(*c.props.font));
        widget->setEnabled(c.props.enabled);
        // Hidden explicitly, or the control would appear together with its window.
        if (!c.props.visible) widget->hide();
        if (c.kind == Kind::Shape) widget->lower();
        // The cast is unchecked: only a control whose widget is a QPushButton may be marked as
        // default.
        if (c.props.isDefault) window_->defaultButton = static_cast<QPushButton*>(widget);
        // Keeps layout order, which the map, sorted by name, does not. The pointer is taken before
        // the move below hands ownership to the map.
        order_.push_back(control.get());
        controls_.emplace(c.name, std::move(control));
    }
    ApplySize();
    PlaceFrame();
    if (Onlooker* onlooker = TheOnlooker()) onlooker->Made(*this);
}

// A form destroyed while still loaded leaves the count here, without its Unload handlers being
// run.
Form::~Form() {
    if (loaded_) --loadedForms;
    if (Onlooker* onlooker = TheOnlooker()) onlooker->Gone(*this);
}

void Form::SetCaption(const std::string& text) { SetCaption(Phrase{text}); }
void Form::SetCaption(const Phrase& text) {
    caption_ = English(text);
    captionPhrase_ = text;
    window_->setWindowTitle(QString::fromStdString(Shown(name_.c_str(), text)));
    TellOnlooker(*this, Seen::Caption);
}

void Form::EnsureLoaded() {
    if (loaded_) return;
    // Set before the handler runs, so a Load that calls Show does not start itself again, and one
    // that calls Close finds a loaded form to unload.
    loaded_ = true;
    ++loadedForms;
    if (OnLoad) OnLoad();
}

void Form::Show() {
    EnsureLoaded();
    if (!loaded_) return; // its Load closed it again
    if (window_->isVisible()) {
        window_->raise();
        return;
    }
    if (state_ == WindowState::Minimised)
        window_->showMinimized();
    else
        window_->show();
    TellOnlooker(*this, Seen::Shown);
}

bool Form::IsVisible() const { return window_->isVisible(); }

void Form::Close() {
    if (!loaded_) return;
    // The handler may call FinishUnload itself: the second call then returns at once and the count
    // drops only once.
    if (OnUnload) OnUnload();
    FinishUnload();
}

void Form::FinishUnload() {
    if (!loaded_) return;
    loaded_ = false;
    --loadedForms;
    window_->hide();
    TellOnlooker(*this, Seen::Unloaded);
    if (OnUnloaded) OnUnloaded();
}

void Form::SetState(WindowState state) {
    state_ = state;
    TellOnlooker(*this, Seen::State);
    // A window not on screen only remembers the state; Show applies it later.
    if (!window_->isVisible() && !window_->isMinimized()) return;
    if (state == WindowState::Minimised)
        window_->showMinimized();
    else
        window_->showNormal();
}

void Form::SetTopmost() {
    if (topmost_) return;
    topmost_ = true;
    const bool shown = window_->isVisible();
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown) window_->show(); // changing flags hides a window: keep it as it was
    TellOnlooker(*this, Seen::Topmost);
}

Control& Form::Get(const std::string& name) const {
    auto it = controls_.find(name);
    if (it == controls_.end()) throw std::logic_error(name_ + " has no control " + name);
    return *it->second;
}

template <class T> T& Form::As(const std::string& name, const std::string& role) const {
    auto* control = dynamic_cast<T*>(&Get(name));
    if (!control) throw std::logic_error(name_ + "." + name + " is another kind of control");
    // An empty role leaves one given earlier in place.
    if (!role.empty()) control->SetRole(role);
    return *control;
}

Label& Form::GetLabel(const std::string& name, const std::string& role) const {
    return As<Label>(name, role);
}
CommandButton& Form::GetButton(const std::string& name, const std::string& role) const {
    return As<CommandButton>(name, role);
}
OptionButton& Form::GetOption(const std::string& name, const std::string& role) const {
    return As<OptionButton>(name, role);
}
CheckBox& Form::GetCheck(const std::string& name, const std::string& role) const {
    return As<CheckBox>(name, role);
}
Frame& Form::GetFrame(const std::string& name, const std::string& role) const {
    return As<Frame>(name, role);
}
TextBox& Form::GetText(const std::string& name, const std::string& role) const {
    return As<TextBox>(name, role);
}
Image& Form::GetImage(const std::string& name, const std::string& role) const {
    return As<Image>(name, role);
}

void Form::SetTabOrder(std::initializer_list<Control*> controls) {
    SetTabOrder(std::span<Control* const>(controls.begin(), controls.size()));
}
void Form::SetTabOrder(std::span<Control* const> controls) {
    // Replaces the earlier order. For A, B, C the loop focuses A, then links A to B and B to C; an
    // empty list leaves the focus alone.
    tabOrder_.assign(controls.begin(), controls.end());
    QWidget* previous = nullptr;
    for (Control* control : controls) {
        QWidget* widget = control->Widget();
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            widget->setFocus();
        previous = widget;
    }
    TellOnlooker(*this, Seen::TabOrder);
}

QWidget* Form::Window() const { return window_.get(); }

// Counts loaded forms, not visible ones: a form that is minimised, or loaded but never shown,
// still counts.
bool Form::AnyLoaded() { return loadedForms > 0; }
int Form::LoadedCount() { return loadedForms; }

void MakeTopmost(Form& form) { form.SetTopmost(); }

} // namespace qtt
