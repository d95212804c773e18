// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/MessageBox.h"

#include <QMessageBox>

#include "forms/Language.h"
#include "forms/Runtime.h"

namespace qtt {
namespace {

class QtPresenter final : public MessagePresenter {
public:
    void Present(const std::string& text, int style, const std::string& title) override {
        QMessageBox box;
        box.setWindowTitle(QString::fromStdString(title));
        box.setText(QString::fromStdString(DisplayText(text)));
        box.setTextFormat(Qt::PlainText);
        box.setIcon(style == kWarning       ? QMessageBox::Warning
                    : style == kInformation ? QMessageBox::Information
                                            : QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        box.exec();
    }
};

MessagePresenter* installedPresenter = nullptr;

// Where the boxes' texts are marked.
constexpr const char* kBoxes = "MsgBox";

} // namespace

std::string DisplayText(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            shown += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

void InstallPresenter(MessagePresenter* presenter) { installedPresenter = presenter; }

void MsgBox(const std::string& text, int style, const std::string& title) {
    MsgBox(Phrase{text}, style, title);
}

void MsgBox(const Phrase& text, int style, const std::string& title) {
    static QtPresenter real;
    MessagePresenter& presenter = installedPresenter ? *installedPresenter : real;
    presenter.Present(Shown(kBoxes, text), style,
                      Shown(kBoxes, title.empty() ? std::string(kProgramTitle) : title));
}

} // namespace qtt
