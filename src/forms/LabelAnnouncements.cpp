// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Widgets.h"

#include <QAccessible>
#include <QPointer>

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

} // namespace qtt
