// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/record_services.h"
#include "record_keys.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/errors/sql_error_translation.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/session/object_registry.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_list.h"
#include "framework/forms/modal_result.h"
#include <QMap>

namespace qx {

TNoweRekordy NoweRekordy;

namespace {

void pokazBlad(const std::exception& e)
{
    PokazKomunikat(PrzetlumaczBladSQL(e), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
}

qx::db::Connection& polaczenie(TCommand& k)
{
    return k.Connection->Physical();
}

using rekordy::kolumnaKlucza;
using rekordy::wartoscKlucza;

// The identifiers are numbers, so the list holds only values.
QString listaIdSQL(const QList<qint64>& id)
{
    QStringList teksty;
    for (qint64 i : id)
        teksty << QString::number(i);
    return u'(' + teksty.join(u',') + u')';
}

int pierwszaLiczba(qx::db::Result r)
{
    return r.eof() ? 0 : r.value(0).toInt();
}

// The table of the reservation flag of 9 and 23; empty for other types.
QString tabelaRezerwacji(int typ)
{
    if (typ == 9)
        return QStringLiteral("RV_Remanent");
    if (typ == 23)
        return QStringLiteral("RV_Dowod_Wewnetrzny");
    return {};
}

void zwolnijRezerwacje(int typ, qx::db::Connection& c, const QString& id) noexcept
{
    const QString tabela = tabelaRezerwacji(typ);
    if (tabela.isEmpty())
        return;
    try {
        c.exec(QStringLiteral("update ") + tabela
                   + QStringLiteral(" set ID_Uzytkownika = 0, flaga = 0 where id = :id"),
               QVariantMap{{QStringLiteral("id"), wartoscKlucza(id)}});
    } catch (const std::exception& e) {
        pokazBlad(e);
    }
}

void wycofajUslugiDo(qx::db::Connection& c, int glebokosc) noexcept
{
    try {
        while (c.transactionDepth() > glebokosc)
            c.rollback();
    } catch (...) {
    }
}

// The current row as the template of a new document.
void wczytajWzor(TDataM& dm, qx::db::Connection& c, ListaRekordow* lista, const QString& tabela,
                 const QString& klucz)
{
    dm.ActiveRecord.Close();
    if (!lista || lista->Tag() != 1 || !OpcjeIni.DodanieKopiuje)
        return;
    const auto id = lista->BiezacyId();
    if (!id)
        return;
    dm.ActiveRecord.Attach(c.exec(QStringLiteral("select * from ") + tabela + QStringLiteral(" where ")
                                      + klucz + QStringLiteral(" = :id"),
                                  QVariantMap{{QStringLiteral("id"), *id}}));
}

} // namespace

bool UtworzNowyRekordProcedura(TDataM& dm, int typ, int idFirmy, TCommand& polecenie,
                               ListaRekordow* lista)
{
    if (typ != 9 && typ != 23 && typ != 36)
        return true;
    const QVariantMap argumenty{{QStringLiteral("firma"), idFirmy != 0 ? idFirmy : AktualnaFirma.Id},
                                {QStringLiteral("uzytkownik"), AktualnyUzytkownik.Id}};
    auto& c = polaczenie(polecenie);
    try {
        if (typ == 9) {
            NoweRekordy.IdRemanentu =
                pierwszaLiczba(c.exec(QStringLiteral("exec ") + NazwaProcedury(QStringLiteral("RV_RemanentDodaj"))
                                          + QStringLiteral(" :firma, :uzytkownik"),
                                      argumenty));
            NoweRekordy.RemanentMoznaAnulowac = true;
        } else if (typ == 23) {
            wczytajWzor(dm, c, lista, QStringLiteral("rv_dowod_wewnetrzny"), QStringLiteral("ID"));
            NoweRekordy.IdDowoduWewnetrznego = pierwszaLiczba(
                c.exec(QStringLiteral("exec RV_DowodWewnetrznyDodaj :firma, :uzytkownik"), argumenty));
            NoweRekordy.DowodWewnetrznyMoznaAnulowac = true;
        } else {
            wczytajWzor(dm, c, lista, QStringLiteral("rv_dokument_finansowy"),
                        QStringLiteral("ID_dokumentu_finansowego"));
            NoweRekordy.IdDokumentuFinansowego = pierwszaLiczba(
                c.exec(QStringLiteral("exec RV_DokumentFinansowyDodaj :firma"),
                       QVariantMap{{QStringLiteral("firma"), argumenty.value(QStringLiteral("firma"))}}));
        }
    } catch (const std::exception& e) {
        dm.ActiveRecord.Close();
        pokazBlad(e);
        return false;
    }
    return true;
}

bool EdytujRekordZRezerwacja(TDataM& dm, int typ, QString id, int& nawigacja, int& kontekst,
                             bool transakcja, ListaRekordow* lista, TCommand& polecenie)
{
    auto& c = polaczenie(polecenie);
    const QVariantMap rezerwacja{{QStringLiteral("id"), wartoscKlucza(id)},
                                 {QStringLiteral("uzytkownik"), AktualnyUzytkownik.Id}};
    bool zarezerwowany = true;
    if (typ == 9)
        zarezerwowany = pierwszaLiczba(c.exec(QStringLiteral("exec RV_RemanentRezerwuj :id, :uzytkownik"),
                                              rezerwacja)) == 1;
    else if (typ == 23)
        zarezerwowany = pierwszaLiczba(c.exec(
                            QStringLiteral("exec RV_DowodWewnetrznyRezerwuj :id, :uzytkownik"), rezerwacja))
                        == 1;
    if (!zarezerwowany) {
        PokazKomunikat(QStringLiteral("Rekord jest w trakcie edycji !"), QStringLiteral("Uwaga"),
                       MB_ICONWARNING | MB_OK);
        return false;
    }

    const int glebokosc = c.transactionDepth();
    bool zapisano = false;
    try {
        if (transakcja)
            c.begin();
        if (lista)
            if (const auto biezacy = lista->BiezacyId())
                id = QString::number(*biezacy);
        const bInfo* info = ZnajdzBInfo(typ, true);
        if (!info)
            throw std::runtime_error("unregistered type");
        const QString tabela = NazwaTabeli(*info);
        dm.ActiveRecord.Close();
        // Financial documents are held by a row lock instead of a flag; a
        // lock needs the transaction to hold it.
        if (typ == 36 && transakcja)
            dm.ActiveRecord.Attach(c.lockRow(tabela, kolumnaKlucza(*info), wartoscKlucza(id),
                                             polecenie.CommandTimeout));
        else
            dm.ActiveRecord.Attach(c.exec(QStringLiteral("select * from ") + tabela
                                              + QStringLiteral(" where ") + kolumnaKlucza(*info)
                                              + QStringLiteral(" = :id"),
                                          QVariantMap{{QStringLiteral("id"), wartoscKlucza(id)}}));
        QString tekst;
        if (dm.ActiveRecord.Eof()) {
            dm.ActiveRecord.Close();
            PokazKomunikat(QStringLiteral("Ten rekord został skasowany !"), QStringLiteral("Ostrzeżenie"),
                           MB_ICONWARNING | MB_OK);
            if (lista)
                lista->Odswiez();
            nawigacja = 0;
            kontekst = 0;
        } else {
            tekst = OtworzFormatkeObiektu(WlascicielOkienList, typ, TrybEdycji, &polecenie, false,
                                          kontekst, nawigacja);
        }
        if (!tekst.isEmpty()) {
            if (transakcja)
                c.commit();
            if (lista)
                lista->Odswiez();
            zapisano = true;
        } else {
            if (transakcja)
                c.rollback();
            zwolnijRezerwacje(typ, c, id);
        }
    } catch (const std::exception& e) {
        wycofajUslugiDo(c, glebokosc);
        dm.ActiveRecord.Close();
        // A reservation left behind would keep everyone else out of the
        // record for good.
        zwolnijRezerwacje(typ, c, id);
        pokazBlad(e);
        nawigacja = 0;
        return false;
    }
    dm.ActiveRecord.Close();
    return zapisano;
}

int SprawdzPrzedUsunieciem(int typ, TCommand& polecenie, const QList<qint64>& id, QString& zamiast)
{
    if (typ == 3) {
        if (KontekstJestFirma() && id.contains(AktualnaFirma.Id)) {
            PokazKomunikat(QStringLiteral("Nie można usunąć firmy będąc w jej kontekście !!!"),
                           QStringLiteral("Uwaga"), MB_ICONINFORMATION | MB_OK);
            return -1;
        }
        // The firm is shared with the sibling products: here it is only
        // marked as removed from this program.
        zamiast = QStringLiteral("update firma set pelto = 2 where id_firmy in ") + listaIdSQL(id);
        return 2;
    }
    if (typ == 36) {
        auto r = polaczenie(polecenie).exec(
            QStringLiteral("select count(id) from rv_rozrachunek where id_dokumentu_finansowego in ")
            + listaIdSQL(id));
        if (pierwszaLiczba(std::move(r)) > 0
            && PokazKomunikat(QStringLiteral("Usuwane dokumenty finansowe są powiązane z rozrachunkami. "
                                             "Usunięcie spowoduje rozłączenie rozrachunków. "
                                             "Czy chcesz usunąć ?"),
                              QStringLiteral("Uwaga"), MB_YESNO | MB_ICONQUESTION)
                   != IDYES)
            return -1;
    }
    if (typ == 1 && KontekstJestUdzialowiec() && id.contains(AktualnyUdzialowiec.Id)) {
        PokazKomunikat(QStringLiteral("Nie można usunąć udziałowca będąc w jego kontekście !!!"),
                       QStringLiteral("Uwaga"), MB_ICONINFORMATION | MB_OK);
        return -1;
    }
    return 1;
}

namespace {
QMap<int, QList<PrzedUsunieciemRekordow>>& pracePrzedUsunieciem()
{
    static QMap<int, QList<PrzedUsunieciemRekordow>> prace;
    return prace;
}
} // namespace

void DodajPrzedUsunieciem(int typ, PrzedUsunieciemRekordow praca)
{
    pracePrzedUsunieciem()[typ].append(std::move(praca));
}

bool JestPracaPrzedUsunieciem(int typ)
{
    return pracePrzedUsunieciem().contains(typ);
}

void WykonajPrzedUsunieciem(int typ, qx::db::Connection& polaczenie, const QList<qint64>& id)
{
    const auto prace = pracePrzedUsunieciem().value(typ);
    for (const PrzedUsunieciemRekordow& praca : prace)
        praca(polaczenie, id);
}

void UsunPowiazaniaDokumentow(int typ, const QList<qint64>& id, TCommand& polecenie)
{
    if (id.isEmpty())
        return;
    try {
        polaczenie(polecenie).exec(
            QStringLiteral("delete from RV_DOKUMENT_POWIAZANY where IDTabeli = :typ and IDZapisu in ")
                + listaIdSQL(id),
            QVariantMap{{QStringLiteral("typ"), typ}});
    } catch (...) {
        // The records are gone either way; a link left behind only shows
        // in the linked-documents list.
    }
}

void UsunFirme(int typ, TCommand& polecenie, TZbiorTypow& typy, const QList<qint64>& id)
{
    UsunPowiazaniaDokumentow(typ, id, polecenie);
    if (typ == 3 && !id.isEmpty()) {
        auto& c = polaczenie(polecenie);
        qx::db::Transaction t(c);
        for (qint64 firma : id) {
            const QVariantMap p{{QStringLiteral("id"), firma}};
            // Its FIRMA row goes too when no product of the family still
            // serves the firm.
            c.exec(QStringLiteral("exec RV_UsunFirme :id"), p, 60);
        }
        t.commit();
    }
    if (typ == 8 || typ == 36) {
        typy.Dodaj(typ == 8 ? 36 : 8);
        for (int t : {102, 112, 113, 83})
            typy.Dodaj(t);
    }
}

void PrzepnijPKDDoAdresu(int typ, bool zapisano, TCommand& polecenie, const QString& id)
{
    if (typ == 3)
        polecenie.CommandTimeout = 30;
    if (typ != 15 || !zapisano || id.trimmed().isEmpty())
        return;
    try {
        polaczenie(polecenie).exec(
            QStringLiteral("update RV_PKD set IDAdresu = :id where IDAdresu = :tymczasowy"),
            QVariantMap{{QStringLiteral("id"), wartoscKlucza(id)},
                        {QStringLiteral("tymczasowy"), -AktualnyUzytkownik.Id}});
    } catch (...) {
        // The codes stay under the temporary key; the address card shows them.
    }
}

} // namespace qx
