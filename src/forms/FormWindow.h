// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Inside the windows layer only: the subsystems never see a Qt type.
#include <QPointer>
#include <QWidget>

#include "forms/Layout.h"

class QPushButton;

namespace qtt {

class Form;

// The top-level Qt window of a form: closing it asks the form, Enter presses the default button,
// and each showing tells the window manager where the frame goes and what the frame offers.
class FormWindow : public QWidget {
public:
    FormWindow(Form* form, const FormSpec& design);

    QPushButton* defaultButton = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakeKey(QKeyEvent& event);
    bool TakesTab(QWidget& control) const;
    QWidget* NextInTabOrder(bool next);
    void HandOnFocus(const QPointer<QWidget>& from);
    void BringBack();

    Form* form_;
    FormSpec design_;
};

} // namespace qtt
