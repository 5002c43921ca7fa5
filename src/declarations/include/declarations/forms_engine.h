// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// The binding to the forms engine that runs the declaration forms: the
// entries the declaration engine drives, made once at the first run and
// finished when the program closes. Where no engine is installed the
// declaration runs find none and call nothing.
namespace qx::declarations {

// The program's callback: command, two arguments, the answer (at most 4096
// bytes, empty at first).
using WywolanieSilnika = std::function<void(const QString& polecenie, const QString& a1, const QString& a2,
                                            QByteArray& odpowiedz)>;

class ISilnikFormularzy {
public:
    virtual ~ISilnikFormularzy() = default;
    virtual void formsInit(quintptr oknoGlowne, quintptr oknoAplikacji) = 0;
    virtual void formsFinish() = 0;
    virtual void formsAddModule(const QByteArray& modul) = 0;
    virtual void formsAddValue(const QByteArray& nazwa, const QByteArray& wartosc) = 0;
    virtual void formsSetConnectionType(int rodzaj, const QByteArray& polaczenie) = 0;
    virtual void formsSetCountProcedureName(const QByteArray& nazwa) = 0;
    virtual void formsSetStoreConfigProcedureName(const QByteArray& nazwa) = 0;
    virtual int formsRunForms() = 0;
    // 1 a form entry, 2 a value, 4 no more values.
    virtual int formsGetValue(QByteArray& nazwa, QByteArray& wartosc) = 0;
    virtual void formsRunPrint(int rodzaj, const QByteArray& tekst) = 0;
    virtual QByteArray getXML() = 0;
    // The eight texts: source, kind, name, text, description, field, button,
    // procedure.
    virtual void formsAddMessage(const QByteArray (&teksty)[8]) = 0;
    // 2 a message, 4 no more; the eight texts in the engine's order.
    virtual int formsGetMessage(QByteArray (&teksty)[8]) = 0;
    // Dates as day counts from 1899-12-30, none as 0.
    virtual void formsSetContext(int idPodatnika, int idUzytkownika, int dodatkowy, int data1, int data2,
                                 int data3) = 0;
    virtual void formsSetProjectsPath(const QByteArray& folder) = 0;
    virtual void formsSetConfigPath(const QByteArray& folder) = 0;
    virtual void formsSetBCBExternalProcedure(WywolanieSilnika wywolanie) = 0;
};

// Makes the engine; an empty maker or one that gives nothing: no engine.
using FabrykaSilnika = std::function<std::unique_ptr<ISilnikFormularzy>()>;
void UstawFabrykeSilnika(FabrykaSilnika fabryka);

// Before every declaration run: makes the engine once, then formsInit with
// the two window handles. Nothing when no engine can be made.
void ZaladujSilnikFormularzy(quintptr oknoGlowne, quintptr oknoAplikacji = 0);
// The engine made so far, or none.
ISilnikFormularzy* AktywnySilnikFormularzy();
// At the program's close: formsFinish and the engine released, when made.
void ZwolnijSilnikFormularzy();

} // namespace qx::declarations
