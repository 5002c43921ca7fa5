// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/forms_engine.h"
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>

// The declaration forms the program's own forms engine runs: one module per
// form and edition, registered under its template's name. A module holds
// its field table as data and computes in C++; it reaches the book and the
// registers only through the engine's callback.
namespace qx::db {
class Connection;
}

namespace qx::declarations {

enum class RodzajPola { Kwota, Liczba, Tekst, Data, Wybor };

// One row of a module's field table.
struct TPoleFormularza {
    QString Id;
    QString Etykieta;
    QString Sekcja;
    QString Numer;     // the box number printed beside it
    RodzajPola Rodzaj = RodzajPola::Tekst;
    bool Wyliczane = false;
    QString ElementXml; // empty: not in the XML
    QString Szczegoly;
    bool Zapamietywane = false; // an input kept for the holder's next declaration
};

// A message of the engine, the texts in the engine's order.
struct TKomunikatFormularza {
    QString Zrodlo, Rodzaj, Nazwa, Tekst, Opis, Pole, Przycisk, Procedura;
};

// What the engine was told before the run; dates null when none.
// A computation may run off the window's thread, on a session of its own:
// a module reads through Polaczenie when it is set, and the callback's
// commands are answered on the window's thread.
struct TKontekstFormularza {
    int IdPodatnika = 0;
    int IdUzytkownika = 0;
    int Dodatkowy = 0;
    QDate Data1, Data2, Data3;
    WywolanieSilnika Wywolanie;
    qx::db::Connection* Polaczenie = nullptr;   // the computation's connection; none: the session's
    // The program's answer to a callback command; empty without a callback.
    // Asked off the application's thread it is answered on that thread,
    // which waits meanwhile turning its event loop.
    QString Polecenie(const QString& polecenie, const QString& a1 = {}, const QString& a2 = {}) const;
};

using TWartosciFormularza = QMap<QString, QString>;

class ModulFormularza {
public:
    virtual ~ModulFormularza() = default;
    virtual QList<TPoleFormularza> Pola() const = 0;
    virtual void Oblicz(const TKontekstFormularza& kontekst, TWartosciFormularza& wartosci,
                        QList<TKomunikatFormularza>& komunikaty) const = 0;
    // The e-declaration's XML of the values; empty for a paper form.
    virtual QByteArray Xml(const TKontekstFormularza&, const TWartosciFormularza&) const { return {}; }
    // The schema file of the XML, looked for in the schema folder and then
    // in the program's XSD folder; empty: the XML is not validated.
    virtual QString PlikSchematu() const { return {}; }
};

using FabrykaModulu = std::function<std::unique_ptr<ModulFormularza>()>;
// Registered once per name; a second registration of a name replaces it.
void ZarejestrujModulFormularza(const QString& nazwaWzorca, FabrykaModulu fabryka);
bool JestModulFormularza(const QString& nazwaWzorca);
// None for a name not registered.
std::unique_ptr<ModulFormularza> UtworzModulFormularza(const QString& nazwaWzorca);

} // namespace qx::declarations
