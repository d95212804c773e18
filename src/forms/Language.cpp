// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

namespace qtt {
namespace {

struct Catalogues {
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
};

Catalogues& Loaded() {
    static Catalogues loaded;
    return loaded;
}

void Drop(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

QString CataloguePath(const std::string& folder, const QString& language) {
    return QString::fromStdString(folder) + "/tictac_" + language + ".qm";
}

// The layout is placed by coordinates: a catalogue that asks for right to left is not obeyed.
void PinLeftToRight() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace

void SpeakEnglish() {
    Drop(Loaded().qt);
    Drop(Loaded().game);
    PinLeftToRight();
}

bool SpeakLanguage(const std::string& folder, const std::string& language) {
    SpeakEnglish();
    // A language's name, never a path out of the folder.
    const auto plain = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    if (language.empty() || !std::all_of(language.begin(), language.end(), plain)) return false;
    const QString name = QString::fromStdString(language);
    // Exactly this language's file: Qt would fall back from "de_DE" to "de" itself, and the
    // game would not know which language it speaks.
    const QString path = CataloguePath(folder, name);
    auto game = std::make_unique<QTranslator>();
    if (!QFileInfo(path).isFile() || !game->load(path) || game->isEmpty()) return false;
    QCoreApplication::installTranslator(game.get());
    Loaded().game = std::move(game);
    // Qt's own texts only beside the game's: an English game keeps an English OK button.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load("qtbase_" + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        Loaded().qt = std::move(qt);
    }
    PinLeftToRight();
    return true;
}

std::vector<std::string> PlayersLanguages(const Environment& environment) {
    std::vector<std::string> languages;
    const auto add = [&languages](std::string_view name) {
        if (!name.empty()) languages.emplace_back(name);
    };
    // Qt's own list would put "C" after a code it does not know, and drop a "C" that is written.
    if (const char* list = environment("LANGUAGE")) {
        for (std::string_view rest = list;;) {
            const auto colon = rest.find(':');
            add(rest.substr(0, colon));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = environment(variable)) add(value);
    return languages;
}

std::string ChooseLanguage(const std::vector<std::string>& preferred,
                           const std::function<bool(const std::string&)>& speaks) {
    for (std::string tag : preferred) {
        tag = tag.substr(0, tag.find_first_of(".@")); // no encoding, no variant
        std::replace(tag.begin(), tag.end(), '-', '_');
        const std::string base = tag.substr(0, tag.find('_'));
        if (base == "C" || base == "POSIX" || base == "en") return {};
        for (const std::string& language : {tag, base})
            if (!language.empty() && speaks(language)) return language;
    }
    return {};
}

std::string SpeakPlayersLanguage(const std::string& folder, const Environment& environment) {
    // A catalogue that cannot be read is passed over for the next language, not for English.
    std::string language =
        ChooseLanguage(PlayersLanguages(environment),
                       [&folder](const std::string& name) { return SpeakLanguage(folder, name); });
    if (language.empty()) SpeakEnglish();
    return language;
}

std::string Shown(const char* where, const std::string& english) {
    if (english.empty()) return english;
    return QCoreApplication::translate(where, english.c_str()).toStdString();
}

std::string Shown(const char* where, const Phrase& phrase) {
    return Fill(Shown(where, phrase.text), phrase.parts);
}

} // namespace qtt
