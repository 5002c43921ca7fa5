// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The procedures of the subsystems still to come. A caller asks for the
// name it runs before it runs it: an empty answer means that no library of
// this program registers the procedure yet, and the caller says "Ta funkcja
// nie jest jeszcze dostępna." or skips its step where its errors are
// ignored, instead of failing with the engine's unknown-procedure error.
//
// A test gives such a call a double of its own name:
//
//   PodstawionaProcedura p(QStringLiteral("RV_CzyPotrzebnyAlert"), QStringLiteral("QX_TEST_Alert"));
#include <QString>
#include <optional>

namespace qx {

// The name to run for the program's procedure (its substitute while a test
// holds one), or empty when nothing is registered under it.
QString ProceduraProgramu(const QString& nazwa);

// The name to run for a procedure the program always has: its substitute
// while a test holds one, else the name itself.
QString NazwaProcedury(const QString& nazwa);

// The same for a database function called inside an SQL text: the name to
// write (its substitute while a test holds one), or empty when no library
// of this program registers the function.
QString FunkcjaProgramu(const QString& nazwa);

// For the lifetime of the object the procedure is run under another name;
// the substitute it replaced, if any, comes back when it ends.
class PodstawionaProcedura {
public:
    PodstawionaProcedura(const QString& nazwa, const QString& zastepca);
    ~PodstawionaProcedura();
    PodstawionaProcedura(const PodstawionaProcedura&) = delete;
    PodstawionaProcedura& operator=(const PodstawionaProcedura&) = delete;
private:
    QString nazwa_;
    std::optional<QString> poprzedni_;
};

} // namespace qx
