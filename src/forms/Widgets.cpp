#include "forms/Widgets.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "forms/Controls.h"

namespace qtt {

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {}

bool LabelWidget::IsImage() const { return control_ && control_->ControlKind() == Kind::Image; }

bool LabelWidget::Clickable() const { return control_ && control_->Click; }

void LabelWidget::ClickLater() {
    // The click may wait inside the game's handlers; the request must not wait with it.
    QTimer::singleShot(0, this, [this] {
        if (control_) control_->RaiseClick();
    });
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

namespace {

// Qt reads an empty label inside a frame as the frame's caption, so an empty virus message would
// be heard as "Squerpes Simplex"; a label here is read as exactly what it shows.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(LabelWidget* label) : QAccessibleWidget(label) {}

    // Asked each time: the reading may be set up before the label knows its control.
    QAccessible::Role role() const override {
        return Label()->IsImage() ? QAccessible::Graphic : QAccessible::StaticText;
    }

    // Read, never edited, as Qt's own reading of a label has it.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString given = widget()->accessibleName();
        return given.isEmpty() ? Label()->text() : given;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Label()->Clickable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && Label()->Clickable())
            Label()->ClickLater();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    LabelWidget* Label() const { return static_cast<LabelWidget*>(widget()); }
};

} // namespace

QAccessibleInterface* AccessibleLabel(LabelWidget* label) { return new LabelAccessible(label); }

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace qtt
