// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A guest for measuring: it joins a real host, decodes what comes without showing anything, and
// sends the inputs it is told on standard input. Every message and every input sent is one JSON
// line on standard output, stamped on the monotonic clock (as Python's time.monotonic reads it),
// so the timing is taken here and only summed up elsewhere.
//
//   seat_probe HOST PORT CODE      then, one a line:
//     join                         knock; "joined", then each message
//     click WINDOW CONTROL         an Input of Act::Click
//     key WINDOW KEY               Act::Key with that character code
//     keypress WINDOW CONTROL KEY  Act::KeyPress
//     leave                        tell the host and hang up
//     quit
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "net/Address.h"
#include "net/SeatConnector.h"
#include "seat/Wire.h"
#include "shell/SharedGameWindows.h"

namespace {

using qtt::seat::Act;
using qtt::seat::Input;
using qtt::seat::Message;

// Seconds are widened before the multiplication so that a narrow time_t cannot overflow it.
// Nanoseconds are cut, not rounded: 2 s and 1999 ns give 2000001.
long long NowUs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Flushed line by line, since stdout into a pipe is block buffered and the reader would otherwise
// get events late and in bursts.
void Say(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Commands and network callbacks meet in link_: Joined fills it, and a new join, a leave or a
// close by the other side empties it. Sending tests it first, so an input without a connection is
// reported, not lost silently.
class Probe {
public:
    Probe(qtt::net::Address where, std::string code)
        : where_(std::move(where)), code_(std::move(code)),
          connector_(qtt::net::GameIdentity{qtt::SharedGameWindows().Fingerprint()}) {
        // These callbacks capture this, so a Probe must stay at one address for as long as they
        // can fire.
        connector_.OnJoined = [this](std::unique_ptr<qtt::net::Link> link) {
            Joined(std::move(link));
        };
        connector_.OnFailed = [](qtt::net::JoinFailure failure, const std::string& detail) {
            Say("{\"ev\":\"failed\",\"t\":" + std::to_string(NowUs()) + ",\"failure\":" +
                std::to_string(static_cast<int>(failure)) + ",\"why\":" + Quoted(detail) + "}");
        };
    }

    // A verb whose numbers are absent or unreadable fails its condition and falls through to
    // "unknown": "click 2" ends there because no control follows. Extra words after a complete
    // command are ignored.
    void Command(const std::string& line) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        int window = 0, control = 0, key = 0;
        if (verb == "join") {
            // The earlier link goes without a Leaving message. Until Joined stores the next one,
            // inputs are answered with "unsent".
            link_.reset();
            Say("{\"ev\":\"knock\",\"t\":" + std::to_string(NowUs()) + "}");
            connector_.Join(where_, code_);
        } else if (verb == "click" && words >> window >> control) {
            Send({.act = Act::Click, .window = Byte(window), .control = Byte(control)});
        } else if (verb == "key" && words >> window >> key) {
            Send({.act = Act::Key, .window = Byte(window), .key = key});
        } else if (verb == "keypress" && words >> window >> control >> key) {
            Send({.act = Act::KeyPress,
                  .window = Byte(window),
                  .control = Byte(control),
                  .key = key});
        } else if (verb == "leave") {
            if (link_) {
                // Closing lets what was sent go out first.
                Message leaving;
                leaving.kind = Message::Kind::Leaving;
                link_->Send(qtt::seat::Encode(leaving));
                link_->Close();
                link_.reset();
            }
            // Printed even when there was no link, so a script waiting for the answer to its leave
            // gets one either way.
            Say("{\"ev\":\"left\",\"t\":" + std::to_string(NowUs()) + "}");
        } else if (verb == "quit") {
            // This only asks the event loop to end; lines already read behind it are still carried
            // out.
            QCoreApplication::quit();
        } else {
            Say("{\"ev\":\"unknown\",\"line\":" + Quoted(line) + "}");
        }
    }

private:
    // Keeps the low eight bits: 256 becomes 0 and -1 becomes 255.
    static std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

    // Takes ownership of the link and prints "joined" before attaching OnMessage, so that line
    // precedes every "msg" line of this link.
    void Joined(std::unique_ptr<qtt::net::Link> link) {
        link_ = std::move(link);
        Say("{\"ev\":\"joined\",\"t\":" + std::to_string(NowUs()) +
            ",\"wire\":" + std::to_string(link_->BytesOnWire()) + "}");
        link_->OnMessage = [this](std::string_view bytes) { Heard(bytes); };
        // Moving link_ out empties it at once, so later inputs are "unsent", while the object
        // lives on until the event loop runs the empty lambda. Destroying it here would destroy
        // this callback while it executes. The shared_ptr keeps the lambda copyable.
        link_->OnClosed = [this](const std::string& why) {
            Say("{\"ev\":\"closed\",\"t\":" + std::to_string(NowUs()) + ",\"why\":" + Quoted(why) +
                "}");
            // The link goes once its own callback is over.
            QTimer::singleShot(0, [gone = std::shared_ptr<qtt::net::Link>(std::move(link_))] {});
        };
    }

    void Send(const Input& input) {
        if (!link_) {
            Say("{\"ev\":\"unsent\"}");
            return;
        }
        // Stamped before encoding, so that cost counts towards the response time, but printed
        // after sending, so output does not delay the input.
        const long long t = NowUs();
        Message message;
        message.kind = Message::Kind::Inputs;
        message.inputs = {input};
        link_->Send(qtt::seat::Encode(message));
        Say("{\"ev\":\"sent\",\"t\":" + std::to_string(t) + "}");
    }

    // The stamp comes before decoding, which therefore does not count as network delay. Needs
    // link_ to be set.
    void Heard(std::string_view bytes) {
        const long long t = NowUs();
        const auto message = qtt::seat::Decode(bytes);
        std::string line = "{\"ev\":\"msg\",\"t\":" + std::to_string(t) +
                           ",\"size\":" + std::to_string(bytes.size()) +
                           ",\"wire\":" + std::to_string(link_->BytesOnWire());
        // Undecodable bytes still give a line, with kind 0 and no "ch", so a reader must not
        // expect that array here.
        if (!message) {
            Say(line + ",\"kind\":0}");
            return;
        }
        line += ",\"kind\":" + std::to_string(static_cast<int>(message->kind)) + ",\"ch\":[";
        bool first = true;
        // Each change is an array without names, so the order op, window, control, number, text is
        // what readers depend on. No changes give "ch":[].
        for (const qtt::seat::Change& change : message->changes) {
            line += first ? "[" : ",[";
            first = false;
            line += std::to_string(static_cast<int>(change.op)) + "," +
                    std::to_string(change.window) + "," + std::to_string(change.control) + "," +
                    std::to_string(change.number) + "," +
                    Quoted(qtt::Fill(change.text.text, change.text.parts)) + "]";
        }
        Say(line + "]}");
    }

    qtt::net::Address where_;
    std::string code_;
    qtt::net::SeatConnector connector_;
    // Declared after the connector, so it is destroyed before it.
    std::unique_ptr<qtt::net::Link> link_;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s HOST PORT CODE\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    const qtt::net::Address where{argv[1], static_cast<std::uint16_t>(std::stoi(argv[2]))};
    Probe probe(where, argv[3]);
    // Watching standard input from the event loop lets commands and network events take turns; a
    // blocking read would stall the link.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[4096];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        // Zero is end of input and a negative value an error; both end the program, and an
        // unfinished last line is dropped.
        if (got <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(chunk, static_cast<std::size_t>(got));
        // A read may end mid-line or hold several lines: "join\ncli" runs the join and keeps "cli"
        // until its rest arrives.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!line.empty()) probe.Command(line);
        }
    });
    // Comes after the notifier is connected, so a driver can wait for it before sending commands.
    Say("{\"ev\":\"ready\"}");
    return QCoreApplication::exec();
}
