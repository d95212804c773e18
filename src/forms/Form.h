// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "forms/Controls.h"
#include "forms/Layout.h"
#include "words/Phrase.h"

class QWidget;

namespace qtt {

class FormWindow;

enum class WindowState : std::uint8_t { Normal, Minimised };

// A key pressed in a window that none of its controls took: the key's character for digits and
// letters ('1', 'A'), 0 for any other key, and what was held with it. A digit is the one the key
// types whatever the layout (Shift+& on a French keyboard, the Arabic-Indic five: '5') or its
// place on the keypad, Num Lock on or off (the keypad's End: '1').
struct KeyStroke {
    int key = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool keypad = false;
    bool repeat = false; // a repeat of a key held down
};

// A top-level window measured in twips. Left and Top are the corner of the frame as the window
// manager draws it (the client's corner where there is none). Width and Height are the OUTER
// size: a fixed frame per border style is added to the client area, so growing the outer size
// uncovers exactly what it should. Places and sizes are kept in whole pixels; reading them back
// gives the rounded value.
class Form {
public:
    Form(const FormSpec& design, std::span<const ControlSpec> layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    // The English caption; the frame shows its translation.
    const std::string& Caption() const { return caption_; }
    // The caption as it was set, for a player who reads another language.
    const Phrase& CaptionPhrase() const { return captionPhrase_; }
    void SetCaption(const std::string& text);
    void SetCaption(const Phrase& text);

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);

    // Runs Load the first time; shows the window (not modal), or brings an open one forward.
    void Show();
    bool IsVisible() const;
    bool Loaded() const { return loaded_; }
    void EnsureLoaded();
    // Closes the window as its close box would: the Unload handler decides what follows.
    void Close();
    // Marks the window unloaded and hides it; its owner may then destroy it.
    void FinishUnload();

    WindowState State() const { return state_; }
    void SetState(WindowState state);

    void SetTopmost();
    bool Topmost() const { return topmost_; }

    std::function<void()> OnLoad;
    std::function<void()> OnUnload;
    std::function<void()> OnUnloaded; // after FinishUnload, for the owner
    // Keys that reach the window itself; true when the key was used. Keys the focused control
    // takes (Space on a button, the arrows in a group of options) never come here, but the
    // keypad's come here first: with Num Lock off its digits are arrows to the focused control.
    std::function<bool(const KeyStroke&)> KeyDown;

    // A control by its designer name. Given a role, the name the code binds the control by
    // ("status"), the control keeps it: tests address controls by their roles.
    Control& Get(const std::string& name) const;
    Label& GetLabel(const std::string& name, const std::string& role = {}) const;
    CommandButton& GetButton(const std::string& name, const std::string& role = {}) const;
    OptionButton& GetOption(const std::string& name, const std::string& role = {}) const;
    CheckBox& GetCheck(const std::string& name, const std::string& role = {}) const;
    Frame& GetFrame(const std::string& name, const std::string& role = {}) const;
    TextBox& GetText(const std::string& name, const std::string& role = {}) const;
    Image& GetImage(const std::string& name, const std::string& role = {}) const;
    const std::vector<Control*>& Controls() const { return order_; }

    // Keyboard order of the window's controls; the first one gets the focus.
    void SetTabOrder(std::initializer_list<Control*> controls);
    void SetTabOrder(std::span<Control* const> controls);
    const std::vector<Control*>& TabOrder() const { return tabOrder_; }

    QWidget* Window() const;

    static bool AnyLoaded();
    static int LoadedCount();

private:
    friend class FormWindow;
    void ApplySize();
    void PlaceFrame();
    void FollowFrame();
    template <class T> T& As(const std::string& name, const std::string& role) const;

    std::string name_;
    std::string caption_;
    Phrase captionPhrase_;
    Border border_;
    bool loaded_ = false;
    bool topmost_ = false;
    WindowState state_ = WindowState::Normal;
    int leftPx_ = 0, topPx_ = 0, widthPx_ = 0, heightPx_ = 0;
    std::unique_ptr<FormWindow> window_;
    std::map<std::string, std::unique_ptr<Control>> controls_;
    std::vector<Control*> order_;
    std::vector<Control*> tabOrder_;
};

// The screen's size in twips.
double ScreenWidth();
double ScreenHeight();

// Places a window at the horizontal centre of the screen and at 0.85 of its vertical centre.
void CentreForm(Form& form);
// Keeps a window above all other windows, without moving, sizing or showing it.
void MakeTopmost(Form& form);

} // namespace qtt
