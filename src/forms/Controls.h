#pragma once
#include <functional>
#include <string>

#include "forms/Layout.h"

class QWidget;

namespace qtt {

// A control of a window: a Qt widget placed in twips, with the events the game listens to.
class Control {
public:
    Control(const ControlSpec& design, QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Kind ControlKind() const { return kind_; }

    bool Enabled() const;
    void SetEnabled(bool on);
    bool Visible() const;
    void SetVisible(bool on);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }

    std::function<void()> Click;
    std::function<void()> MouseMove;
    std::function<void(int keyAscii)> KeyPress;

    QWidget* Widget() const { return widget_; }

    // Raised by the widget glue when the user acts on the control.
    void RaiseClick() const;
    void RaiseMouseMove() const;
    void RaiseKeyPress(int keyAscii) const;

protected:
    QWidget* widget_;

private:
    std::string name_;
    Kind kind_;
    double left_, top_, width_, height_;
};

class Label : public Control {
public:
    using Control::Control;
    std::string Caption() const;
    void SetCaption(const std::string& text);
};

class CommandButton : public Control {
public:
    using Control::Control;
    std::string Caption() const;
};

class Frame : public Control {
public:
    using Control::Control;
    std::string Caption() const;
};

// Option buttons and check boxes: setting the value from code runs the Click action when the
// state changes, exactly as a user's click would.
class OptionButton : public Control {
public:
    using Control::Control;
    std::string Caption() const;
    bool Value() const;
    void SetValue(bool on);
};

class CheckBox : public Control {
public:
    using Control::Control;
    std::string Caption() const;
    bool Value() const;
    void SetValue(bool on);
};

class TextBox : public Control {
public:
    using Control::Control;
    std::string Text() const;
    void SetText(const std::string& text);
};

class Shape : public Control {
public:
    using Control::Control;
};

class Image : public Control {
public:
    using Control::Control;
};

} // namespace qtt
