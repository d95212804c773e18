// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's windows as the end-to-end tests read them: for each window, by its designer
// name, its English title and its controls, each with its designer name, its role (the name the
// game's code binds it by), its kind, its place and size in pixels from the corner of the
// window's client area, and its English caption as laid out.
//   write_controls GAME_FOLDER FILE   (the game's folder gives the pictures)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "forms/Form.h"
#include "paths/ProgramFiles.h"
#include "shell/App.h"

namespace qtt {
namespace {

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Label: return "Label";
    case Kind::CommandButton: return "CommandButton";
    case Kind::OptionButton: return "OptionButton";
    case Kind::CheckBox: return "CheckBox";
    case Kind::Frame: return "Frame";
    case Kind::Shape: return "Shape";
    case Kind::Image: return "Image";
    case Kind::TextBox: return "TextBox";
    }
    std::abort(); // not a Kind at all
}

QJsonObject Describe(const Form& window) {
    QJsonArray controls;
    for (const Control* control : window.Controls()) {
        const QWidget* widget = control->Widget();
        const QPoint at = widget->mapTo(window.Window(), QPoint(0, 0));
        controls.append(QJsonObject{
            {"name", QString::fromStdString(control->Name())},
            {"role", QString::fromStdString(control->Role())},
            {"kind", QString::fromLatin1(KindName(control->ControlKind()))},
            {"x", at.x()},
            {"y", at.y()},
            {"width", widget->width()},
            {"height", widget->height()},
            {"caption", QString::fromStdString(control->LaidOutCaption())},
        });
    }
    return {{"title", QString::fromStdString(window.Caption())}, {"controls", controls}};
}

} // namespace
} // namespace qtt

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_controls GAME_FOLDER FILE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The windows read their settings from a folder of their own, with the game's pictures beside
    // them: nothing is written beside the game.
    const QTemporaryDir folder;
    const QDir game(QString::fromLocal8Bit(argv[1]));
    for (const QString& picture : game.entryList({"*.bmp", "*.png"}, QDir::Files))
        QFile::copy(game.filePath(picture), QDir(folder.path()).filePath(picture));
    qtt::InstallProgramFolder(folder.path().toStdString());
    qtt::App app{qtt::LinkedPlayer()};
    app.Start();
    app.OpenOptions();
    app.ShowCutScene();
    QJsonObject windows;
    for (const qtt::Form* window : app.Windows())
        windows.insert(QString::fromStdString(window->Name()), qtt::Describe(*window));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    out.write(QJsonDocument(windows).toJson(QJsonDocument::Indented));
    return out.flush() ? 0 : 1;
}
