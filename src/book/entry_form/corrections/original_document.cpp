// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/corrections/original_document.h"
#include "book/services/dependencies.h"
#include "core/common/text_helpers.h"
#include "platform/db/connection.h"

namespace qx::book {

// Holds the correction state of an entry and carries out the pick of the document being corrected.
// The StanKorekty setters report whether anything changed, and Wyczysc goes through them to clear
// the original's id and number. KontekstKorekty supplies the entry's data for the search criteria
// and for the SQL condition of the pick. WybierzDokumentPierwotny passes that condition to the
// caller's pick step, stores the chosen number and id, and then offers to move dependencies.
bool StanKorekty::UstawKorekte(bool korekta)
{
    if (korekta == Korekta)
        return false;
    Korekta = korekta;
    return true;
}

// The two placeholder ids leave the number editable, a real id locks it. A placeholder passes the
// early return even when the id is unchanged, because the editability may still differ.
bool StanKorekty::UstawIdPierwotnego(int id)
{
    const bool wolny = id == PierwotnyBrak || id == PierwotnyNieZnaleziony;
    if (id == IdPierwotnego && !wolny)
        return false;
    const bool zmiana = id != IdPierwotnego || wolny != numerEdytowalny_;
    IdPierwotnego = id;
    numerEdytowalny_ = wolny;
    return zmiana;
}

bool StanKorekty::UstawNumerPierwotnego(const QString& numer)
{
    // Shortened before the comparison, so a longer text that cuts down to the stored number is not
    // a change.
    const QString n = UtnijTekst(numer, DlugoscNumeruPierwotnego);
    if (n == NumerPierwotnego)
        return false;
    NumerPierwotnego = n;
    return true;
}

void StanKorekty::Wyczysc()
{
    UstawIdPierwotnego(PierwotnyBrak);
    UstawNumerPierwotnego(QString());
}

void StanKorekty::Resetuj()
{
    *this = StanKorekty();
}

qx::vat::KryteriaPierwotnego KryteriaPierwotnegoKsiegi(const KontekstKorekty& k, const StanKorekty& s)
{
    qx::vat::KryteriaPierwotnego w;
    w.Korekta = s.CzyKorekta();
    w.Numer = s.PobierzNumerPierwotnego();
    w.IdZapisu = k.IdZapisu;
    w.IdFirmy = k.IdFirmy;
    w.Kierunek = k.Kierunek;
    w.RodzajDaty = qx::vat::DataPierwotnego::Zapisu;
    w.Data = k.DataZapisu;
    w.IdKontrahenta = k.IdKontrahenta;
    return w;
}

namespace {

// The part the pick of a corrected entry and of advances share.
WarunekWyboruZapisu warunekKierunkuIKontrahenta(const KontekstKorekty& k)
{
    WarunekWyboruZapisu w;
    w.Sql = QStringLiteral(" and DATA_ZAPISU <= :wybor_data and KIERUNEK = :wybor_kierunek"
                           " and ID_KONTRAHENTA = :wybor_kontrahent");
    w.Parametry = {{QStringLiteral("wybor_data"), k.DataZapisu},
                   {QStringLiteral("wybor_kierunek"), k.Kierunek},
                   {QStringLiteral("wybor_kontrahent"), k.IdKontrahenta}};
    return w;
}

void bezZapisu(WarunekWyboruZapisu& w, const KontekstKorekty& k)
{
    // An entry not being edited has no row of its own to leave out.
    if (!k.Edycja)
        return;
    w.Sql += QStringLiteral(" and ID <> :wybor_id");
    w.Parametry.insert(QStringLiteral("wybor_id"), k.IdZapisu);
}

} // namespace

WarunekWyboruZapisu WarunekWyboruPierwotnego(const KontekstKorekty& k)
{
    WarunekWyboruZapisu w = warunekKierunkuIKontrahenta(k);
    bezZapisu(w, k);
    return w;
}

WynikWyboruPierwotnego WybierzDokumentPierwotny(qx::db::Connection& c, const KontekstKorekty& k, StanKorekty& s,
                                                const KrokiWyboruPierwotnego& kroki)
{
    if (k.IdKontrahenta == 0)
        return WynikWyboruPierwotnego::BrakKontrahenta;
    // A missing pick step gives 0, the same as a cancelled pick.
    const int wybrany = kroki.Wybierz ? kroki.Wybierz(WarunekWyboruPierwotnego(k), s.PobierzIdPierwotnego()) : 0;
    if (wybrany == 0)
        return WynikWyboruPierwotnego::Anulowano;
    // Read before the state is touched, so a chosen entry that no longer exists leaves the
    // previous original in place.
    const std::optional<QString> numer = qx::vat::NumerDokumentuZapisu(c, wybrany);
    if (!numer)
        return WynikWyboruPierwotnego::BrakZapisu;
    s.UstawNumerPierwotnego(*numer);
    s.UstawIdPierwotnego(wybrany);

    qx::vat::ZaproponujPrzeniesieniaPierwotnego(c, wybrany, k.IdZapisu, SprawdzZaleznoscZapisu,
                                                PrzeniesPowiazaniaZapisu, kroki.Pytaj, kroki.Informuj);
    return WynikWyboruPierwotnego::Wybrano;
}

int RodzajEDokumentowZapisu(int kierunek)
{
    return kierunek == 1 ? 3 : 4;
}

} // namespace qx::book
