// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/print/register_print.h"
#include "core/common/calendar.h"
#include "core/common/formatter.h"
#include "core/common/tax_periods.h"
#include "core/lookups/addresses.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "vat/registers/register_definition.h"

namespace qx::vat {

namespace {

using qx::db::Params;

const QString kPrawoSprzedaz = QStringLiteral("RV.Rap.RejVAT.Sp");
const QString kPrawoZakup = QStringLiteral("RV.Rap.RejVAT.Zak");
const QString kPrawoTran = QStringLiteral("RV.Rap.RejVAT.Tran");
const QString kPrawoTranKK = QStringLiteral("RV.Rap.RejVAT.TranKK");

bool nabycieOpodatkowane(int wariant)
{
    return wariant == WariantNabycieSTWNT || wariant == WariantOdwrotneObciazenie;
}

QString slowoOkresu(bool kwartalny)
{
    return kwartalny ? QStringLiteral(" za kwartał") : QStringLiteral(" za miesiąc");
}

QVariant slotKrotki(int v)
{
    return QVariant::fromValue(short(v));
}

QDate ostatniDzienWydruku(const QDate& d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

// The register item before 2014 is missing for a cash-method sales register.
bool maPozycjeRejestru(const TKontekstWydrukuRejestru& k)
{
    return !(k.Wariant == WariantSprzedaz && k.MetodaKasowa);
}

QString rzymska(int n)
{
    static const char* const r[] = {"I", "II", "III", "IV"};
    return n >= 1 && n <= 4 ? QString::fromLatin1(r[n - 1]) : QStringLiteral("?");
}

// The transaction lists of both eras: slots 0-9 and the bound values.
TWydrukRejestru listaTransakcji(const TKontekstWydrukuRejestru& k, bool kk)
{
    TWydrukRejestru w;
    w.Raport = kk ? QStringLiteral("ListaTransakcjiVATKK") : QStringLiteral("ListaTransakcjiVAT");
    w.Prawo = kk ? kPrawoTranKK : kPrawoTran;
    w.Tryb = 1;
    w.Parametry = QVariantList(37);
    auto& p = w.Parametry;
    p[0] = k.IdFirmy * k.Tag;
    p[1] = slotKrotki(k.Miesiac.year());
    p[2] = slotKrotki(k.Miesiac.month());
    p[3] = k.NazwaPelna;
    p[4] = k.AdresNaKoniec;
    // The list selects only the columns its grid shows, so the report reads
    // its own columns of the entries the list's statement picks.
    p[5] = QStringLiteral("select * from RV_V_REJESTR_VAT where ID in (select ID from (") + k.SqlListy
           + QStringLiteral(") lista) order by ")
           + (k.Wariant == WariantSprzedaz ? QStringLiteral("DATA_NALICZENIA_VAT") : QStringLiteral("DATA_ODBIORU_FAKTURY"))
           + QStringLiteral(",nr_zapisu_rejestru");
    p[6] = k.OpisFiltru;
    p[7] = k.Wariant;
    p[8] = k.Podpis;
    p[9] = k.NIP;
    p[36] = k.WartosciListy;
    return w;
}

TWydrukRejestru wydruk2014(const TKontekstWydrukuRejestru& k, int id)
{
    if (id == WydrukListaTransakcji || id == WydrukListaTransakcjiKK)
        return listaTransakcji(k, id == WydrukListaTransakcjiKK);
    const int rok = k.Miesiac.year();
    const int miesiac = k.Miesiac.month();
    const bool kwartal = OkresKwartalnyWydruku(k);
    TWydrukRejestru w;
    w.Tryb = 3;
    w.Parametry = QVariantList(37);
    auto& p = w.Parametry;
    p[0] = k.AdresFirmy;
    p[1] = k.IdFirmy;
    p[2] = k.NazwaPelna;
    p[3] = k.NIP;
    p[6] = k.IdUzytkownika;
    p[9] = k.IdRejestru * k.Tag;
    p[10] = DataSQLWydruku(kwartal ? KoniecOkresuKwartalnego(rok, miesiac) : ostatniDzienWydruku(k.Miesiac));
    p[12] = DataSQLWydruku(kwartal ? PoczatekOkresuKwartalnego(rok, miesiac) : k.Miesiac);
    p[15] = k.Marza;
    p[16] = QStringLiteral("DEFAULT");
    p[20] = k.Nazwa;
    p[21] = k.Wariant;
    p[30] = true;
    p[31] = true;
    if (id == WydrukNalezny) {
        w.Raport = QStringLiteral("RejestrSprzedazyVAT_201401");
        w.Prawo = k.Wariant == WariantSprzedaz ? kPrawoSprzedaz : kPrawoZakup;
        if (nabycieOpodatkowane(k.Wariant)) {
            p[16] = QStringLiteral("1");
            p[22] = QStringLiteral("1");
        }
    } else {
        w.Raport = QStringLiteral("RejestrZakupuVAT_201401");
        w.Prawo = kPrawoZakup;
    }
    return w;
}

QString raportNaleznyPrzed2014(int wariant, const QDate& d, bool& podsumowania)
{
    podsumowania = false;
    if (wariant == WariantNabycieSTWNT) {
        if (d < QDate(2011, 1, 1))
            return QStringLiteral("RejestrSprzedazyVAT");
        podsumowania = true;
        return d < QDate(2013, 1, 1) ? QStringLiteral("RejestrSprzedazyVAT_201101")
                                     : QStringLiteral("RejestrSprzedazyVAT_201301");
    }
    if (d < QDate(2008, 12, 1))
        return QStringLiteral("RejestrTransakcjiPozostalychVAT");
    if (d < QDate(2010, 1, 1))
        return QStringLiteral("RejestrTransakcjiPozostalychVAT200812");
    return QStringLiteral("RejestrTransakcjiPozostalychVAT201001");
}

} // namespace

QString RaportSprzedazyPrzed2014(bool marza, bool kwartal, const QDate& d, bool& podsumowania)
{
    podsumowania = false;
    if (marza) {
        if (d < QDate(2010, 1, 1))
            return QStringLiteral("RejestrSprzedazyVATMarza");
        if (d < QDate(2011, 1, 1))
            return QStringLiteral("RejestrSprzedazyVATMarza201001");
    } else {
        if (d < QDate(2004, 5, 1))
            return QStringLiteral("RejestrSprzedazyVAT1");
        if (d < (kwartal ? QDate(2005, 7, 1) : QDate(2005, 9, 1)))
            return QStringLiteral("RejestrSprzedazyVAT");
        if (d < QDate(2010, 1, 1))
            return QStringLiteral("RejestrSprzedazyVAT2");
        if (d < QDate(2011, 1, 1))
            return QStringLiteral("RejestrSprzedazyVAT201001");
    }
    podsumowania = true;
    return d < QDate(2013, 1, 1) ? QStringLiteral("RejestrSprzedazyVAT_201101")
                                 : QStringLiteral("RejestrSprzedazyVAT_201301");
}

namespace {

QString raportZakupuPrzed2014(const QDate& d, bool& podsumowania)
{
    podsumowania = d >= QDate(2011, 1, 1);
    if (d < QDate(2004, 5, 1))
        return QStringLiteral("RejestrZakupuVAT1");
    return podsumowania ? QStringLiteral("RejestrZakupuVAT_201101") : QStringLiteral("RejestrZakupuVAT");
}

std::optional<TWydrukRejestru> wydrukPrzed2014(const TKontekstWydrukuRejestru& k, int wybor)
{
    if (wybor == PrzedListaTransakcji || wybor == PrzedListaTransakcjiKK)
        return listaTransakcji(k, wybor == PrzedListaTransakcjiKK);
    if (wybor == PrzedRejestr && k.Wariant == WariantBrak)
        return std::nullopt;
    if (wybor != PrzedRejestr && wybor != PrzedRejestrNalezny)
        return std::nullopt;
    const int rok = k.Miesiac.year();
    const int miesiac = k.Miesiac.month();
    const bool kwartal = OkresKwartalnyWydruku(k);
    TWydrukRejestru w;
    w.Parametry = QVariantList(37);
    auto& p = w.Parametry;
    p[0] = k.IdRejestru;
    p[1] = k.IdFirmy * k.Tag;
    p[4] = k.NazwaPelna;
    p[5] = k.AdresNaKoniec;
    p[7] = k.NIP;
    p[13] = k.Nazwa;
    p[16] = k.IdUzytkownika;
    p[17] = false;
    if (kwartal) {
        w.Tryb = 3;
        p[2] = PoczatekOkresuKwartalnego(rok, miesiac);
        p[3] = PoczatekNastepnegoOkresuKwartalnego(rok, miesiac);
        p[6] = rzymska(NumerOkresuKwartalnego(k.Miesiac)) + QStringLiteral(" kwartał roku ") + QString::number(rok);
        p[11] = FormatujDate(PoczatekKwartalu(rok, miesiac), u"yyyyMMdd");
        p[12] = FormatujDate(KoniecKwartalu(rok, miesiac, true), u"yyyyMMdd");
    } else {
        w.Tryb = 1;
        p[2] = slotKrotki(rok);
        p[3] = slotKrotki(miesiac);
        p[11] = FormatujDate(k.Miesiac, u"yyyyMMdd");
        p[12] = FormatujDate(ostatniDzienWydruku(k.Miesiac), u"yyyyMMdd");
    }
    bool podsumowania = false;
    if (wybor == PrzedRejestrNalezny) {
        p[9] = false;
        p[10] = QStringLiteral("RV_RP_RejestrSprzedazy");
        p[18] = QStringLiteral("1");
        w.Prawo = kPrawoZakup;
        w.Raport = raportNaleznyPrzed2014(k.Wariant, k.Miesiac, podsumowania);
    } else {
        p[9] = true;
        p[10] = QStringLiteral("RV_RP_RejestrSprzedazy");
        p[14] = k.MetodaKasowa;
        p[18] = QStringLiteral("2");
        if (k.Wariant == WariantSprzedaz) {
            w.Prawo = kPrawoSprzedaz;
            if (k.Marza)
                p[15] = true;
            w.Raport = RaportSprzedazyPrzed2014(k.Marza, kwartal, k.Miesiac, podsumowania);
        } else {
            p[10] = QStringLiteral("RV_RP_RejestrZakupu");
            p[16] = k.Wariant;
            w.Prawo = kPrawoZakup;
            w.Raport = raportZakupuPrzed2014(k.Miesiac, podsumowania);
        }
    }
    if (podsumowania) {
        p[30] = true;
        p[31] = true;
    }
    return w;
}

} // namespace

bool OkresKwartalnyWydruku(const TKontekstWydrukuRejestru& k)
{
    return k.KwartalnyVAT && !k.DrukujMiesiecznie;
}

bool WydrukOd2014(const TKontekstWydrukuRejestru& k)
{
    return k.Miesiac.year() >= 2014;
}

QString EtykietaWyboruWydruku(int tag)
{
    return QStringLiteral("Wydruki rejestru.")
           + (tag < 0 ? QStringLiteral(" Dokumenty niezaksięgowane (w buforze)") : QStringLiteral(" Dokumenty zaksięgowane"));
}

QList<TPozycjaWyboruWydruku> PozycjeWyboruWydruku(const TKontekstWydrukuRejestru& k)
{
    const bool kwartal = OkresKwartalnyWydruku(k);
    QList<TPozycjaWyboruWydruku> pozycje;
    const QString lista = QStringLiteral("Lista transakcji (w bieżącym filtrze)");
    const QString listaKK = lista + QStringLiteral(" z uwzględnieniem kategorii i klasyfikacji");
    if (WydrukOd2014(k)) {
        const QString nalezny = QStringLiteral("Rejestr VAT należny ") + slowoOkresu(kwartal);
        const QString naliczony = QStringLiteral("Rejestr VAT naliczony ") + slowoOkresu(kwartal);
        if (k.Wariant == WariantSprzedaz || nabycieOpodatkowane(k.Wariant))
            pozycje.append({nalezny, WydrukNalezny});
        if (k.Wariant == WariantNabyciePozostale || k.Wariant == WariantNabycieSTKrajowe || nabycieOpodatkowane(k.Wariant))
            pozycje.append({naliczony, WydrukNaliczony});
        pozycje.append({lista, WydrukListaTransakcji});
        pozycje.append({listaKK, WydrukListaTransakcjiKK});
        return pozycje;
    }
    if (nabycieOpodatkowane(k.Wariant))
        pozycje.append({QStringLiteral("Rejestr VAT należny") + slowoOkresu(kwartal), PrzedRejestrNalezny});
    if (maPozycjeRejestru(k))
        pozycje.append({QStringLiteral("Rejestr VAT") + slowoOkresu(kwartal), PrzedRejestr});
    if (k.Tag > 0) {
        pozycje.append({lista, PrzedListaTransakcji});
        pozycje.append({listaKK, PrzedListaTransakcjiKK});
    }
    return pozycje;
}

int WyborPrzed2014(const TKontekstWydrukuRejestru& k, int pozycja)
{
    int wybor = pozycja;
    if (nabycieOpodatkowane(k.Wariant))
        wybor -= 1;
    if (!maPozycjeRejestru(k))
        wybor += 1;
    return wybor;
}

std::optional<TWydrukRejestru> WydrukRejestru(const TKontekstWydrukuRejestru& k, int wybor)
{
    if (!WydrukOd2014(k))
        return wydrukPrzed2014(k, wybor);
    if (wybor != WydrukNalezny && wybor != WydrukNaliczony && wybor != WydrukListaTransakcji
        && wybor != WydrukListaTransakcjiKK)
        return std::nullopt;
    return wydruk2014(k, wybor);
}

QString DataSQLWydruku(const QDate& d)
{
    return u'\'' + FormatujDate(d, u"yyyyMMdd") + u'\'';
}

QDate DataZWydruku(const QVariant& v)
{
    QString t = v.toString().trimmed();
    if (t.size() == 10 && t.startsWith(u'\'') && t.endsWith(u'\''))
        t = t.mid(1, 8);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    return t.size() == 8 ? QDate::fromString(t, QStringLiteral("yyyyMMdd")) : QDate();
}

TKontekstWydrukuRejestru KontekstBiezacy(qx::db::Connection& c, int idRejestru, int tag, const QDate& miesiac)
{
    TKontekstWydrukuRejestru k;
    k.IdRejestru = idRejestru;
    k.Tag = tag < 0 ? -1 : 1;
    auto r = c.exec(QStringLiteral("SELECT NAZWA, WARIANT_VAT7, MARZA FROM RV_REJESTR_VAT WHERE ID = ?"),
                    Params(QVariantList{idRejestru}));
    if (!r.eof()) {
        k.Nazwa = r.value(0).toString();
        k.Wariant = r.value(1).toInt();
        k.Marza = r.value(2).toInt() != 0;
    }
    const QDate m = miesiac.isValid() ? miesiac : AktualnyMiesiac;
    k.Miesiac = QDate(m.year(), m.month(), 1);
    k.IdFirmy = AktualnaFirma.Id;
    k.NazwaPelna = AktualnaFirma.NazwaPelna;
    k.AdresFirmy = AktualnaFirma.AdresPelny;
    const AdresFirmy adres = PobierzAdresFirmy(ostatniDzienWydruku(k.Miesiac));
    k.AdresNaKoniec = adres.Znaleziony ? adres.AdresPelny : AktualnaFirma.AdresPelny;
    k.NIP = AktualnaFirma.NIP;
    k.IdUzytkownika = AktualnyUzytkownik.Id;
    k.KwartalnyVAT = AktualnaFirma.KwartalnyVAT != 0;
    k.MetodaKasowa = AktualnaFirma.MalyPodatnik != 0;
    k.DrukujMiesiecznie = AktualnaFirma.VATDrukujMiesiecznie != 0;
    return k;
}

} // namespace qx::vat
