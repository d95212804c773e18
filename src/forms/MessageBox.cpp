// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/MessageBox.h"

#include <QMessageBox>
#include <QPointer>
#include <vector>

#include "forms/Language.h"
#include "forms/Onlooker.h"
#include "forms/Program.h"

namespace qtt {
namespace {

// Expects text and title already in the player's language. A style other than 48 or 64 gets no
// icon.
void Dress(QMessageBox& box, const std::string& text, int style, const std::string& title) {
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(DisplayText(text)));
    // Otherwise Qt would guess the format, and a text that looks like markup would be rendered as
    // such.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(style == kWarning       ? QMessageBox::Warning
                : style == kInformation ? QMessageBox::Information
                                        : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // Changing a window flag hides a widget already on screen, so this has to come before the box
    // is shown.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

class QtPresenter final : public MessagePresenter {
public:
    void Present(const std::string& text, int style, const std::string& title) override {
        QMessageBox box;
        Dress(box, text, style, title);
        // Entered before exec(), which runs its own event loop until the box closes: AnswerOk() is
        // called from inside that loop. A box opened meanwhile ends first, so pop_back() removes
        // this box's own entry.
        open_.emplace_back(&box);
        box.exec();
        open_.pop_back();
    }
    bool AnswerOk() {
        if (open_.empty() || !open_.back()) return false;
        open_.back()->accept();
        return true;
    }

private:
    // The boxes open now, the last on top: only it takes an answer.
    std::vector<QPointer<QMessageBox>> open_;
};

// A count and not a flag, since a second MsgBox can open while the first still waits.
int openBoxes = 0;

MessagePresenter* installedPresenter = nullptr;

// Where the boxes' texts are marked.
constexpr const char* kBoxes = "MsgBox";

} // namespace

// Turns "a\r\nb\rc" into "a\nb\nc": a pair gives one break, and a "\n" on its own passes through
// unchanged.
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

// One instance for both MsgBox and AnswerBox, so that the answer finds the box that Present()
// entered.
QtPresenter& RealPresenter() {
    static QtPresenter real;
    return real;
}

// The onlooker is given the phrases untranslated, the presenter the translated texts.
void MsgBox(const Phrase& text, int style, const std::string& title) {
    MessagePresenter& presenter = installedPresenter ? *installedPresenter : RealPresenter();
    const Phrase heading{title.empty() ? std::string(kProgramTitle) : title};
    Onlooker* onlooker = TheOnlooker();
    if (onlooker) onlooker->BoxOpened(text, style, heading);
    ++openBoxes;
    presenter.Present(Shown(kBoxes, text), style, Shown(kBoxes, heading));
    --openBoxes;
    // Asked for afresh, because the onlooker may have been changed or removed while the box was
    // open.
    if (TheOnlooker()) TheOnlooker()->BoxClosed();
}

bool BoxOpen() { return openBoxes > 0; }

struct BoxAnsweredLater::Box {
    QMessageBox box;
};

BoxAnsweredLater::BoxAnsweredLater(const Phrase& text, int style, const Phrase& title,
                                   std::function<void()> answered)
    : box_(std::make_unique<Box>()) {
    QMessageBox& box = box_->box;
    // First: a message box given its modality makes itself a plain dialog again, and the
    // window manager would stack it under the game's windows, which stay on top.
    box.setWindowModality(Qt::ApplicationModal);
    Dress(box, Shown(kBoxes, text), style, Shown(kBoxes, title));
    QObject::connect(&box, &QMessageBox::finished, [answered = std::move(answered)] {
        if (answered) answered();
    });
    box.show();
}

// Defined here, where Box is a complete type, as the unique_ptr needs to delete it.
BoxAnsweredLater::~BoxAnsweredLater() = default;

// Reaches only boxes opened through MsgBox: a BoxAnsweredLater is never entered in the presenter's
// list.
bool AnswerBox() { return !installedPresenter && RealPresenter().AnswerOk(); }

} // namespace qtt
