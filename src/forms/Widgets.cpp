// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Widgets.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include "forms/Controls.h"

namespace qtt {
namespace {

// A live label's announcements, as a notification inside the label. Qt 6.4 cannot give an
// object the AT-SPI attribute "live" (its bridge answers every GetAttributes with nothing, and
// QAccessibleAnnouncementEvent came only in Qt 6.8), so the label reads as a status bar, the role
// that ARIA's live role "status" maps to, and each change also shows this notification with the
// new text: a notification being shown inside a status bar is what Orca speaks whatever has the
// focus (it speaks neither name nor text changes of an unfocused label or status bar).
class AnnouncementAccessible final : public QAccessibleInterface {
public:
    explicit AnnouncementAccessible(LabelWidget* label) : label_(label) {}

    void Announce(const QString& text) { text_ = text; }

    bool isValid() const override { return !label_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* owner = parent();
        return owner ? owner->window() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return label_ ? QAccessible::queryAccessibleInterface(label_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QAccessibleInterface* owner = parent();
        return owner ? owner->rect() : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QPointer<LabelWidget> label_;
    QString text_;
};

void Tell(QAccessibleEvent&& event) { QAccessible::updateAccessibility(&event); }

} // namespace

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {}

// A screen reader may ask for an announcement's text after the next one has come: each keeps
// its own, until this many later ones have been made.
constexpr std::size_t kAnnouncementsKept = 16;

LabelWidget::~LabelWidget() {
    for (QAccessibleInterface* announcement : announcements_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(announcement));
}

void LabelWidget::ShowCaption(const QString& text, bool announce) {
    setText(text);
    if (!announce) return;
    const QString before = heard_;
    heard_ = text;
    if (before == text || !QAccessible::isActive()) return;
    if (!before.isEmpty()) Tell(QAccessibleTextRemoveEvent(this, 0, before));
    if (!text.isEmpty()) Tell(QAccessibleTextInsertEvent(this, 0, text));
    if (describe_) Tell(QAccessibleEvent(this, QAccessible::DescriptionChanged));
    if (live_ && !text.isEmpty()) {
        if (announcements_.size() < kAnnouncementsKept) {
            announcements_.push_back(new AnnouncementAccessible(this));
            QAccessible::registerAccessibleInterface(announcements_.back());
            latest_ = announcements_.size() - 1;
        } else {
            latest_ = (latest_ + 1) % announcements_.size();
        }
        auto* announcement = static_cast<AnnouncementAccessible*>(announcements_[latest_]);
        announcement->Announce(text);
        Tell(QAccessibleEvent(announcement, QAccessible::ObjectShow));
    }
}

void LabelWidget::DescribeBy(std::function<QString(const QString&)> describe) {
    describe_ = std::move(describe);
}

QString LabelWidget::Description() const { return describe_ ? describe_(heard_) : QString(); }

QAccessibleInterface* LabelWidget::Announcement() {
    if (announcements_.empty()) {
        auto* first = new AnnouncementAccessible(this);
        first->Announce(text());
        announcements_.push_back(first);
        QAccessible::registerAccessibleInterface(first);
        latest_ = 0;
    }
    return announcements_[latest_];
}

bool LabelWidget::IsImage() const { return control_ && control_->ControlKind() == Kind::Image; }

bool LabelWidget::Clickable() const { return control_ && control_->Click; }

void LabelWidget::ClickLater() {
    // The click may wait inside the game's handlers; the request must not wait with it.
    QTimer::singleShot(0, this, [this] {
        if (control_) control_->RaiseClick();
    });
}

bool ShownInWindow(const QWidget& widget) {
    if (!widget.isVisible()) return false;
    QRect shown = widget.rect();
    for (const QWidget* inner = &widget; !inner->isWindow(); inner = inner->parentWidget()) {
        shown.translate(inner->pos());
        shown &= inner->parentWidget()->rect();
    }
    return !shown.isEmpty();
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    // Accepting the press makes the release come back here, so a click is a press and a
    // release on the same label.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
    pressed_ = false;
    if (click && control_) control_->RaiseClick();
}

void LabelWidget::mouseMoveEvent(QMouseEvent* event) {
    if (control_) control_->RaiseMouseMove();
    QLabel::mouseMoveEvent(event);
}

OptionWidget::OptionWidget(QWidget* parent) : QRadioButton(parent) { setMouseTracking(true); }

void OptionWidget::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (control_ && text.size() == 1 && text[0].unicode() < 256)
        control_->RaiseKeyPress(text[0].unicode());
    QRadioButton::keyPressEvent(event);
}

void OptionWidget::mouseMoveEvent(QMouseEvent* event) {
    if (control_) control_->RaiseMouseMove();
    QRadioButton::mouseMoveEvent(event);
}

QRect OptionWidget::ClickRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, this);
}

QRect CheckWidget::ClickRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, this);
}

namespace {

// Qt reads an empty label inside a frame as the frame's caption, so an empty virus message would
// be heard as "Squerpes Simplex"; a label here is read as exactly what it shows, or by the name
// given to it, and its caption is its text, which the change events of ShowCaption describe.
class LabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(LabelWidget* label) : QAccessibleWidget(label) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface && !Label()->IsImage())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Asked each time: the reading may be set up before the label knows its control.
    QAccessible::Role role() const override {
        if (Label()->IsImage()) return QAccessible::Graphic;
        return Label()->Live() ? QAccessible::StatusBar : QAccessible::StaticText;
    }

    // Read, never edited, as Qt's own reading of a label has it.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        if (Label()->AccessibleHidden()) state.invisible = true;
        if (!ShownInWindow(*Label())) state.offscreen = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            const QString described = Label()->Description();
            return described.isNull() ? QAccessibleWidget::text(t) : described;
        }
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString given = widget()->accessibleName();
        return given.isEmpty() ? Label()->text() : given;
    }

    // A live label holds its announcement.
    int childCount() const override { return Label()->Live() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return Label()->Live() && index == 0 ? Label()->Announcement() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return Label()->Live() && child == Label()->Announcement() ? 0 : -1;
    }

    // The text: the caption as last announced (not a frame of an animation), read only, with
    // neither caret nor selection.
    QString text(int start, int end) const override {
        return Label()->Heard().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Label()->Heard().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    // Pressed only where a mouse could click it.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Pressable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (Pressable()) Label()->ClickLater();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    LabelWidget* Label() const { return static_cast<LabelWidget*>(widget()); }
    bool Pressable() const { return Label()->Clickable() && ShownInWindow(*Label()); }
};

// Where a caption's mnemonic marker stands: the first '&' with a character after it that is not
// half of a literal "&&"; -1 when there is none.
qsizetype MnemonicMarker(const QString& caption) {
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2)) {
        if (caption[at + 1] != u'&') return at;
    }
    return -1;
}

// A button is read as Qt reads any button: its caption without the mnemonic marker, its key,
// its states, its click area, its press or toggle. What Qt's reading lacks is the window's edge:
// a button beyond it, where no mouse can reach, is off-screen and does nothing it is asked to.
class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button) {
        addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)")
                                                   : QStringLiteral("clicked()"));
    }

    QAccessible::Role role() const override {
        if (!Button()->isCheckable()) return QAccessible::Button;
        return Button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    QString text(QAccessible::Text t) const override {
        const QString caption = Button()->text();
        const qsizetype marker = MnemonicMarker(caption);
        QString read;
        if (t == QAccessible::Name) {
            read = widget()->accessibleName();
            if (read.isEmpty()) {
                read = caption;
                if (marker >= 0) read.remove(marker, 1);
                read.replace(QStringLiteral("&&"), QStringLiteral("&"));
            }
        } else if (t == QAccessible::Accelerator) {
            const auto* push = qobject_cast<const QPushButton*>(Button());
            if (push && push->isDefault())
                read = QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
            else if (marker >= 0)
                read =
                    QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption[marker + 1];
        }
        return read.isEmpty() ? QAccessibleWidget::text(t) : read;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const QAbstractButton* button = Button();
        if (button->isCheckable()) state.checkable = true;
        const auto* box = qobject_cast<const QCheckBox*>(button);
        if (button->isChecked())
            state.checked = true;
        else if (box && box->checkState() == Qt::PartiallyChecked)
            state.checkStateMixed = true;
        if (button->isDown()) state.pressed = true;
        const auto* push = qobject_cast<const QPushButton*>(button);
        if (push && push->isDefault()) state.defaultButton = true;
        if (!ShownInWindow(*button)) state.offscreen = true;
        return state;
    }

    QRect rect() const override {
        const QWidget* button = widget();
        if (!button->isVisible()) return {};
        QRect click;
        if (const auto* option = dynamic_cast<const OptionWidget*>(button))
            click = option->ClickRect();
        else if (const auto* box = dynamic_cast<const CheckWidget*>(button))
            click = box->ClickRect();
        else
            return QAccessibleWidget::rect();
        return click.translated(button->mapToGlobal(QPoint(0, 0)));
    }

    QStringList actionNames() const override {
        if (!Actionable()) return {};
        return QStringList{Button()->isCheckable() ? toggleAction() : pressAction()} +
               QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (!Actionable()) return;
        if (action == pressAction())
            Button()->animateClick();
        else if (action == toggleAction())
            Button()->toggle();
        else
            QAccessibleWidget::doAction(action); // the focus
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {Button()->shortcut().toString()};
        return {};
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
    bool Actionable() const { return widget()->isEnabled() && ShownInWindow(*widget()); }
};

} // namespace

QAccessibleInterface* AccessibleLabel(LabelWidget* label) { return new LabelAccessible(label); }

QAccessibleInterface* AccessibleButton(QAbstractButton* button) {
    return new ButtonAccessible(button);
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace qtt
