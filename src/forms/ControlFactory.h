// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Inside the windows layer only: the subsystems never see a Qt type.
#include <QFont>
#include <memory>

class QWidget;

namespace qtt {

class Control;
struct ControlSpec;
struct FontSpec;

// A designed font as the forms draw it: an installed family with the same metrics, sized in
// pixels whatever the screen reports.
QFont MakeFont(const FontSpec& design);
// A designed control with its widget inside `parent`, the widget's actions raising its events.
std::unique_ptr<Control> MakeControl(const ControlSpec& c, QWidget* parent);

} // namespace qtt
