// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Widgets.h"

#include <QAccessibleWidget>
#include <QKeySequence>

#include "forms/FormWindow.h"

namespace qtt {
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
        QStringList names;
        if (Button()->isCheckable()) names << toggleAction();
        if (!Button()->isCheckable() || OffersPressBesideToggle()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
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
    // Qt reads a check box as offering Press beside Toggle by 6.8; 6.4 offers Toggle alone. An
    // option button offers Toggle alone in both.
    bool OffersPressBesideToggle() const {
        return QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && !Button()->autoExclusive();
    }
    bool Actionable() const { return widget()->isEnabled() && ShownInWindow(*widget()); }
};

} // namespace

QAccessibleInterface* AccessibleLabel(LabelWidget* label) { return new LabelAccessible(label); }

QAccessibleInterface* AccessibleButton(QAbstractButton* button) {
    return new ButtonAccessible(button);
}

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

// Windows, labels and buttons each get their own reading. A button is known as a form's by its
// window, which it has from its first moment: Qt may ask for its reading while it is being made.
QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<FormWindow*>(object)) return new WindowAccessible(window);
    if (auto* label = dynamic_cast<LabelWidget*>(object)) return AccessibleLabel(label);
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button && dynamic_cast<FormWindow*>(button->window())) return AccessibleButton(button);
    return nullptr;
}

} // namespace

void InstallFormAccessibility() {
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(AccessibleFor), true);
}

} // namespace qtt
