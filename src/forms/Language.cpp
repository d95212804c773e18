// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <memory>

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
    const QString name = QString::fromStdString(language);
    auto game = std::make_unique<QTranslator>();
    if (!game->load(CataloguePath(folder, name)) || game->isEmpty()) return false;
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

std::string ChooseLanguage(const std::vector<std::string>& preferred,
                           const std::function<bool(const std::string&)>& hasCatalogue) {
    for (std::string tag : preferred) {
        tag = tag.substr(0, tag.find_first_of(".@")); // no encoding, no variant
        std::replace(tag.begin(), tag.end(), '-', '_');
        const std::string base = tag.substr(0, tag.find('_'));
        if (base == "C" || base == "POSIX" || base == "en") return {};
        for (const std::string& language : {tag, base})
            if (hasCatalogue(language)) return language;
    }
    return {};
}

std::string SpeakPlayersLanguage(const std::string& folder) {
    std::vector<std::string> preferred;
    for (const QString& tag : QLocale::system().uiLanguages())
        preferred.push_back(tag.toStdString());
    std::string language = ChooseLanguage(preferred, [&folder](const std::string& name) {
        return QFileInfo::exists(CataloguePath(folder, QString::fromStdString(name)));
    });
    if (!language.empty() && SpeakLanguage(folder, language)) return language;
    SpeakEnglish();
    return {};
}

std::string Shown(const char* where, const std::string& english) {
    if (english.empty()) return english;
    return QCoreApplication::translate(where, english.c_str()).toStdString();
}

std::string Shown(const char* where, const Phrase& phrase) {
    return Fill(Shown(where, phrase.text), phrase.parts);
}

} // namespace qtt
