// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The forms engine's set-up before a run and the program's answers to the
// commands the forms call back with.
namespace qx::declarations_ui {

// The longest answer the engine takes.
inline constexpr int NajdluzszaOdpowiedzPolecenia = 4095;

// Makes the engine when needed and sets it up in its order; nothing when
// there is no engine.
void InicjujSilnikFormularzy(quintptr oknoGlowne);

// One command of a form: the answer replaces the buffer, cut to 4095
// characters; unknown commands (names compared with case) leave it empty.
void ObsluzPolecenieFormularza(const QString& polecenie, const QString& a1, const QString& a2, QByteArray& odpowiedz);

// The e-declaration's XML of the last run; the engine's answer (minus the
// length before it, the length after), 0 without an engine.
int PobierzXMLFormularza(QString& xml);

} // namespace qx::declarations_ui
