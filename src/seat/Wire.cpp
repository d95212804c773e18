// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/Wire.h"

namespace qtt::seat {
namespace {

// What follows an op: nothing, a number, a phrase, both, a tab order, or a box.
enum class Payload : std::uint8_t { None, Number, Phrase, NumberAndPhrase, Order, Box };

// nullopt for a byte that is no op of this protocol.
std::optional<Payload> PayloadOf(std::uint8_t byte) {
    // Op has a fixed underlying type, so casting a byte with no matching enumerator is well
    // defined; it matches no case and falls out of the switch. An op missing here could be neither
    // read nor listed by Ops.
    switch (static_cast<Op>(byte)) {
    case Op::Made:
    case Op::Gone:
    case Op::Shown:
    case Op::Unloaded:
    case Op::Topmost:
    case Op::BoxClosed: return Payload::None;
    case Op::Left:
    case Op::Top:
    case Op::Width:
    case Op::Height:
    case Op::State:
    case Op::Enabled:
    case Op::Visible:
    case Op::Value:
    case Op::Live:
    case Op::AccessibleHidden:
    case Op::Clickable:
    case Op::Music: return Payload::Number;
    case Op::Caption:
    case Op::LabelCaption:
    case Op::QuietCaption:
    case Op::Text:
    case Op::AccessibleName:
    case Op::AccessibleDescription: return Payload::Phrase;
    case Op::Description: return Payload::NumberAndPhrase;
    case Op::TabOrder: return Payload::Order;
    case Op::BoxOpened: return Payload::Box;
    }
    // Reached for the gaps between the groups of ops: 0, 13 to 31, 44 to 63, and 67 upwards.
    return std::nullopt;
}

// The op's range decides which address bytes follow it: below 32 a window, 32 to 63 a window and a
// control, from 64 neither. A new op must take a number in its holder's range, or both WriteChange
// and HolderOf would treat it wrongly.
constexpr std::uint8_t kFirstControlOp = static_cast<std::uint8_t>(Op::Enabled);
constexpr std::uint8_t kFirstGameOp = static_cast<std::uint8_t>(Op::BoxOpened);

// Appends to a string it holds by reference, which must outlive it. The order of calls is the
// format: nothing written names a field, so Reader must make the matching calls in the same order.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}
    void Byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    // Seven bits a byte, lowest first, with the high bit set while more follow. 300 (0x12c) goes
    // as 0xac, 0x02.
    void Count(std::uint32_t n) {
        while (n >= 0x80) {
            Byte(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        Byte(static_cast<std::uint8_t>(n));
    }
    void Number(std::int32_t n) {
        const auto u = static_cast<std::uint32_t>(n);
        // The shift is done unsigned so that no negative value is shifted left. -3 becomes
        // 0xfffffffa ^ 0xffffffff = 5 and 3 becomes 6, so -64 to 63 fit in one byte.
        Count((u << 1) ^ static_cast<std::uint32_t>(n >> 31)); // zigzag: small either way
    }
    void Text(const std::string& text) {
        // The length counts bytes, not characters, and no terminator is written, so a text may
        // hold any byte, zero included.
        Count(static_cast<std::uint32_t>(text.size()));
        out_ += text;
    }
    void Phrase(const qtt::Phrase& phrase) {
        Text(phrase.text);
        Byte(static_cast<std::uint8_t>(phrase.parts.size()));
        for (const std::string& part : phrase.parts) Text(part);
    }

private:
    std::string& out_;
};

// Reads what Writer wrote; the first fault sticks, and every read after it gives nothing.
class Reader {
public:
    // Keeps a view only: the bytes must outlive the reader.
    explicit Reader(std::string_view in) : in_(in) {}
    bool Ok() const { return ok_; }
    bool AtEnd() const { return at_ == in_.size(); }
    std::uint8_t Byte() {
        // A failed read returns 0 and leaves the position where it was, so callers may read
        // several fields and check Ok once at the end.
        if (!ok_ || at_ >= in_.size()) return Fail<std::uint8_t>();
        return static_cast<std::uint8_t>(in_[at_++]);
    }
    // The limit is applied here, before a caller reserves or loops on the number. Refusal gives 0,
    // the same as a real 0, so only Ok tells them apart.
    std::uint32_t Count(std::uint32_t limit) {
        std::uint32_t n = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t b = Byte();
            if (!ok_) return 0;
            // The fifth byte has room for just the top four bits of 32. A larger value would lose
            // bits or, with its high bit set, ask for a sixth byte.
            if (shift == 28 && b > 0x0f) return Fail<std::uint32_t>();
            n |= static_cast<std::uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return n <= limit ? n : Fail<std::uint32_t>();
        }
        return Fail<std::uint32_t>();
    }
    std::int32_t Number() {
        const std::uint32_t u = Count(0xffffffffU);
        // Undoes the zigzag: the lowest bit is the sign. 5 gives 2 ^ 0xffffffff, which is -3.
        return static_cast<std::int32_t>((u >> 1) ^ (0U - (u & 1)));
    }
    std::string Text() {
        const std::uint32_t size = Count(kMaxText);
        // The position never passes the end, so the subtraction cannot wrap. Comparing with what
        // is left, before copying, refuses a length that runs past the message.
        if (!ok_ || in_.size() - at_ < size) return Fail<std::string>();
        std::string text(in_.substr(at_, size));
        at_ += size;
        return text;
    }
    qtt::Phrase Phrase() {
        qtt::Phrase phrase{Text()};
        const std::uint8_t parts = Byte();
        if (parts > kMaxParts) return Fail<qtt::Phrase>();
        for (std::uint8_t i = 0; i < parts && ok_; ++i) phrase.parts.push_back(Text());
        return phrase;
    }
    template <class T> T Fail() {
        ok_ = false;
        return T{};
    }

private:
    std::string_view in_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Must stay in step with ReadChange, field for field. Op::Enabled with number 1 for control 2 of
// window 1 goes as the bytes 32, 1, 2, 2, the last being 1 in zigzag.
void WriteChange(Writer& w, const Change& c) {
    const auto op = static_cast<std::uint8_t>(c.op);
    w.Byte(op);
    if (op < kFirstGameOp) w.Byte(c.window);
    if (op >= kFirstControlOp && op < kFirstGameOp) w.Byte(c.control);
    switch (PayloadOf(op).value_or(Payload::None)) {
    case Payload::None: break;
    case Payload::Number: w.Number(c.number); break;
    case Payload::Phrase: w.Phrase(c.text); break;
    case Payload::NumberAndPhrase:
        w.Number(c.number);
        w.Phrase(c.text);
        break;
    case Payload::Order:
        w.Byte(static_cast<std::uint8_t>(c.controls.size()));
        for (std::uint8_t control : c.controls) w.Byte(control);
        break;
    case Payload::Box:
        w.Phrase(c.text);
        w.Number(c.number);
        w.Phrase(c.title);
        break;
    }
}

Change ReadChange(Reader& r) {
    Change c;
    const std::uint8_t op = r.Byte();
    const std::optional<Payload> payload = PayloadOf(op);
    // An unknown op ends the reading, since nothing tells how many bytes belong to it and the next
    // change could not be found. A reader that has already failed lands here too, because its 0 is
    // no op.
    if (!payload) return r.Fail<Change>();
    c.op = static_cast<Op>(op);
    if (op < kFirstGameOp) c.window = r.Byte();
    if (op >= kFirstControlOp && op < kFirstGameOp) c.control = r.Byte();
    switch (*payload) {
    case Payload::None: break;
    case Payload::Number: c.number = r.Number(); break;
    case Payload::Phrase: c.text = r.Phrase(); break;
    case Payload::NumberAndPhrase:
        c.number = r.Number();
        c.text = r.Phrase();
        break;
    case Payload::Order: {
        const std::uint8_t n = r.Byte();
        if (n > kMaxTabOrder) return r.Fail<Change>();
        for (std::uint8_t i = 0; i < n && r.Ok(); ++i) c.controls.push_back(r.Byte());
        break;
    }
    case Payload::Box:
        c.text = r.Phrase();
        c.number = r.Number();
        c.title = r.Phrase();
        break;
    }
    return c;
}

// The keys held with a key, as bits.
constexpr std::uint8_t kShift = 1, kCtrl = 2, kAlt = 4, kKeypad = 8, kRepeat = 16;

// Every act writes the same fields, used or not, so ReadInput needs no table of payloads.
void WriteInput(Writer& w, const Input& in) {
    w.Byte(static_cast<std::uint8_t>(in.act));
    w.Byte(in.window);
    w.Byte(in.control);
    w.Number(in.key);
    w.Byte(static_cast<std::uint8_t>((in.shift ? kShift : 0) | (in.ctrl ? kCtrl : 0) |
                                     (in.alt ? kAlt : 0) | (in.keypad ? kKeypad : 0) |
                                     (in.repeat ? kRepeat : 0)));
}

Input ReadInput(Reader& r) {
    Input in;
    const std::uint8_t act = r.Byte();
    // Relies on the acts being numbered without gaps from Click to Close; an act added after Close
    // needs this upper bound moved.
    if (act < static_cast<std::uint8_t>(Act::Click) || act > static_cast<std::uint8_t>(Act::Close))
        return r.Fail<Input>();
    in.act = static_cast<Act>(act);
    in.window = r.Byte();
    in.control = r.Byte();
    in.key = r.Number();
    const std::uint8_t held = r.Byte();
    // Bits above the five known ones are refused rather than ignored, so a held byte of 32 or more
    // breaks the message.
    if (held & ~(kShift | kCtrl | kAlt | kKeypad | kRepeat)) return r.Fail<Input>();
    in.shift = held & kShift;
    in.ctrl = held & kCtrl;
    in.alt = held & kAlt;
    in.keypad = held & kKeypad;
    in.repeat = held & kRepeat;
    return in;
}

void WriteStamp(Writer& w, Stamp stamp) {
    w.Count(stamp.ms);
    w.Byte(stamp.answer ? 1 : 0);
}

Stamp ReadStamp(Reader& r) {
    // The whole 32-bit range is valid, because the host's clock wraps.
    Stamp stamp{.ms = r.Count(0xffffffffU)};
    const std::uint8_t answer = r.Byte();
    if (answer > 1) return r.Fail<Stamp>();
    stamp.answer = answer == 1;
    return stamp;
}

} // namespace

Holder HolderOf(Op op) {
    const auto n = static_cast<std::uint8_t>(op);
    if (n < kFirstControlOp) return Holder::Window;
    return n < kFirstGameOp ? Holder::Control : Holder::Game;
}

std::vector<Op> Ops() {
    std::vector<Op> ops;
    // The counter is wider than a byte on purpose: a uint8_t would wrap from 255 to 0 and the loop
    // would never end.
    for (unsigned byte = 0; byte <= 0xff; ++byte)
        if (PayloadOf(static_cast<std::uint8_t>(byte))) ops.push_back(static_cast<Op>(byte));
    return ops;
}

std::string FormatSample() {
    Message changes{.kind = Message::Kind::Changes};
    // Each op gets the same filled-in change, and WriteChange picks the fields its payload
    // carries. Moving an op to another payload or number therefore alters the sample.
    for (const Op op : Ops())
        changes.changes.push_back(Change{.op = op,
                                         .window = 1,
                                         .control = 2,
                                         .number = -3,
                                         .text = {"text", {"part"}},
                                         .title = {"title"},
                                         .controls = {4, 5}});
    Message inputs{.kind = Message::Kind::Inputs};
    // Shift, alt and repeat are set and ctrl and keypad are not, giving a held byte of 1 + 4 + 16
    // = 21; swapping two neighbouring bits would change it.
    for (const Act act : {Act::Click, Act::KeyPress, Act::Key, Act::MouseMove, Act::AnswerBox})
        inputs.inputs.push_back(Input{.act = act,
                                      .window = 1,
                                      .control = 2,
                                      .key = -3,
                                      .shift = true,
                                      .alt = true,
                                      .repeat = true});
    std::string sample = Encode(changes) + Encode(Message{.kind = Message::Kind::Snapshot}) +
                         Encode(inputs) + Encode(Message{.kind = Message::Kind::Leaving});
    for (const Farewell why : {Farewell::HostQuit, Farewell::SentAway})
        sample += Encode(Message{.kind = Message::Kind::Farewell, .farewell = why});
    // The bounds never show in encoded bytes, so they are added as decimal text; otherwise a seat
    // with a smaller bound would share a fingerprint with one whose messages it refuses.
    for (const std::size_t bound : {kMaxText, kMaxParts, kMaxChanges, kMaxInputs, kMaxTabOrder})
        sample += " " + std::to_string(bound);
    return sample;
}

void AppendChange(std::string& out, const Change& change) {
    Writer w(out);
    WriteChange(w, change);
}

std::string Encode(const Message& message) {
    std::string out;
    Writer w(out);
    w.Byte(static_cast<std::uint8_t>(message.kind));
    switch (message.kind) {
    case Message::Kind::Snapshot:
    case Message::Kind::Changes:
        // A snapshot carries no stamp; Decode and ChangesBuilder::Take make the same distinction.
        if (message.kind == Message::Kind::Changes) WriteStamp(w, message.stamp);
        w.Count(static_cast<std::uint32_t>(message.changes.size()));
        for (const Change& c : message.changes) WriteChange(w, c);
        break;
    case Message::Kind::Inputs:
        w.Count(static_cast<std::uint32_t>(message.inputs.size()));
        for (const Input& in : message.inputs) WriteInput(w, in);
        break;
    case Message::Kind::Farewell: w.Byte(static_cast<std::uint8_t>(message.farewell)); break;
    case Message::Kind::Leaving: break;
    }
    return out;
}

std::optional<Message> Decode(std::string_view bytes) {
    Reader r(bytes);
    Message m;
    // Empty input reads as 0, which is no kind, and leaves by the default case; so bytes[0] below
    // exists whenever it is used.
    switch (r.Byte()) {
    case static_cast<std::uint8_t>(Message::Kind::Snapshot):
    case static_cast<std::uint8_t>(Message::Kind::Changes): {
        m.kind = static_cast<Message::Kind>(static_cast<std::uint8_t>(bytes[0]));
        if (m.kind == Message::Kind::Changes) m.stamp = ReadStamp(r);
        const std::uint32_t n = r.Count(kMaxChanges);
        // Checking Ok each round stops at the first broken change instead of filling the list with
        // blanks up to the announced count.
        for (std::uint32_t i = 0; i < n && r.Ok(); ++i) m.changes.push_back(ReadChange(r));
        break;
    }
    case static_cast<std::uint8_t>(Message::Kind::Inputs): {
        m.kind = Message::Kind::Inputs;
        const std::uint32_t n = r.Count(kMaxInputs);
        for (std::uint32_t i = 0; i < n && r.Ok(); ++i) m.inputs.push_back(ReadInput(r));
        break;
    }
    case static_cast<std::uint8_t>(Message::Kind::Farewell): {
        m.kind = Message::Kind::Farewell;
        const std::uint8_t why = r.Byte();
        if (why != static_cast<std::uint8_t>(Farewell::HostQuit) &&
            why != static_cast<std::uint8_t>(Farewell::SentAway))
            return std::nullopt;
        m.farewell = static_cast<Farewell>(why);
        break;
    }
    case static_cast<std::uint8_t>(Message::Kind::Leaving): m.kind = Message::Kind::Leaving; break;
    default: return std::nullopt;
    }
    // All or nothing: a fault anywhere above, or bytes left over after the last field, discards
    // the whole message, including the changes already read.
    if (!r.Ok() || !r.AtEnd()) return std::nullopt;
    return m;
}

void ChangesBuilder::Add(const Change& change) {
    // Encoded at once, so nothing of the change is kept. The count is held apart because it goes
    // before the changes and its length in bytes depends on its final value.
    AppendChange(body_, change);
    ++count_;
}

// Must lay out its bytes just as Encode does for Snapshot and Changes, the two kinds it suits.
// Nothing here caps the count: a caller has to take the message before it passes kMaxChanges, or
// Decode refuses it.
std::string ChangesBuilder::Take(Message::Kind kind, Stamp stamp) {
    std::string out;
    Writer w(out);
    w.Byte(static_cast<std::uint8_t>(kind));
    if (kind == Message::Kind::Changes) WriteStamp(w, stamp);
    w.Count(static_cast<std::uint32_t>(count_));
    out += body_;
    // Body and count are reset together; a count left behind would announce changes that the next
    // message does not hold.
    body_.clear();
    count_ = 0;
    return out;
}

} // namespace qtt::seat
