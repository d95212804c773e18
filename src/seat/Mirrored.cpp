// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/Mirrored.h"

#include <QAbstractButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "forms/FormGeometry.h"

namespace qtt::seat {
namespace {

// Holds the mirror's properties in two constant tables, one for windows and one for controls, and
// the functions that look rows up by op. A row pairs the host's side, which reads a property into
// a Change and says whether a snapshot tells it, with the guest's side, which shows a Change on
// its own form or control. Row order matters, because a snapshot tells the properties in it.
// Window rows check the host's values and return false for a bad one, while control rows return
// nothing and count on the caller having asked `has` first. What the guest must remember between
// changes lives in the GuestKeeping passed in, not here.
const Label* AsLabel(const Control& control) { return dynamic_cast<const Label*>(&control); }
// The cast is unchecked, so it may be used only in rows whose `has` is IsLabel. For the same
// reason those rows use AsLabel's result without a null check.
Label& TheLabel(Control& control) { return static_cast<Label&>(control); }

bool Any(const Control&) { return true; }
bool Always(const Control&) { return true; }
// Always and Never come in a Control and a Form overload; the function pointer type of the table's
// field picks the right one, so both tables can use the same word.
bool Always(const Form&) { return true; }
bool Never(const Control&) { return false; }
bool Never(const Form&) { return false; }
bool IsLabel(const Control& control) { return AsLabel(control) != nullptr; }
// Command buttons are left out: they hold no on or off value for Value to read.
bool IsButtonLike(const Control& control) {
    return control.ControlKind() == Kind::OptionButton || control.ControlKind() == Kind::CheckBox;
}
// Images pass here, so a change can make one clickable, but the Clickable row's `differs` asks for
// a label, so a snapshot doesn't tell an image's clicks.
bool IsLabelOrImage(const Control& control) {
    return IsLabel(control) || control.ControlKind() == Kind::Image;
}

bool Value(const Control& control) {
    if (const auto* option = dynamic_cast<const OptionButton*>(&control)) return option->Value();
    if (const auto* box = dynamic_cast<const CheckBox*>(&control)) return box->Value();
    return false;
}

// The label gets one callback per place, which looks the text up in `keeping` whenever it is
// asked, so a later description only replaces the map's entry. A number of 0 removes both entry
// and callback. The callback holds `keeping` by reference, so `keeping` must outlive it.
void Describe(Label& label, const Change& c, GuestKeeping& keeping) {
    const GuestKeeping::Place place{c.window, c.control};
    if (c.number == 0) {
        keeping.descriptions.erase(place);
        label.DescribeBy(nullptr);
        return;
    }
    // Asked before the next line, whose operator[] adds the entry and would make every description
    // look like a repeat.
    const bool first = !keeping.descriptions.contains(place);
    keeping.descriptions[place] = c.text.text;
    if (first)
        label.DescribeBy([&keeping, place](const std::string&) {
            // Forget may have erased the entry while the label still has its callback; the
            // description then reads as empty.
            auto it = keeping.descriptions.find(place);
            return it == keeping.descriptions.end() ? std::string() : it->second;
        });
}

// The old handler goes first, so a number of 0 leaves the control without one. The new handler
// copies the window and control numbers, since the Change may be gone by the time of a click, but
// refers to `keeping`, which must outlive it.
void ListenToClicks(Control& control, const Change& c, GuestKeeping& keeping) {
    control.Click = nullptr;
    if (c.number != 0)
        control.Click = [&keeping, window = c.window, place = c.control] {
            // `send` is looked up at the click, so it may be set or replaced after the handler was
            // made; while it is empty, the click is dropped.
            if (keeping.send)
                keeping.send(Input{.act = Act::Click, .window = window, .control = place});
        };
}

// Places go from the screen's centre, so a window the host centres is centred on the guest's
// screen too, whatever its size.
std::int32_t Twips(double twips) { return static_cast<std::int32_t>(std::lround(twips)); }

// Farther from the screen's centre, in twips, no window of a real game stands: X places a window
// within 32767 pixels each way.
constexpr double kFarthestPlace = 32767 * kTwipsPerPixel;
// The number is an offset from the screen's centre, so negative values are as good as positive
// ones, and both ends of the range are allowed.
bool IsPlace(std::int32_t number) { return number >= -kFarthestPlace && number <= kFarthestPlace; }

// Zero and negative sizes are refused; a size equal to `largest` still passes.
bool IsSize(std::int32_t number, double largest) { return number > 0 && number <= largest; }

// Sets a place or size the host sent, when it is one a window of the game could have.
bool Set(Form& form, void (Form::*set)(double twips), double twips, bool valid) {
    // `valid` was worked out by the caller before the call. When it is false the form stays as it
    // was, and the result tells the caller that the change was refused.
    if (valid) (form.*set)(twips);
    return valid;
}

// A place is one byte, so 256 flags cover every value without a range check. {2, 5, 2} is found at
// its third entry; an empty list repeats nothing.
bool Repeats(const std::vector<std::uint8_t>& places) {
    std::vector<bool> seen(256);
    for (const std::uint8_t place : places) {
        if (seen[place]) return true;
        seen[place] = true;
    }
    return false;
}

// Pointers mean nothing at the other seat, so each control is told by its index in Controls(),
// which must fit in a byte. Both seats must therefore build a form's controls in the same order. A
// control that isn't in Controls() is left out.
void ReadTabOrder(const Form& form, Change& c) {
    const auto& controls = form.Controls();
    for (const Control* control : form.TabOrder()) {
        auto it = std::find(controls.begin(), controls.end(), control);
        if (it != controls.end())
            c.controls.push_back(static_cast<std::uint8_t>(it - controls.begin()));
    }
}

// The whole list is checked before the form is touched, so a refused one changes nothing. On a
// form with three controls, {2, 0} puts the third control before the first, while {2, 3} and {2,
// 2} are refused. A list that names only some of the controls is accepted.
bool ShowTabOrder(Form& form, const Change& c) {
    if (Repeats(c.controls)) return false;
    std::vector<Control*> order;
    for (std::uint8_t place : c.controls) {
        if (place >= form.Controls().size()) return false;
        order.push_back(form.Controls()[place]);
    }
    form.SetTabOrder(std::span<Control* const>(order));
    return true;
}

// Compares plain numbers, so a value from the host is checked before it is cast to WindowState.
bool IsState(std::int32_t number) {
    return number == static_cast<int>(WindowState::Normal) ||
           number == static_cast<int>(WindowState::Minimised);
}

// For properties whose op says everything: Topmost, Shown and Unloaded carry no number or text.
void ReadNothing(const Form&, Change&) {}

using Size = SharedWindows::Size;

// clang-format off
constexpr WindowProperty kWindowProperties[] = {
    {Op::Caption, Pictured::BeforeControls,
     [](const Form& f, Change& c) { c.text = f.CaptionPhrase(); }, Always,
     [](Form& f, const Change& c, Size) { f.SetCaption(c.text); return true; }},
    {Op::Width, Pictured::BeforeControls,
     [](const Form& f, Change& c) { c.number = Twips(f.Width()); }, Always,
     [](Form& f, const Change& c, Size largest) {
         return Set(f, &Form::SetWidth, c.number, IsSize(c.number, largest.width));
     }},
    {Op::Height, Pictured::BeforeControls,
     [](const Form& f, Change& c) { c.number = Twips(f.Height()); }, Always,
     [](Form& f, const Change& c, Size largest) {
         return Set(f, &Form::SetHeight, c.number, IsSize(c.number, largest.height));
     }},
    {Op::Left, Pictured::BeforeControls,
     [](const Form& f, Change& c) { c.number = Twips(f.Left() - ScreenWidth() / 2); }, Always,
     [](Form& f, const Change& c, Size) {
         // The limit applies to the offset, before half of this screen is added. For example, a
         // window 12000 twips wide, centred on a host screen of 30000, has its left at 9000 and is
         // told as -6000; on a guest screen of 24000 it lands at 6000, centred again.
         return Set(f, &Form::SetLeft, ScreenWidth() / 2 + c.number, IsPlace(c.number));
     }},
    {Op::Top, Pictured::BeforeControls,
     [](const Form& f, Change& c) { c.number = Twips(f.Top() - ScreenHeight() / 2); }, Always,
     [](Form& f, const Change& c, Size) {
         return Set(f, &Form::SetTop, ScreenHeight() / 2 + c.number, IsPlace(c.number));
     }},
    {Op::TabOrder, Pictured::AfterControls, ReadTabOrder,
     [](const Form& f) { return !f.TabOrder().empty(); },
     [](Form& f, const Change& c, Size) { return ShowTabOrder(f, c); }},
    {Op::Topmost, Pictured::AfterControls, ReadNothing,
     [](const Form& f) { return f.Topmost(); },
     [](Form& f, const Change&, Size) { f.SetTopmost(); return true; }},
    {Op::State, Pictured::AfterControls,
     [](const Form& f, Change& c) { c.number = static_cast<std::int32_t>(f.State()); }, Always,
     [](Form& f, const Change& c, Size) {
         // Must come before the cast below, which would take any number.
         if (!IsState(c.number)) return false;
         f.SetState(static_cast<WindowState>(c.number));
         return true;
     }},
    // Last: the window shows as it is.
    {Op::Shown, Pictured::AfterControls, ReadNothing,
     [](const Form& f) { return f.Loaded() && f.IsVisible(); },
     [](Form& f, const Change&, Size) { f.Show(); return true; }},
    // A snapshot has no window that is going.
    {Op::Unloaded, Pictured::AfterControls, ReadNothing, Never,
     [](Form& f, const Change&, Size) { f.FinishUnload(); return true; }},
};

// The second field marks rows whose number is only on or off; rows with false there carry their
// value as text. A row whose `differs` is Always goes into the snapshot of every control that has
// the property, the others only where the control departs from its layout.
constexpr ControlProperty kProperties[] = {
    {Op::Enabled, true, Any,
     [](const Control& c, Change& ch) { ch.number = c.Enabled(); }, Always,
     [](Control& c, const Change& ch, GuestKeeping&) { c.SetEnabled(ch.number != 0); }},
    {Op::Visible, true, Any,
     [](const Control& c, Change& ch) { ch.number = c.Visible(); }, Always,
     [](Control& c, const Change& ch, GuestKeeping&) { c.SetVisible(ch.number != 0); }},
    // Before the caption: another seat reads the description that goes with it before hearing it.
    {Op::Description, true, IsLabel,
     [](const Control& c, Change& ch) {
         // The number tells whether there is a description at all, so one that is empty just now
         // isn't taken by Describe for none.
         ch.number = AsLabel(c)->Described();
         ch.text.text = AsLabel(c)->Description();
     },
     [](const Control& c) { return AsLabel(c)->Described(); },
     [](Control& c, const Change& ch, GuestKeeping& k) { Describe(TheLabel(c), ch, k); }},
    {Op::LabelCaption, false, IsLabel,
     [](const Control& c, Change& ch) { ch.text = AsLabel(c)->CaptionPhrase(); },
     [](const Control& c) { return AsLabel(c)->Caption() != c.LaidOutCaption(); },
     [](Control& c, const Change& ch, GuestKeeping&) { TheLabel(c).SetCaption(ch.text); }},
    {Op::Live, true, IsLabel,
     [](const Control& c, Change& ch) { ch.number = AsLabel(c)->Live(); },
     [](const Control& c) { return AsLabel(c)->Live(); },
     [](Control& c, const Change& ch, GuestKeeping&) { TheLabel(c).SetLive(ch.number != 0); }},
    // Which labels take clicks is set by the window's code, not told: the host reads it.
    {Op::Clickable, true, IsLabelOrImage,
     [](const Control& c, Change& ch) { ch.number = static_cast<bool>(c.Click); },
     [](const Control& c) { return IsLabel(c) && c.Click; },
     ListenToClicks},
    {Op::Value, true, IsButtonLike,
     [](const Control& c, Change& ch) { ch.number = Value(c); }, Always,
     [](Control& c, const Change& ch, GuestKeeping& k) {
         // Kept even when the widget already shows this value, in which case ShowValue returns
         // early; the map is the record of what the host has.
         k.values[{ch.window, ch.control}] = ch.number != 0;
         ShowValue(c, ch.number != 0);
     }},
    // Only a text box has a text; any other ignores it.
    {Op::Text, false, Any,
     [](const Control& c, Change& ch) {
         if (const auto* box = dynamic_cast<const TextBox*>(&c)) ch.text.text = box->Text();
     },
     [](const Control& c) { return c.ControlKind() == Kind::TextBox; },
     [](Control& c, const Change& ch, GuestKeeping&) {
         if (auto* box = dynamic_cast<TextBox*>(&c)) box->SetText(ch.text.text);
     }},
    {Op::AccessibleName, false, Any,
     [](const Control& c, Change& ch) { ch.text = c.AccessibleNameSet(); },
     [](const Control& c) { return !c.AccessibleNameSet().text.empty(); },
     [](Control& c, const Change& ch, GuestKeeping&) { c.SetAccessibleName(ch.text); }},
    {Op::AccessibleDescription, false, Any,
     [](const Control& c, Change& ch) { ch.text.text = c.AccessibleDescriptionSet(); },
     [](const Control& c) { return !c.AccessibleDescriptionSet().empty(); },
     [](Control& c, const Change& ch, GuestKeeping&) { c.SetAccessibleDescription(ch.text.text); }},
    {Op::AccessibleHidden, true, Any,
     [](const Control& c, Change& ch) { ch.number = c.AccessibleHidden(); },
     [](const Control& c) { return c.AccessibleHidden(); },
     [](Control& c, const Change& ch, GuestKeeping&) { c.SetAccessibleHidden(ch.number != 0); }},
    // The frames of an animation: a snapshot tells the caption they end on.
    {Op::QuietCaption, false, IsLabel,
     [](const Control& c, Change& ch) { ch.text = AsLabel(c)->CaptionPhrase(); }, Never,
     [](Control& c, const Change& ch, GuestKeeping&) { TheLabel(c).SetCaptionQuietly(ch.text); }},
};
// clang-format on

} // namespace

// There is no default case, so a compiler that warns of unhandled enumerators can point out a Seen
// added without its op.
Op OpOf(Seen what) {
    switch (what) {
    case Seen::Caption: return Op::Caption;
    case Seen::Left: return Op::Left;
    case Seen::Top: return Op::Top;
    case Seen::Width: return Op::Width;
    case Seen::Height: return Op::Height;
    case Seen::Shown: return Op::Shown;
    case Seen::Unloaded: return Op::Unloaded;
    case Seen::State: return Op::State;
    case Seen::Topmost: return Op::Topmost;
    case Seen::TabOrder: return Op::TabOrder;
    case Seen::Enabled: return Op::Enabled;
    case Seen::Visible: return Op::Visible;
    case Seen::LabelCaption: return Op::LabelCaption;
    case Seen::QuietCaption: return Op::QuietCaption;
    case Seen::Value: return Op::Value;
    case Seen::Text: return Op::Text;
    case Seen::AccessibleName: return Op::AccessibleName;
    case Seen::AccessibleDescription: return Op::AccessibleDescription;
    case Seen::Description: return Op::Description;
    case Seen::Live: return Op::Live;
    case Seen::AccessibleHidden: return Op::AccessibleHidden;
    }
    std::abort(); // not a Seen at all
}

// Kinds that answer alike share a return. Option buttons are the only kind that also answers to
// key presses.
Answers AnswersOf(Kind kind) {
    switch (kind) {
    case Kind::Label:
    case Kind::Image: return {.click = Clicks::WhereListened, .keyPress = false, .mouseMove = true};
    case Kind::CommandButton:
    case Kind::CheckBox: return {.click = Clicks::Always, .keyPress = false, .mouseMove = false};
    case Kind::OptionButton: return {.click = Clicks::Always, .keyPress = true, .mouseMove = true};
    case Kind::Frame:
    case Kind::Shape:
    case Kind::TextBox: return {.click = Clicks::Never, .keyPress = false, .mouseMove = false};
    }
    std::abort(); // not a Kind at all
}

// The key is a pair of window and control, so `entry.first.first` is the window's number.
// Afterwards a window given the same number starts with nothing kept. `send` stays, as it belongs
// to no single window.
void GuestKeeping::Forget(std::uint8_t window) {
    std::erase_if(values, [window](const auto& entry) { return entry.first.first == window; });
    std::erase_if(descriptions,
                  [window](const auto& entry) { return entry.first.first == window; });
}

// The span views a constant table that lasts as long as the program, so callers may keep it, or
// pointers to its rows.
std::span<const ControlProperty> ControlProperties() { return kProperties; }

std::span<const WindowProperty> WindowProperties() { return kWindowProperties; }

// Returns the first row with this op, so an op should have one row only. The pointer is into the
// constant table and needs no freeing.
const WindowProperty* WindowPropertyOf(Op op) {
    const auto* it = std::find_if(std::begin(kWindowProperties), std::end(kWindowProperties),
                                  [op](const WindowProperty& p) { return p.op == op; });
    return it == std::end(kWindowProperties) ? nullptr : it;
}

const ControlProperty* ControlPropertyOf(Op op) {
    const auto* it = std::find_if(std::begin(kProperties), std::end(kProperties),
                                  [op](const ControlProperty& p) { return p.op == op; });
    return it == std::end(kProperties) ? nullptr : it;
}

// Does nothing when the control's widget is no Qt button or already stands as asked.
// Auto-exclusion is off while the button changes, so turning one option on doesn't clear its
// neighbours: when the host moves from one option to another, each needs its own change.
void ShowValue(Control& control, bool on) {
    auto* button = dynamic_cast<QAbstractButton*>(control.Widget());
    if (!button || button->isChecked() == on) return;
    // setChecked emits toggled(); blocked until the function returns, it can't be taken for the
    // player's doing.
    const QSignalBlocker quiet(button);
    // Saved rather than assumed, because check boxes come through here too, and Qt has this on by
    // default for radio buttons but off for check boxes.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false); // a lone option can be cleared only so
    button->setChecked(on);
    button->setAutoExclusive(exclusive);
}

} // namespace qtt::seat
