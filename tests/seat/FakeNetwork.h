// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The network as the seats see it, played by the test: a door and a knock that do what they are
// told, and links that keep what was sent.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "seat/Network.h"
#include "seat/Wire.h"

namespace qtt::test {

// What a link carried, kept beyond the link, which the seat destroys when it is done with it.
struct LinkRecord {
    std::vector<std::string> sent;
    bool closed = false;
    bool destroyed = false;
};

class FakeLink final : public net::Link {
public:
    explicit FakeLink(std::shared_ptr<LinkRecord> record) : record(std::move(record)) {}
    ~FakeLink() override { record->destroyed = true; }
    void Send(std::string_view message) override {
        if (!record->closed) record->sent.emplace_back(message);
    }
    void Close() override { record->closed = true; }
    bool Flush(int) override { return true; }
    std::string PeerAddress() const override { return "10.88.0.2"; }
    std::uint64_t BytesOnWire() const override { return 0; }
    // What the other seat says.
    void Hear(const seat::Message& message) {
        const std::string bytes = seat::Encode(message);
        if (OnMessage) OnMessage(bytes);
    }
    std::shared_ptr<LinkRecord> record;
};

// A link handed over, as the test holds it: the link while the seat keeps it, and its record.
struct HandedLink {
    FakeLink* link;
    std::shared_ptr<LinkRecord> record;
    FakeLink* operator->() const { return link; }
};

inline HandedLink Hand(const std::function<void(std::unique_ptr<net::Link>)>& to) {
    auto record = std::make_shared<LinkRecord>();
    auto link = std::make_unique<FakeLink>(record);
    HandedLink handed{link.get(), record};
    to(std::move(link));
    return handed;
}

class FakeDoor final : public seat::Door {
public:
    bool Listen(std::uint16_t) override { return true; }
    std::uint16_t Port() const override { return 47811; }
    std::string Code() const override { return code; }
    void RenewCode() override { code = code == "123456" ? "654321" : "123456"; }
    std::vector<std::string> Addresses() const override { return {"10.88.0.1"}; }
    void Vacate(bool forget) override { vacated.push_back(forget); }
    // A guest sits down on a link the test keeps watching.
    HandedLink Seat() { return Hand(OnSeated); }
    std::string code = "123456";
    std::vector<bool> vacated;
};

class FakeKnock final : public seat::Knock {
public:
    void Join(const net::Address& where, const std::string& code) override {
        joins.emplace_back(where.host, code);
    }
    void Rejoin(const net::Address& where) override { rejoins.push_back(where.host); }
    void Cancel() override {}
    HandedLink Joined() { return Hand(OnJoined); }
    std::vector<std::pair<std::string, std::string>> joins;
    std::vector<std::string> rejoins;
};

class FakeNetwork final : public seat::Network {
public:
    std::unique_ptr<seat::Door> OpenDoor(const std::string&) const override {
        auto door = std::make_unique<FakeDoor>();
        this->door = door.get();
        return door;
    }
    std::unique_ptr<seat::Knock> MakeKnock(const std::string&) const override {
        auto knock = std::make_unique<FakeKnock>();
        this->knock = knock.get();
        return knock;
    }
    std::unique_ptr<seat::Finder> FindGames() const override { return std::make_unique<NoGames>(); }
    std::unique_ptr<seat::Announcement> Announce(const std::string&, std::uint16_t,
                                                 int) const override {
        return std::make_unique<seat::Announcement>();
    }
    mutable FakeDoor* door = nullptr;
    mutable FakeKnock* knock = nullptr;

private:
    struct NoGames final : seat::Finder {
        std::vector<seat::FoundGame> Games() const override { return {}; }
    };
};

} // namespace qtt::test
