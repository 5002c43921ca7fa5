// SPDX-License-Identifier: GPL-3.0-or-later
// "Pokaż dokument": the main window goes to the row's firm or owner and
// month, then the document's own list opens on it.
#include "core/common/formatter.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/hooks.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "framework/browser/query_browser.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "search_ui/search_window.h"
#include "shell/menu/menu_commands.h"

namespace qx::search_ui {
namespace {

using qx::db::Params;

struct TWierszDokumentu {
    int IdWlasciciela = 0;
    int TypWlasciciela = 0;
    QString NazwaWlasciciela;
    int IdTypu = 0;
    qint64 IdOryginalu = 0;
    QDate Data;
};

qx::db::Connection& baza()
{
    return DataM->EditConnection.Physical();
}

bool tak(const QString& pytanie)
{
    return PokazKomunikat(pytanie, QStringLiteral("Uwaga"), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool wKontekscie(int rodzaj, int id)
{
    return RodzajKontekstu() == rodzaj
           && (rodzaj == KontekstFirmy ? AktualnaFirma.Id : AktualnyUdzialowiec.Id) == id;
}

// The firm (8) or owner (4) question; Yes stores the row's month as the
// working month there and switches the main window to it.
bool przeniesDo(int rodzaj, const TWierszDokumentu& w)
{
    const QString kogo = rodzaj == KontekstFirmy ? QStringLiteral("firmy ") : QStringLiteral("udziałowca ");
    if (!tak(QStringLiteral("Nastąpi przeniesienie do ") + kogo + w.NazwaWlasciciela + QStringLiteral(". Czy kontynuować ?")))
        return false;
    if (w.Data.isValid())
        baza().exec(rodzaj == KontekstFirmy
                        ? QStringLiteral("UPDATE FIRMA SET RV_MIESIAC_AKTUALNY = :m WHERE ID_FIRMY = :id")
                        : QStringLiteral("UPDATE RV_UDZIALOWIEC SET MIESIAC_AKTUALNY = :m WHERE ID = :id"),
                    Params(QVariantMap{{QStringLiteral("m"), QDate(w.Data.year(), w.Data.month(), 1)},
                                       {QStringLiteral("id"), w.IdWlasciciela}}));
    UslugiMenu.ZmienKontekst.wywolaj(rodzaj, w.IdWlasciciela, true);
    return true;
}

// In that context already: the month question when the row lies in another
// month; otherwise the move.
bool przejdz(int rodzaj, const TWierszDokumentu& w)
{
    if (!wKontekscie(rodzaj, w.IdWlasciciela))
        return przeniesDo(rodzaj, w);
    if (!w.Data.isValid() || (w.Data.year() == AktualnyRok && w.Data.month() == AktualnyMiesiacNr))
        return true;
    if (!tak(QStringLiteral("Uwaga, aktualna data w firmie zostanie zmieniona na ") + NazwaMiesiaca(w.Data.month())
             + u' ' + QString::number(w.Data.year()) + QStringLiteral(". Kontynuować?")))
        return false;
    if (!TFSzukanieZaginionychB::UstawMiesiacPracy) {
        PokazNiedostepnaFunkcje();
        return false;
    }
    TFSzukanieZaginionychB::UstawMiesiacPracy(w.Data.year(), w.Data.month());
    return true;
}

void usuniety(const QString& jaki)
{
    PokazKomunikat(QStringLiteral("Ten dokument został już usunięty"), QStringLiteral("Informacja"), MB_ICONINFORMATION);
    PokazKomunikat(jaki, QStringLiteral("Informacja"), MB_ICONINFORMATION);
}

struct TListaDokumentu {
    int Typ;
    const char* Zapytanie;   // the ids, :id the row's object
};

const TListaDokumentu* listaFirmy(int idTypu)
{
    static const TListaDokumentu listy[] = {
        {8, "select ID from RV_ZAPIS where ID = :id"},
        {6, "select ID from RV_ZAPIS where ID = :id"},
        {23, "select ID from RV_DOWOD_WEWNETRZNY where ID = :id"},
        {30, "select ID from RV_DEKLARACJA where ID = :id"},
        {31, "select ID from RV_SRODEK_TRWALY where ID = :id"},
        {36, "select ID_DOKUMENTU_FINANSOWEGO from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :id"},
        {49, "select ID from RV_UMOWA where ID = :id"},
        {121, "select ID from RV_POZYCJA_LISTY_PLAC where ID = :id and TYP_NAGLOWKA = 2"},
    };
    for (const auto& l : listy)
        if (l.Typ == idTypu)
            return &l;
    return nullptr;
}

void otworz(int typ, int kontekst, const char* zapytanie, qint64 id)
{
    OtworzBrowserWgZapytania(typ, kontekst, QString::fromLatin1(zapytanie),
                             Params(QVariantMap{{QStringLiteral("id"), id}}));
}

void dokumentFirmy(const TWierszDokumentu& w)
{
    const TListaDokumentu* lista = listaFirmy(w.IdTypu);
    if (!lista)
        return;
    const QVariantMap id{{QStringLiteral("id"), w.IdOryginalu}};
    int typListy = w.IdTypu;
    int kontekst = 0;
    // Entries and internal documents are looked for first.
    if (w.IdTypu == 6 || w.IdTypu == 8 || w.IdTypu == 23) {
        const QString sprawdz = w.IdTypu == 6   ? QStringLiteral("SELECT ID_REJESTRU_VAT FROM RV_ZAPIS WHERE ID = :id")
                                : w.IdTypu == 8 ? QStringLiteral("SELECT 1 FROM RV_ZAPIS WHERE ID = :id AND KOLUMNA > 0")
                                                : QStringLiteral("SELECT 1 FROM RV_DOWOD_WEWNETRZNY WHERE ID = :id");
        auto r = baza().exec(sprawdz, Params(id));
        if (r.eof()) {
            usuniety(w.IdTypu == 23 ? QStringLiteral("Ten dowód wewnętrzny został usunięty z bazy")
                                    : QStringLiteral("Ten zapis został usunięty z bazy"));
            return;
        }
        if (w.IdTypu == 6) {
            typListy = 102;
            kontekst = r.value(0).toInt();
        }
        if (!wKontekscie(KontekstFirmy, w.IdWlasciciela) && !przeniesDo(KontekstFirmy, w))
            return;
    }
    otworz(typListy, kontekst, lista->Zapytanie, w.IdOryginalu);
}

} // namespace

std::function<void(int rok, int miesiac)> TFSzukanieZaginionychB::UstawMiesiacPracy;

void TFSzukanieZaginionychB::PokazDokument()
{
    if (!DBGrid->CurrentId())
        return;
    TWierszDokumentu w;
    w.IdWlasciciela = DBGrid->FieldValue(QStringLiteral("IDWlasciciela")).toInt();
    w.TypWlasciciela = DBGrid->FieldValue(QStringLiteral("TypWlasciciela")).toInt();
    w.NazwaWlasciciela = DBGrid->FieldValue(QStringLiteral("NazwaWlasciciela")).toString();
    w.IdTypu = DBGrid->FieldValue(QStringLiteral("IDTypu")).toInt();
    w.IdOryginalu = DBGrid->FieldValue(QStringLiteral("IDOryginalu")).toLongLong();
    w.Data = DBGrid->FieldValue(QStringLiteral("Data_1")).toDate();
    if (w.TypWlasciciela == 1) {
        if (przejdz(KontekstFirmy, w))
            dokumentFirmy(w);
    } else if (w.TypWlasciciela == -1) {
        if (!przejdz(KontekstUdzialowca, w))
            return;
        if (w.IdTypu == 30)
            otworz(30, 0, "select ID from RV_DEKLARACJA where ID = :id", w.IdOryginalu);
        else if (w.IdTypu == 28)
            // The items are browsed in the owner's deduction registers.
            UruchomFunkcjeMenu(QStringLiteral("TFEwidencjaB"), int(w.IdOryginalu));
    }
}

} // namespace qx::search_ui
