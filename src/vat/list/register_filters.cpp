// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/list/register_filters.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/filter_node.h"
#include "vat/list/register_entries.h"
#include <stdexcept>

namespace qx::vat {
namespace {

// A car as the filter offers it: the ID the condition compares and the label the user sees.
struct TSamochod {
    int Id;
    QString Nazwa;
};

// Reads the current firm's cars anew at each call. The filter tree and the dialog both use it, so
// they show the same labels in the same order.
QList<TSamochod> SamochodyFirmy()
{
    if (!DataM)
        throw std::logic_error("filter condition read without a data module");
    // Without COALESCE a missing make or number would turn the whole label into NULL. The same
    // expression sorts the rows, so the order follows the label shown, and ID settles equal
    // labels.
    const QString nazwa = QStringLiteral("COALESCE(MARKA, '') || ': ' || COALESCE(NR_REJESTRACYJNY, '')");
    auto r = DataM->EditConnection.Physical().exec(
        QStringLiteral("SELECT ID, ") + nazwa + QStringLiteral(" FROM RV_SAMOCHOD WHERE ID_FIRMY = :firma ORDER BY ")
            + nazwa + QStringLiteral(", ID"),
        qx::db::Params(QVariantMap{{QStringLiteral("firma"), AktualnaFirma.Id}}));
    QList<TSamochod> s;
    for (; !r.eof(); r.next())
        s.push_back({r.value(0).toInt(), r.value(1).toString()});
    return s;
}

// The node two levels up, or nullptr when the node or its parent is missing.
TFilterNode* Dziadek(TFilterNode* n)
{
    n = n ? n->Parent() : nullptr;
    return n ? n->Parent() : nullptr;
}

} // namespace

TFCJakiSamochod::TFCJakiSamochod(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Samochód");
    IdKomponentu = 718;
    Rodzaj = WarunekLista;
}

// The value is the car's ID that the two methods below hand out with each label.
TFilterNode* TFCJakiSamochod::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    wynik.Where = QStringLiteral("ID_SAMOCHODU =") + wynik.Wartosc(wartosc);
    return Dziadek(wezel);
}

// A firm without cars adds no nodes here, so the group stays empty.
void TFCJakiSamochod::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    for (const TSamochod& s : SamochodyFirmy())
        DodajWezel(grupa, s.Nazwa, s.Id, 0);
}

void TFCJakiSamochod::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    for (const TSamochod& s : SamochodyFirmy())
        dialog.DodajWartosc(linia, s.Nazwa, s.Id);
}

// Adds the filter conditions that suit the register's variant. Variants 1, 4 and 5 filter by the
// tax point, 0, 2 and 3 by the deduction month, and no variant gets both. Variant 5 takes part in
// three groups: tax point, deduction with cars, and VAT type; variant 4 lacks only the last.
void DodajKomponentyRejestru(TFilterHost& okno, int wariant)
{
    const bool sprzedaz = wariant == 1;
    const bool naliczenie = wariant == 1 || wariant == 4 || wariant == 5;
    const bool zakup = wariant == 0 || wariant == 2 || wariant == 3;
    const bool typVat = wariant == 1 || wariant == 5;
    auto tak = [&okno](const QString& kolumna, const char* nazwa, int id) {
        okno.DodajKomponent<TFCBool>(kolumna, QString::fromUtf8(nazwa), id, 1);
    };

    if (naliczenie) {
        okno.DodajKomponent<TFCOkresy>(QStringLiteral("data_naliczenia_vat"),
                                        QStringLiteral("Okresy (Data pow. ob. podatkowego)"), 150);
        okno.DodajKomponent<TFCDataNaliczeniaVAT>();
    }
    if (zakup)
        okno.DodajKomponent<TFCMiesiacOdliczeniaVAT>();
    // Tests for "not sales" and not for zakup, because variants 4 and 5 also need the deduction
    // and car conditions.
    if (!sprzedaz) {
        okno.DodajKomponent<TFCZapisOdliczenieVAT>();
        okno.DodajKomponent<TFCJakiSamochod>();
    }
    okno.DodajKomponent<TFCZapisKontrahent>();
    okno.DodajKomponent<TFCZapisKlasyfikacja>();
    if (zakup)
        okno.DodajKomponent<TFCZapisMiesiacOdliczeniaVAT>();
    okno.DodajKomponent<TFCOkresy>(QStringLiteral("data_wystawienia_faktury"), QStringLiteral("Okresy (Data dokumentu)"),
                                    105);
    // Turns the sign of the firm id into 1 or 0: for -3 it is (-1 - 1) / (-2) = 1, in the buffer;
    // for 3 it is (1 - 1) / (-2) = 0.
    tak(QStringLiteral("((sign(ID_FIRMY)-1)/(-2))"), "W buforze", 704);
    // Reduces the car's ID to 1 or 0, with NULL counted as no car, since the condition is a yes/no
    // one.
    tak(QStringLiteral("(CASE WHEN COALESCE(ID_SAMOCHODU,0) <> 0 THEN 1 ELSE 0 END)"), "Dot. samochodu", 717);
    okno.DodajKomponent<TFCZapisKwota>();
    okno.DodajKomponent<TFCNieLiczVAT>();
    okno.DodajKomponent<TFCText>(QStringLiteral("nr_dokumentu"), QStringLiteral("Numer dokumentu"), 107);
    okno.DodajKomponent<TFCText>(QStringLiteral("NR_DOKUMENTU_PIERWOTNEGO"), QStringLiteral("Numer dok. pierwotnego"),
                                  119);
    okno.DodajKomponent<TFCData>(QStringLiteral("data_zapisu"), QStringLiteral("Data zapisu"), 108);
    okno.DodajKomponent<TFCRozliczenie>();
    if (typVat) {
        okno.DodajKomponent<TFCZapisTypVAT>(false);
        tak(QStringLiteral("Fiskalny"), "Dokument fiskalny", 118);
    }
    tak(QStringLiteral("Trojstronna"), "Trans. trójstronna", 114);
    tak(QStringLiteral("Uslugi"), "Usługi świadczone PT", 124);
    okno.DodajKomponent<TFCText>(QStringLiteral("Uwagi"), QStringLiteral("Uwagi do dokumentów"), 116);
    tak(QStringLiteral("Korekta"), "Korekta", 117);
    tak(QStringLiteral("CzyNota"), "Z notą korygującą", 123);
    // The key follows the same split as the date conditions: 1, 4 and 5 share one key and 0, 2 and
    // 3 the other. An unknown variant gets the purchase key.
    okno.KluczDrzew = KluczDrzewRejestru(wariant);
}

} // namespace qx::vat
