// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Form.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyleHints>
#include <QWindow>
#include <stdexcept>

#include "forms/Language.h"
#include "forms/PictureFile.h"
#include "forms/Runtime.h"
#include "forms/Twips.h"
#include "forms/Widgets.h"
#include "forms/WindowManager.h"

namespace qtt {
namespace {

int loadedForms = 0;

// The fixed non-client frame of a window with a border and a caption bar, in pixels.
struct FrameSize {
    int left, top, right, bottom;
};
constexpr FrameSize kFixedSingleFrame{4, 23, 4, 4};
constexpr FrameSize kNoFrame{0, 0, 0, 0};

FrameSize FrameOf(Border border) {
    return border == Border::FixedSingle ? kFixedSingleFrame : kNoFrame;
}

QFont MakeFont(const FontSpec& design) {
    QFont font(QString::fromStdString(MapFontFamily(design.name)));
    font.setPixelSize(FontPixels(design.points));
    font.setBold(design.bold);
    return font;
}

Qt::Alignment ToQt(Align align) {
    switch (align) {
    case Align::Right: return Qt::AlignRight | Qt::AlignTop;
    case Align::Centre: return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

Qt::WindowFlags FlagsFor(const FormSpec& design) {
    // A tool window keeps the window off the task bar.
    Qt::WindowFlags flags = design.showInTaskbar ? Qt::Window : Qt::Tool;
    if (design.border == Border::None) return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design.closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.minButton) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A designed caption as the player reads it, in the language of the window that shows it.
QString ShownOn(const QWidget* parent, const char* caption) {
    const std::string where = parent->window()->objectName().toStdString();
    return QString::fromStdString(Shown(where.c_str(), std::string(caption)));
}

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
        widget->setTextFormat(Qt::PlainText);
        widget->SetFirstCaption(ShownOn(parent, c.caption));
        widget->setAlignment(ToQt(c.props.align));
        widget->setWordWrap(c.props.wordWrap);
        widget->setAutoFillBackground(!c.props.transparent);
        if (c.props.singleBorder) widget->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (c.props.whiteText) SetTextColour(widget, Qt::white);
    }
    widget->Attach(control.get());
    return control;
}

std::unique_ptr<Control> MakeControl(const ControlSpec& c, QWidget* parent) {
    switch (c.kind) {
    case Kind::Label:
    case Kind::Image: return MakeLabel(c, parent);
    case Kind::CommandButton: {
        auto* widget = new QPushButton(ShownOn(parent, c.caption), parent);
        widget->setAutoDefault(false);
        auto control = std::make_unique<CommandButton>(c, widget);
        QObject::connect(widget, &QPushButton::clicked,
                         [raw = control.get()] { raw->RaiseClick(); });
        return control;
    }
    case Kind::OptionButton: {
        auto* widget = new OptionWidget(parent);
        widget->setText(ShownOn(parent, c.caption));
        widget->setChecked(c.props.value);
        auto control = std::make_unique<OptionButton>(c, widget);
        widget->Attach(control.get());
        QObject::connect(widget, &QRadioButton::clicked,
                         [raw = control.get()] { raw->RaiseClick(); });
        return control;
    }
    case Kind::CheckBox: {
        auto* widget = new CheckWidget(parent);
        widget->setText(ShownOn(parent, c.caption));
        widget->setChecked(c.props.value);
        auto control = std::make_unique<CheckBox>(c, widget);
        QObject::connect(widget, &QCheckBox::clicked, [raw = control.get()] { raw->RaiseClick(); });
        return control;
    }
    case Kind::Frame: {
        auto* widget = new QGroupBox(ShownOn(parent, c.caption), parent);
        return std::make_unique<Frame>(c, widget);
    }
    case Kind::Shape: return std::make_unique<Shape>(c, new ShapeWidget(parent));
    case Kind::TextBox: {
        auto* widget = new QLineEdit(QString::fromUtf8(c.caption), parent);
        return std::make_unique<TextBox>(c, widget);
    }
    }
    throw std::logic_error("unknown control kind");
}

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

// The top-level Qt window of a form: closing it asks the form, Enter presses the default button,
// and each showing tells the window manager where the frame goes and what the frame offers.
class FormWindow : public QWidget {
public:
    FormWindow(Form* form, const FormSpec& design)
        : QWidget(nullptr, FlagsFor(design)), form_(form), design_(design) {}

    QPushButton* defaultButton = nullptr;

protected:
    // A close request from the frame, a shortcut or a pager reaches a window whose design has
    // no close box only to be refused.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (design_.closeBox && form_->Loaded()) form_->Close();
    }
    // Comes after the native window exists and before it is mapped, on every showing.
    void showEvent(QShowEvent* event) override {
        if (!event->spontaneous()) {
            DescribeFrame(this, design_);
            form_->PlaceFrame();
        }
        QWidget::showEvent(event);
    }
    // A control the window shrinks away from hands the focus back to the one before it, most
    // often the one that opened the panel now closing; it would go on taking keys unseen.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        QWidget* focus = focusWidget();
        if (!isVisible() || !focus || ShownInWindow(*focus)) return;
        if (QWidget* back = NextInTabOrder(false)) back->setFocus(Qt::OtherFocusReason);
    }
    // Tab and Shift+Tab pass over what lies wholly beyond the window's edge (a panel the window
    // has not grown to uncover), which Qt's own order would reach.
    bool focusNextPrevChild(bool next) override {
        QWidget* to = NextInTabOrder(next);
        if (!to) return false;
        to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // A move the window manager made (a drag on the caption bar, its keyboard move) is the
    // player's: the window stays there.
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        if (event->spontaneous()) form_->FollowFrame();
    }
    // Window managers draw a minimise button on every frame, whatever the hints say. A window
    // designed without one has no task bar entry to come back from, so it comes back at once;
    // the game's own minimising stays.
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && !design_.minButton && isMinimized())
            QMetaObject::invokeMethod(this, [this] { BringBack(); }, Qt::QueuedConnection);
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && defaultButton && defaultButton->isEnabled() && defaultButton->isVisible()) {
            defaultButton->click();
            return;
        }
        if (TakeKey(*event)) return;
        QWidget::keyPressEvent(event);
    }
    // The keypad reaches the form before the control with the focus (Form::KeyDown).
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers().testFlag(Qt::KeypadModifier) && TakeKey(*key)) return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    bool TakeKey(QKeyEvent& event) {
        if (!form_->KeyDown || !form_->KeyDown(Stroke(event))) return false;
        event.accept();
        return true;
    }

    // The control Tab (next) or Shift+Tab reaches from the focus, going round the focus chain
    // as Qt does and taking only what the window shows; none when no other control would do.
    QWidget* NextInTabOrder(bool next) {
        const Qt::FocusPolicy tabs =
            QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls
                ? Qt::TabFocus
                : Qt::StrongFocus;
        QWidget* from = focusWidget() ? focusWidget() : this;
        QWidget* found = nullptr;
        for (QWidget* at = from->nextInFocusChain(); at && at != from;
             at = at->nextInFocusChain()) {
            if ((at->focusPolicy() & tabs) != tabs || at->focusProxy() || !at->isEnabled() ||
                !isAncestorOf(at) || !ShownInWindow(*at))
                continue;
            found = at;
            if (next) break;
        }
        return found;
    }

    void BringBack() {
        if (isMinimized() && form_->State() == WindowState::Normal) showNormal();
    }
    static KeyStroke Stroke(const QKeyEvent& event) {
        const Qt::KeyboardModifiers held = event.modifiers();
        return KeyStroke{.key = KeyCharacter(event),
                         .shift = held.testFlag(Qt::ShiftModifier),
                         .control = held.testFlag(Qt::ControlModifier),
                         .alt = held.testFlag(Qt::AltModifier),
                         .keypad = held.testFlag(Qt::KeypadModifier),
                         .repeat = event.isAutoRepeat()};
    }

    Form* form_;
    FormSpec design_;
};

namespace {

// Each form is announced as a window with its caption, not as a bare panel, and keeps its caption
// when minimised (Qt would read the empty icon text then).
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(FormWindow* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->windowTitle() : QAccessibleWidget::text(t);
    }
};

// Labels and buttons get their own reading too (Widgets.h). A button is known as a form's by its
// window, which it has from its first moment: Qt may ask for its reading while it is being made.
QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<FormWindow*>(object)) return new WindowAccessible(window);
    if (auto* label = dynamic_cast<LabelWidget*>(object)) return AccessibleLabel(label);
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button && dynamic_cast<FormWindow*>(button->window())) return AccessibleButton(button);
    return nullptr;
}

} // namespace

Form::Form(const FormSpec& design, std::span<const ControlSpec> layout)
    : name_(design.name), caption_(design.caption), border_(design.border) {
    EnsureRuntime();
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(AccessibleFor), true);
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
    widthPx_ = ToPixels(design.clientWidth) + frame.left + frame.right;
    heightPx_ = ToPixels(design.clientHeight) + frame.top + frame.bottom;

    for (const ControlSpec& c : layout) {
        QWidget* parent = *c.parent ? Get(c.parent).Widget() : window_.get();
        auto control = MakeControl(c, parent);
        QWidget* widget = control->Widget();
        widget->installEventFilter(window_.get());
        widget->setObjectName(QString::fromUtf8(c.name));
        widget->setGeometry(ToPixels(c.left), ToPixels(c.top), ToPixels(c.width),
                            ToPixels(c.height));
        if (c.props.font) widget->setFont(MakeFont(*c.props.font));
        widget->setEnabled(c.props.enabled);
        if (!c.props.visible) widget->hide();
        if (c.kind == Kind::Shape) widget->lower();
        if (c.props.isDefault) window_->defaultButton = static_cast<QPushButton*>(widget);
        order_.push_back(control.get());
        controls_.emplace(c.name, std::move(control));
    }
    ApplySize();
    PlaceFrame();
}

Form::~Form() {
    if (loaded_) --loadedForms;
}

void Form::SetCaption(const std::string& text) {
    caption_ = text;
    window_->setWindowTitle(QString::fromStdString(Shown(name_.c_str(), text)));
}
void Form::SetCaption(const Phrase& text) {
    caption_ = English(text);
    window_->setWindowTitle(QString::fromStdString(Shown(name_.c_str(), text)));
}

double Form::Left() const { return ToTwips(leftPx_); }
double Form::Top() const { return ToTwips(topPx_); }
double Form::Width() const { return ToTwips(widthPx_); }
double Form::Height() const { return ToTwips(heightPx_); }

void Form::SetLeft(double twips) {
    leftPx_ = ToPixels(twips);
    PlaceFrame();
}
void Form::SetTop(double twips) {
    topPx_ = ToPixels(twips);
    PlaceFrame();
}
void Form::SetWidth(double twips) {
    widthPx_ = ToPixels(twips);
    ApplySize();
}
void Form::SetHeight(double twips) {
    heightPx_ = ToPixels(twips);
    ApplySize();
}

// The client area is the outer size less the fixed frame of the border style, whatever frame the
// window manager draws, so every layout and every growing step stays as designed. A size change
// leaves the frame's corner where it is, also where the player has dragged the window.
void Form::ApplySize() {
    const FrameSize frame = FrameOf(border_);
    const int clientWidth = std::max(1, widthPx_ - frame.left - frame.right);
    const int clientHeight = std::max(1, heightPx_ - frame.top - frame.bottom);
    // Qt sends the size with the place it last knew for the client; a window manager that
    // answered late can leave that place short of the frame's extents. Placing the frame first
    // puts the client right before the size goes out, and placing it again afterwards covers
    // extents that are not known yet.
    const bool shown = window_->isVisible();
    if (shown) PlaceFrame();
    window_->setFixedSize(clientWidth, clientHeight);
    if (shown) PlaceFrame();
}

// Where the window manager has moved a shown frame is where the window is now: Left and Top
// read it back and the next size change keeps it. Only a frame whose extents are known is
// followed; before that, the client's place is not yet the frame's.
void Form::FollowFrame() {
    QWindow* handle = window_->windowHandle();
    if (border_ == Border::None || !handle || handle->frameMargins().isNull()) return;
    if (!window_->isVisible() || window_->isMinimized()) return;
    const QPoint corner = window_->frameGeometry().topLeft();
    leftPx_ = corner.x();
    topPx_ = corner.y();
}

// Left and Top are the corner of the frame the window manager draws, with none the client's
// corner. Once the frame's extents are known (or there is no frame), the widget turns the frame's
// place into the client's itself and keeps its own geometry current for the size changes that
// follow. Before that (not yet created, or mapped before the window manager has told its
// extents, or no window manager at all) the window manager is asked for the frame's place
// itself, so extents that arrive later change nothing. Reading back gives what was set, at once.
void Form::PlaceFrame() {
    QWindow* handle = window_->windowHandle();
    if (handle && border_ != Border::None && handle->frameMargins().isNull())
        handle->setFramePosition(QPoint(leftPx_, topPx_));
    else
        window_->move(leftPx_, topPx_);
}

void Form::EnsureLoaded() {
    if (loaded_) return;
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
}

bool Form::IsVisible() const { return window_->isVisible(); }

void Form::Close() {
    if (!loaded_) return;
    if (OnUnload) OnUnload();
    FinishUnload();
}

void Form::FinishUnload() {
    if (!loaded_) return;
    loaded_ = false;
    --loadedForms;
    window_->hide();
    if (OnUnloaded) OnUnloaded();
}

void Form::SetState(WindowState state) {
    state_ = state;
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
}

Control& Form::Get(const std::string& name) const {
    auto it = controls_.find(name);
    if (it == controls_.end()) throw std::logic_error(name_ + " has no control " + name);
    return *it->second;
}

template <class T> T& Form::As(const std::string& name) const {
    auto* control = dynamic_cast<T*>(&Get(name));
    if (!control) throw std::logic_error(name_ + "." + name + " is another kind of control");
    return *control;
}

Label& Form::GetLabel(const std::string& name) const { return As<Label>(name); }
CommandButton& Form::GetButton(const std::string& name) const { return As<CommandButton>(name); }
OptionButton& Form::GetOption(const std::string& name) const { return As<OptionButton>(name); }
CheckBox& Form::GetCheck(const std::string& name) const { return As<CheckBox>(name); }
Frame& Form::GetFrame(const std::string& name) const { return As<Frame>(name); }
TextBox& Form::GetText(const std::string& name) const { return As<TextBox>(name); }
Image& Form::GetImage(const std::string& name) const { return As<Image>(name); }

void Form::SetTabOrder(std::initializer_list<Control*> controls) {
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
}

QWidget* Form::Window() const { return window_.get(); }

bool Form::AnyLoaded() { return loadedForms > 0; }
int Form::LoadedCount() { return loadedForms; }

double ScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? ToTwips(screen->geometry().width()) : 0;
}

double ScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? ToTwips(screen->geometry().height()) : 0;
}

void CentreForm(Form& form) {
    form.SetTop(ScreenHeight() * 0.85 / 2 - form.Height() / 2);
    form.SetLeft(ScreenWidth() / 2 - form.Width() / 2);
}

void MakeTopmost(Form& form) { form.SetTopmost(); }

} // namespace qtt
