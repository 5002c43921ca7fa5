// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners_ui/owner_statement.h"
#include "core/common/formatter.h"
#include "core/data/dataset.h"
#include "core/lookups/activity_procedures.h"
#include "core/lookups/addresses.h"
#include "core/settings/ini_options.h"
#include "finance/financial_documents.h"
#include "framework/forms/window_helpers.h"
#include "reports/results/wyniki.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <QTextEdit>

namespace qx::owners_ui {

namespace {

using qx::db::Params;

QString adresOsobyOswiadczenia(int id, const QDate& dzien, const QString& typ, QString* telefon)
{
    QString adres;
    auto w = PobierzAdresOsoby(id, u'W', dzien, adres, typ);
    if (!w || w->Eof())
        return {};
    if (telefon)
        *telefon = w->FieldByName(QStringLiteral("TELEFON")).AsString();
    return adres;
}

// The kind of records' book columns: revenue-and-expense book 7 and 8,
// rental 1 and 2, lump sum 1 to 6.
std::pair<int, int> kolumnyPrzychoduOswiadczenia(int rodzaj)
{
    switch (rodzaj) {
    case 1: return {7, 8};
    case 2: return {1, 2};
    case 3: return {1, 6};
    default: return {0, 0};
    }
}

} // namespace

void ZbierzDaneOswiadczenia(qx::db::Connection& c, DaneOswiadczenia& d, const QDate&)
{
    const QDate koniec(d.Rok, 12, 31);
    d.AdresZamieszkania = adresOsobyOswiadczenia(d.IdUdzialowca, koniec, QStringLiteral("M"), &d.TelefonZamieszkania);
    d.AdresSiedziby = AdresFirmyNaDzien(koniec, d.IdFirmy).AdresPelny;
    try {
        auto t = c.exec(QStringLiteral("select TELEFON from ADRESY_FIRMY where ID_FIRMY = ? and UPPER(TYP_ADRESU) = 'S' "
                                       "and RV_DATA_OD <= ? order by RV_DATA_OD desc limit 1"),
                        Params(QVariantList{d.IdFirmy, koniec}));
        d.TelefonSiedziby = t.eof() ? QString() : t.value(0).toString();
    } catch (const qx::db::DbError&) {
        d.TelefonSiedziby.clear();
    }
    const int rachunek = IdRachunkuStrony(d.IdFirmy, QStringLiteral("F"), OpcjeIni.KontoFirmyWgDaty != 0, koniec);
    d.RachunekFirmy = rachunek > 0 ? finance::PobierzNumerRachunku(c, rachunek, QStringLiteral("F")) : QString();

    d.Wspolnicy.clear();
    auto r = c.exec(QStringLiteral("select ID from RV_REMANENT where ID_FIRMY = ? and DATA <= ? order by DATA desc, ID desc "
                                   "limit 1"),
                    Params(QVariantList{d.IdFirmy, koniec}));
    if (!r.eof()) {
        auto w = c.exec(QStringLiteral("select w.ID, w.IMIE_1, w.NAZWISKO, w.NIP from RV_UDZIALY u join RV_UDZIALOWIEC w on "
                                       "w.ID = u.ID_UDZIALOWCA where u.ID_REMANENTU = ? and w.ID <> ? order by u.ID"),
                        Params(QVariantList{r.value(0), d.IdUdzialowca}));
        for (; !w.eof(); w.next())
            d.Wspolnicy += QStringLiteral("  ") + w.value(1).toString() + u' ' + w.value(2).toString()
                           + QStringLiteral(" zam. ") + adresOsobyOswiadczenia(w.value(0).toInt(), koniec, QString(), nullptr)
                           + QStringLiteral(" NIP : ") + w.value(3).toString() + u'\n';
    }

    // A firm with no kind of records for the year has no columns to sum.
    const auto [od, doKolumny] = kolumnyPrzychoduOswiadczenia(RodzajEwidencjiWRoku(c, d.IdFirmy, d.Rok));
    qint64 suma = 0;
    if (od > 0) {
        auto s = c.exec(QStringLiteral("select COALESCE(SUM(KWOTA_ZAPISU), 0) from RV_ZAPIS where ID_FIRMY = ? and "
                                       "KOLUMNA between ? and ? and DATA_ZAPISU between ? and ?"),
                        Params(QVariantList{d.IdFirmy, od, doKolumny, QDate(d.Rok, 1, 1), koniec}));
        suma = s.eof() ? 0 : s.value(0).toLongLong();
    }
    d.Przychod = FormatujKwote(Currency::fromRaw(suma));
}

QList<LiniaOswiadczenia> LinieOswiadczenia(const DaneOswiadczenia& d, const QDate& dzis)
{
    const QString y = QString::number(d.Rok);
    QList<LiniaOswiadczenia> l;
    const auto dodaj = [&l](const QString& t, bool b = false, int rozmiar = 10) { l.append({t, b, rozmiar}); };
    dodaj(QStringLiteral("                               OŚWIADCZENIE"), true, 12);
    dodaj({});
    dodaj(QStringLiteral("          o wyborze formy opodatkowania i rodzaju prowadzonych ksiąg na ")
              + QString::number(d.Rok + 1) + QStringLiteral(" r."),
          true);
    dodaj({});
    dodaj({});
    dodaj(QStringLiteral(" Wybieram formę opodatkowania       : ................................ "));
    dodaj({});
    dodaj(QStringLiteral(" Wybieram rodzaj prowadzonych ksiąg : ................................ "));
    dodaj({});
    dodaj(QStringLiteral("I. Dane identyfikacyjne podatnika"), true);
    dodaj({});
    dodaj(QStringLiteral(" Imię i nazwisko      : ") + d.Imie + u' ' + d.Nazwisko);
    dodaj(QStringLiteral(" Nr PESEL             : ") + d.Pesel + QStringLiteral("  NIP : ") + d.Nip);
    dodaj(QStringLiteral(" Imiona rodziców      : ") + d.ImieOjca + QStringLiteral(", ") + d.ImieMatki);
    dodaj(QStringLiteral(" Data urodzenia       : ") + FormatujDate(d.DataUrodzenia, u"yyyy-MM-dd"));
    dodaj(QStringLiteral(" Miejsce urodzenia    : ") + d.MiejsceUrodzenia);
    dodaj(QStringLiteral(" Miejsce zamieszkania : ") + d.AdresZamieszkania);
    dodaj(QStringLiteral(" Nr telefonu          : ") + d.TelefonZamieszkania);
    dodaj({});
    dodaj(QStringLiteral("II. Dane identyfikacyjne firmy"), true);
    dodaj({});
    dodaj(QStringLiteral(" Nazwa firmy         : ") + d.NazwaFirmy);
    dodaj(QStringLiteral(" NIP                 : ") + d.NipFirmy + QStringLiteral("  REGON : ") + d.RegonFirmy);
    dodaj(QStringLiteral(" Forma prawna        : ")
          + (d.OsobaFizyczna ? QStringLiteral("Osoba Fizyczna") : QStringLiteral("Płatnik nie będący Osobą Fizyczną")));
    dodaj(QStringLiteral(" Rodzaj działalności : "));
    dodaj({});
    dodaj({});
    dodaj(QStringLiteral(" Adres siedziby      : ") + d.AdresSiedziby);
    dodaj(QStringLiteral(" Telefon             : ") + d.TelefonSiedziby);
    dodaj(QStringLiteral(" Wspólnicy           : "));
    dodaj(d.Wspolnicy);
    dodaj({});
    dodaj(QStringLiteral(" Miejsce przechowywania dokumentów podatkowych : "));
    dodaj({});
    dodaj({});
    dodaj({});
    dodaj(QStringLiteral(" Przychód w ") + y + QStringLiteral(" roku            : ") + d.Przychod);
    dodaj(QStringLiteral(" Stan zatrudnienia na 31.12.") + y + QStringLiteral(" : "));
    dodaj(QStringLiteral(" Nr konta bankowego firmy        : ") + d.RachunekFirmy);
    dodaj({});
    dodaj({});
    dodaj(QStringLiteral(" Data : ") + FormatujDate(dzis, u"yyyy.MM.dd"));
    dodaj({});
    dodaj(QStringLiteral(" Podpis podatnika : ........................................."));
    return l;
}

void PokazOswiadczenie(const DaneOswiadczenia& d, const QDate& dzis)
{
    TFWyniki& w = Wyniki();
    w.setWindowTitle(QStringLiteral("Oświadczenie"));
    w.FFonts->show();
    w.Memo->setReadOnly(false);
    w.Memo->clear();
    for (const LiniaOswiadczenia& l : LinieOswiadczenia(d, dzis)) {
        UstawRozmiarCzcionki(w.Memo, l.Rozmiar);
        TStylCzcionki styl;
        styl.Pogrubiona = l.Pogrubiona;
        DodajLinieRichEdit(w.Memo, l.Tekst, Qt::black, styl, 0, TNumeracja::Brak, Qt::AlignLeft);
    }
    w.UstawUprawnieniaIPokaz(QStringLiteral("RV.Ud.Edy.OswiadczOUdzial.Wyslij"), QStringLiteral("RV.Ud.Edy.OswiadczOUdzial.DoPliku"),
                             QStringLiteral("RV.Ud.Edy.OswiadczOUdzial.Drukuj"));
}

} // namespace qx::owners_ui
