// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/FormAccessible.h"

#include <QAccessibleWidget>

#include "forms/FormWindow.h"
#include "forms/Widgets.h"

namespace qtt {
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

void InstallFormAccessibility() {
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(AccessibleFor), true);
}

} // namespace qtt
