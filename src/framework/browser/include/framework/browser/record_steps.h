// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

// What the record operations do for one object type beyond the plain add,
// edit and delete, registered by the subsystem that owns the type together
// with its services. A type nobody registers steps for gets the plain
// behaviour; the framework itself knows no type's steps.
namespace qx::db {
class Connection;
}

namespace qx {

class TDataM;
class TCommand;
class ListaRekordow;

// Work a type's delete brings with it: run on the delete's connection, in
// one transaction with the delete, before the rows go (so they can still be
// read). An exception stops the delete and undoes the work.
using PrzedUsunieciemRekordow = std::function<void(qx::db::Connection& polaczenie, const QList<qint64>& id)>;

// Which columns a type's audit history shows beside the common ones.
enum class RodzajHistorii {
    Zwykla,
    ZBuforem,      // the buffer mark and the document number
    Deklaracja,    // the e-declaration status, the R/A mark and the number
    Ksiegowanie,   // booked or not, and the number
};

struct KrokiRekordu {
    // Before the simple add's form: makes the new row through the type's
    // procedure. `argumenty` holds "firma" (never 0) and "uzytkownik". An
    // exception is shown and stops the add.
    std::function<void(TDataM& dm, qx::db::Connection& c, const QVariantMap& argumenty, ListaRekordow* lista)>
        NowyRekord;
    // The row NowyRekord made is committed already: the add's form only
    // updates it, outside a transaction of the add.
    bool DodanieBezTransakcji = false;
    // The simple edit's reservation instead of a held lock: the procedure
    // run as "exec <name> :id, :uzytkownik" (1: reserved for the user) and
    // the table whose flag the release clears. Empty: no reservation.
    QString ProceduraRezerwacji;
    QString TabelaRezerwacji;
    // The simple edit holds the row under a lock while its form is open.
    bool BlokadaPrzyEdycji = false;
    // The edit of a row another session holds under its lock is refused at
    // once with "Rekord jest w trakcie edycji !", instead of the lock
    // message after the lock's wait.
    bool OdmowaGdyWEdycji = false;
    // Before a delete: false keeps the rows (the step has said why).
    std::function<bool(TCommand& polecenie, const QList<qint64>& id)> MoznaUsunac;
    // A statement run instead of the delete.
    std::function<QString(const QList<qint64>& id)> ZamiastUsuniecia;
    QList<PrzedUsunieciemRekordow> PrzedUsunieciem;
    // After the delete, once the linked documents are gone.
    std::function<void(TCommand& polecenie, const QList<qint64>& id)> PoUsunieciu;
    // The types whose lists show the deleted records too.
    QList<int> OdswiezanePoUsunieciu;
    // The types whose lists show the records the type's form saves (added
    // or edited) too: their open windows refresh when next activated.
    QList<int> OdswiezanePoZapisie;
    // After the add's form, saved or not; `id` is what the form gave.
    std::function<void(bool zapisano, TCommand& polecenie, const QString& id)> PoDodaniu;
    // A shared card's placeholder row (WstawRekordZastepczy): the card's own
    // table and key, and the insert of row n. No insert: no placeholder.
    struct Zastepczy {
        QString Tabela;
        QString Klucz;
        std::function<void(qx::db::Connection& c, qlonglong n)> Wstaw;
    } WierszZastepczy;
    // The list window's year filter, while off, keeps to the firm's years of
    // activity of the book (LataDzialalnosciKsiegi).
    bool RokListyWLatachDzialalnosci = false;
    RodzajHistorii Historia = RodzajHistorii::Zwykla;
    // The history shown from the type's list keeps to the list's firm.
    bool HistoriaWFirmie = false;
    // The list opened as a window edits on the sibling program Rulen's
    // connection (RulenCommand) instead of the editing one.
    bool PolaczenieProgramuSiostrzanego = false;
};

// The type's steps for its owner to fill in, made empty on first use.
KrokiRekordu& KrokiTypu(int typ);
// The type's steps; null when nobody registered any.
const KrokiRekordu* ZnajdzKrokiTypu(int typ);

void DodajPrzedUsunieciem(int typ, PrzedUsunieciemRekordow praca);
void WykonajPrzedUsunieciem(int typ, qx::db::Connection& polaczenie, const QList<qint64>& id);
bool JestPracaPrzedUsunieciem(int typ);

// After a form of the type saved: the open list windows of the types in its
// OdswiezanePoZapisie are marked for refresh.
void OznaczListyPoZapisie(int typ);

// The numeric identifiers as an SQL list "(1,2,3)": numbers only, so no
// value of outside reaches the text.
QString ListaIdSQL(const QList<qint64>& id);

// A key as the record operations bind it: a number as a number, any other
// as text.
QVariant WartoscKlucza(const QString& id);

// The list's current row as the template of a new document in
// ActiveRecord, when the list's Tag is 1 and "DodanieKopiuje" is on;
// otherwise ActiveRecord stays closed.
void WczytajWzorDodania(TDataM& dm, qx::db::Connection& c, ListaRekordow* lista, const QString& tabela,
                        const QString& klucz);

} // namespace qx
